#pragma once
// The splitter bar: a thin bar between two sibling controls that the user drags to share the room
// between them, horizontally (a left and a right neighbour) or vertically (an upper and a lower
// one). The left or upper neighbour is the "up" one, the right or lower the "down" one.
//
// A press captures the mouse and records the layout values of the bar and both neighbours; each
// move while the button is down lays the three out again from those values and the travel since
// the press, keeping both neighbours within their minimum and maximum sizes, and raises 576. All
// sizes live in the controls' relative layouts; the bar keeps only the values of the press.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_SPLITTERBAR_METHODS(M)                                                                     \
    /* ---- appearance: the background's graphics in one UI state; no redraw ---- */                      \
    M(script_flat, void, SetBgDrawColor, (bool, drawColor))                                               \
    M(script_flat, bool, GetBgDrawColor)                                                                  \
    M(script_flat, void, SetBgImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))         \
    M(script_flat, void, SetBgColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))             \
    /* Bind the parent and the neighbour of that name among its children (the properties stay). */        \
    M(script_flat, void, SetUpFormName, (const ORV::StrWrapper&, name))                                   \
    M(script_flat, void, SetDownFormName, (const ORV::StrWrapper&, name))                                 \
    M(script_flat, void, SetUpMin, (int, min))                                                            \
    M(script_flat, int, GetUpMin)                                                                         \
    M(script_flat, void, SetDownMin, (int, min))                                                          \
    M(script_flat, int, GetDownMin)                                                                       \
    M(script_flat, void, SetVerticalDrag, (bool, vertical))                                               \
    M(script_flat, bool, GetVerticalDrag)                                                                 \
    /* The bar's own layout size; nothing is laid out or drawn. */                                        \
    M(script_flat, void, SetCtrlWidth, (int, width))                                                      \
    M(script_flat, void, SetCtrlHeight, (int, height))                                                    \
    /* ---- script functions of the template ---- */                                                      \
    /* Binds the parent and the neighbours and takes the limits and the direction from the properties. */ \
    M(script, void, onBgFinishCreate, (ORV::CArea, area))                                                 \
    M(script, void, mouseMoveOutEvent, (ORV::CArea, area), (int, x), (int, y))

class ORVKERNEL_API CORVSplitterBar : public ORV::CORVCtrl<CORVSplitterBar> {
public:
    static constexpr int kTemplateIds[] = {117, -1};
    static constexpr int kMovedEvent = 576;

    CORVSplitterBar() = default;
    explicit CORVSplitterBar(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVSplitterBar(const CORVSplitterBar& other) = default;
    CORVSplitterBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // Starts a drag when the parent and both neighbours are there (else nothing: no capture).
    void OnLButtonDown(int x, int y) override;
    // Sets the resize cursor; during a drag lays the bar and its neighbours out again and raises 576.
    void OnMouseMove(int x, int y) override;
    void OnLButtonUp(int x, int y) override;

    ORV_KC_SPLITTERBAR_METHODS(ORV_KC_DECLARE)

    // ---- member variables ----
    ORV::CCtrlBase* MemberVar_ParentCtrl();
    ORV::CCtrlBase* MemberVar_CtrlUp();
    ORV::CCtrlBase* MemberVar_CtrlDown();
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVSplitterBar();

private:
    // The parent's child of that name, unbound when the parent or the child is not there.
    ORV::CCtrlBase ParentChild(const ORV::StrWrapper& name);
    // The parent and both neighbours name live controls.
    bool NeighboursPresent();
    void SetResizeCursor();
};
