#pragma once
// The title-bar form: a window frame drawn by the skin. Along its top a title bar holds an icon,
// the title text and minimise, maximise and close buttons anchored to the right edge; the buttons
// give the native window that shows the control its show commands or destroy it, and raise 121
// (minimise), 120 (maximise or restore), 110 (double-click on the title bar) and 122 (close).
// Showing or hiding the icon or a button packs the visible buttons at the right edge again and
// lays the text out between the icon and the leftmost visible button. The size settings and flags
// in member variables are stored for hosts and scripts only.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_TITLEFORM_METHODS(M)                                                                    \
    /* ---- background ---- */                                                                         \
    M(script_flat, void, SetDrawColor, (bool, drawColor))                                              \
    M(script_flat, bool, IsDrawColor)                                                                  \
    M(script_flat, void, SetBackColor, (const ORV::Color&, color))                                     \
    M(script_flat, ORV::Color, GetBackColor)                                                           \
    M(script_flat, void, SetBackImage, (const ORV::StrWrapper&, path))                                 \
    M(script_flat, OUT(ORV::StrWrapper, path), GetBackImage)                                           \
    /* ---- title bar ---- */                                                                          \
    /* The title's text; its style (font, colour, offsets) stays as it is, whatever the text holds. */ \
    M(script_flat, void, SetTitleText, (const ORV::StrWrapper&, text))                                 \
    M(script_flat, void, ShowTitleBarIcon, (bool, show))                                               \
    M(script_flat, void, ShowMinIcon, (bool, show))                                                    \
    /* Show or hide a caption button, packing the visible ones at the right edge. */                   \
    M(script_flat, void, ShowMaxIcon, (bool, show))                                                    \
    M(script_flat, void, ShowCloseIcon, (bool, show))                                                  \
    /* The text from the icon's right edge to the leftmost visible caption button. */                  \
    M(script_flat, void, SetTitleTextWidth)                                                            \
    /* ---- stored settings ---- */                                                                    \
    M(script_flat, int, GetDragMinWidth)                                                               \
    M(script_flat, void, SetDragMinWidth, (int, value))                                                \
    M(script_flat, int, GetDragMinHeight)                                                              \
    M(script_flat, void, SetDragMinHeight, (int, value))                                               \
    M(script_flat, int, GetTopHeight)                                                                  \
    M(script_flat, void, SetTopHeight, (int, value))                                                   \
    M(script_flat, int, GetBottomHeight)                                                               \
    M(script_flat, void, SetBottomHeight, (int, value))                                                \
    M(script_flat, int, GetLeftWidth)                                                                  \
    M(script_flat, void, SetLeftWidth, (int, value))                                                   \
    M(script_flat, int, GetRightWidth)                                                                 \
    M(script_flat, void, SetRightWidth, (int, value))                                                  \
    M(script_flat, bool, GetDragable)                                                                  \
    M(script_flat, void, SetDragable, (bool, value))                                                   \
    M(script_flat, bool, GetPrePixel)                                                                  \
    M(script_flat, void, SetPrePixel, (bool, value))                                                   \
    M(script_flat, bool, GetResizeable)                                                                \
    M(script_flat, void, SetResizeable, (bool, value))                                                 \
    /* The maximise button's pictures (true: maximise, false: restore), and the window restored */     \
    /* (true) or maximised (false). */                                                                 \
    M(script, void, SetMaxImg, (bool, maximizePictures))                                               \
    /* ---- caption buttons (script functions of the template's events) ---- */                        \
    M(script, void, DBClick)                                                                           \
    M(script, void, Maximize)                                                                          \
    M(script, void, Minimize)                                                                          \
    M(script, void, Close)                                                                             \
    M(script_shared, ORV::CallOnFinishCreate, "OnFinishCreate")

class ORVKERNEL_API CORVTitleForm : public ORV::CORVCtrl<CORVTitleForm> {
public:
    static constexpr int kTemplateIds[] = {120, -1};
    static constexpr int kDoubleClickEvent = 110;
    static constexpr int kMaximizeEvent = 120;
    static constexpr int kMinimizeEvent = 121;
    static constexpr int kCloseEvent = 122;
    // Windows show commands.
    static constexpr int kShowMaximized = 3;
    static constexpr int kShowMinimized = 6;
    static constexpr int kShowRestore = 9;

    CORVTitleForm() = default;
    explicit CORVTitleForm(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVTitleForm(const CORVTitleForm& other) = default;
    CORVTitleForm& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;
    // Lays the title text out once the control is complete.
    void OnFinishCreate() override;

    ORV_KC_TITLEFORM_METHODS(ORV_KC_DECLARE)

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVTitleForm();

private:
    // Maximise or restore by the button's flag, then raise event.
    void ToggleMaximized(int event);
    void RaiseEvent(int event);
};
