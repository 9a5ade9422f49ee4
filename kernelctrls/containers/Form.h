#pragma once
// The form: a plain container whose one area "Background" fills it, lays its child controls out
// by the template's layout type and draws a background picture or colour (one of each for the
// normal and the disabled state). Every resize of "Background" is reported as engine event 864.
// A host may bind a vertical and a horizontal kernel scroll bar: the form then scrolls its
// children by shifting their layout values against the bar's offset, and at every resize sizes
// the bars from how far the children, unscrolled, stick out beyond its bottom and right edges.
// The size settings and flags in member variables are stored for hosts and scripts only.
//
// The form has no virtual destructor: Form_Delete and the registry destroy it as its own class.
#include <vector>

#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_FORM_METHODS(M)                                                                      \
    /* ---- background ---- */                                                                      \
    M(script_flat, void, SetDrawColor, (bool, drawColor))                                           \
    M(script_flat, bool, IsDrawColor)                                                               \
    /* The colour setters switch to colour drawing, the picture setters to picture drawing. */      \
    M(script_flat, void, SetBackColor, (const ORV::Color&, color))                                  \
    M(script_flat, ORV::Color, GetBackColor)                                                        \
    M(script_flat, void, SetBackImage, (const ORV::StrWrapper&, path))                              \
    M(script_flat, OUT(ORV::StrWrapper, path), GetBackImage)                                        \
    M(script_flat, void, SetDisabledBackColor, (const ORV::Color&, color))                          \
    M(script_flat, ORV::Color, GetDisabledBackColor)                                                \
    M(script_flat, void, SetDisabledBackImage, (const ORV::StrWrapper&, path))                      \
    M(script_flat, OUT(ORV::StrWrapper, path), GetDisabledBackImage)                                \
    /* ---- stored settings ---- */                                                                 \
    M(script_flat, bool, IsDragable)                                                                \
    M(script_flat, void, SetDragable, (bool, value))                                                \
    M(script_flat, bool, IsPrePixel)                                                                \
    M(script_flat, void, SetPrePixel, (bool, value))                                                \
    M(script_flat, bool, IsResizeable)                                                              \
    M(script_flat, void, SetResizeable, (bool, value))                                              \
    M(script_flat, int, GetLeftWidth)                                                               \
    M(script_flat, void, SetLeftWidth, (int, value))                                                \
    M(script_flat, int, GetRightWidth)                                                              \
    M(script_flat, void, SetRightWidth, (int, value))                                               \
    M(script_flat, int, GetTopHeight)                                                               \
    M(script_flat, void, SetTopHeight, (int, value))                                                \
    M(script_flat, int, GetBottomHeight)                                                            \
    M(script_flat, void, SetBottomHeight, (int, value))                                             \
    M(script_flat, int, GetDragMinWidth)                                                            \
    M(script_flat, void, SetDragMinWidth, (int, value))                                             \
    M(script_flat, int, GetDragMinHeight)                                                           \
    M(script_flat, void, SetDragMinHeight, (int, value))                                            \
    M(script_flat, int, GetDragMaxWidth)                                                            \
    M(script_flat, void, SetDragMaxWidth, (int, value))                                             \
    M(script_flat, int, GetDragMaxHeight)                                                           \
    M(script_flat, void, SetDragMaxHeight, (int, value))                                            \
    /* ---- scrolling ---- */                                                                       \
    /* Binds the bars (a wrapper of nothing, or of a control that is no bar of that axis, binds */  \
    /* none), hides them, subscribes to their offsets and records every child's layout values. */   \
    M(script_flat, void, SetScrollBar, (const ORV::CCtrlBase&, verBar, const ORVEngineHandle*),     \
        (const ORV::CCtrlBase&, horBar, const ORVEngineHandle*))                                    \
    /* The engine's resize, then the bars sized from the children's overflow. */                    \
    M(script_override, void, ReSize, (bool, force))                                                 \
    /* "resize" of "Background": raises 864 with its width and height. */                           \
    M(script, void, bgResize, (ORV::CArea, area))                                                   \
    /* Event 545 / 273 of a bound bar: values [event, content offset, ...]. Every recorded child */ \
    /* goes to its recorded value minus the offset; a child added later stays where it is. */       \
    M(script, void, VScrollHandle, (const ORV::CCtrlBase&, sender), (const ORV::ORVArray&, values)) \
    M(script, void, HScrollHandle, (const ORV::CCtrlBase&, sender), (const ORV::ORVArray&, values))

class ORVKERNEL_API CORVForm : public ORV::CORVCtrl<CORVForm> {
public:
    static constexpr int kTemplateIds[] = {113, -1};
    static constexpr int kResizeEvent = 864;

    CORVForm() = default;
    explicit CORVForm(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVForm(const CORVForm& other) = default;
    CORVForm& operator=(const ORV::CCtrlBase& control);
    ~CORVForm();

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;
    ORV_KC_FORM_METHODS(ORV_KC_DECLARE)

    // ---- member variables ----
    ORV::CCtrlBase* MemberVar_vScrollBar();
    ORV::CCtrlBase* MemberVar_hScrollBar();
    std::vector<int>* MemberVar_vecVerCtrlLayData();
    std::vector<int>* MemberVar_vecHorCtrlLayData();
    static ORV::MemberVarList& MemberVars();

private:
    void SetGraphicColor(int uiState, const ORV::Color& color);
    ORV::Color GraphicColor(int uiState);
    void SetGraphicPicture(int uiState, const ORV::StrWrapper& path);
    ORV::StrWrapper GraphicPicture(int uiState);

    // Moves every recorded child to its recorded value minus offset on one axis.
    void ScrollChildren(bool vertical, int offset);
    // The offset the last scroll event (or a resize that had to cut it) set on one axis.
    int CurrentOffset(bool vertical);
    // Sizes one bound bar after a resize; see ReSize.
    void SizeBar(bool vertical);
};
