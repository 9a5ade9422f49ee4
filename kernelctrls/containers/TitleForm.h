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
    M(SF, void, SetDrawColor, (bool, drawColor))                                                       \
    M(SF, bool, IsDrawColor)                                                                           \
    M(SF, void, SetBackColor, (const ORV::Color&, color))                                              \
    M(SF, ORV::Color, GetBackColor)                                                                    \
    M(SF, void, SetBackImage, (const ORV::StrWrapper&, path))                                          \
    M(SF, (ORV::StrWrapper, path), GetBackImage)                                                       \
    /* ---- title bar ---- */                                                                          \
    /* The title's text; its style (font, colour, offsets) stays as it is, whatever the text holds. */ \
    M(SF, void, SetTitleText, (const ORV::StrWrapper&, text))                                          \
    M(SF, void, ShowTitleBarIcon, (bool, show))                                                        \
    M(SF, void, ShowMinIcon, (bool, show))                                                             \
    /* Show or hide a caption button, packing the visible ones at the right edge. */                   \
    M(SF, void, ShowMaxIcon, (bool, show))                                                             \
    M(SF, void, ShowCloseIcon, (bool, show))                                                           \
    /* The text from the icon's right edge to the leftmost visible caption button. */                  \
    M(SF, void, SetTitleTextWidth)                                                                     \
    /* ---- stored settings ---- */                                                                    \
    M(SF, int, GetDragMinWidth)                                                                        \
    M(SF, void, SetDragMinWidth, (int, value))                                                         \
    M(SF, int, GetDragMinHeight)                                                                       \
    M(SF, void, SetDragMinHeight, (int, value))                                                        \
    M(SF, int, GetTopHeight)                                                                           \
    M(SF, void, SetTopHeight, (int, value))                                                            \
    M(SF, int, GetBottomHeight)                                                                        \
    M(SF, void, SetBottomHeight, (int, value))                                                         \
    M(SF, int, GetLeftWidth)                                                                           \
    M(SF, void, SetLeftWidth, (int, value))                                                            \
    M(SF, int, GetRightWidth)                                                                          \
    M(SF, void, SetRightWidth, (int, value))                                                           \
    M(SF, bool, GetDragable)                                                                           \
    M(SF, void, SetDragable, (bool, value))                                                            \
    M(SF, bool, GetPrePixel)                                                                           \
    M(SF, void, SetPrePixel, (bool, value))                                                            \
    M(SF, bool, GetResizeable)                                                                         \
    M(SF, void, SetResizeable, (bool, value))                                                          \
    /* The maximise button's pictures (true: maximise, false: restore), and the window restored */     \
    /* (true) or maximised (false). */                                                                 \
    M(S, void, SetMaxImg, (bool, maximizePictures))                                                    \
    /* ---- caption buttons (script functions of the template's events) ---- */                        \
    M(S, void, DBClick)                                                                                \
    M(S, void, Maximize)                                                                               \
    M(S, void, Minimize)                                                                               \
    M(S, void, Close)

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
