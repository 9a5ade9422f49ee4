#pragma once
// The scroll container: a fixed-size viewport that scrolls one larger control, the content form,
// with up to two scroll bars. The skin names the three controls in properties; when the container
// is complete it binds them, measures the form and itself, puts the form at its top-left corner,
// places the vertical bar along its right edge and the horizontal one along its bottom edge,
// owns both bars and listens to their content offsets (545, 273). The wheel scrolls 30 px a step.
//
// Offsets: "VertOffset" is the form's vertical layout value, 0 at the top and negative when
// scrolled down; the horizontal position lives only in the form's layout.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_SCROLLCONTAINER_METHODS(M)                                                          \
    /* Store the name and, unless it is "", bind the control of that name; nothing is measured. */ \
    M(script_flat, void, SetContainerForm, (const ORV::StrWrapper&, name))                         \
    M(script_flat, void, SetVScrollBarName, (const ORV::StrWrapper&, name))                        \
    M(script_flat, void, SetHScrollBarName, (const ORV::StrWrapper&, name))                        \
    /* Scrolls the form to minus offset and puts the vertical bar there; no clamping, no event. */ \
    M(script_flat, void, SetContainerFormVerOffset, (int, offset))                                 \
    /* ---- script functions of the template and of the bars' events ---- */                       \
    M(script, void, OnWheelEvent, (ORV::CArea, area), (int, x), (int, delta))                      \
    M(script, void, OnVScrollDrag, (ORV::CCtrlBase, bar), (ORV::ORVArray, values))                 \
    M(script, void, OnHScrollDrag, (ORV::CCtrlBase, bar), (ORV::ORVArray, values))                 \
    M(script_shared, ORV::CallOnFinishCreate, "OnFinishCreate")

class ORVKERNEL_API CORVScrollContainer : public ORV::CORVCtrl<CORVScrollContainer> {
public:
    static constexpr int kTemplateIds[] = {128, -1};
    static constexpr int kWheelEvent = 896;
    static constexpr int kVerDragEvent = 897;
    static constexpr int kWheelStep = 30;

    CORVScrollContainer() = default;
    explicit CORVScrollContainer(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVScrollContainer(const CORVScrollContainer& other) = default;
    CORVScrollContainer& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;
    // Binds, measures and lays out the form and the bars and subscribes to the bars' events. A
    // container whose form is not found stays inert.
    void OnFinishCreate() override;

    ORV_KC_SCROLLCONTAINER_METHODS(ORV_KC_DECLARE)

    // ---- member variables ----
    ORV::CCtrlBase* MemberVar_ContainerForm();
    ORV::CCtrlBase* MemberVar_VScrollBar();
    ORV::CCtrlBase* MemberVar_HScrollBar();
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVScrollContainer();

private:
    void BindByName(const char* property, ORV::CCtrlBase* wrapper, const ORV::StrWrapper& name);
    // Moves the form's layout (vertically or horizontally) to value, then lays it out and draws it.
    void MoveForm(bool vertical, int value);
    // Subscribes the container's script function to the bar's event.
    void Subscribe(IORVCtrlPlugIn& bar, int event, const char* function);
    void SetUpVerBar();
    void SetUpHorBar();
};
