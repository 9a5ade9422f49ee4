#pragma once
// The title-bar form: a window frame drawn by the skin. Along its top a title bar holds an icon,
// the title text and minimise, maximise and close buttons anchored to the right edge; the buttons
// give the native window that shows the control its show commands or destroy it, and raise 121
// (minimise), 120 (maximise or restore), 110 (double-click on the title bar) and 122 (close).
// Showing or hiding the icon or a button packs the visible buttons at the right edge again and
// lays the text out between the icon and the leftmost visible button. The size settings and flags
// in member variables are stored for hosts and scripts only.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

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

    // ---- background ----
    void SetDrawColor(bool drawColor);
    bool IsDrawColor();
    void SetBackColor(const ORV::Color& color);
    ORV::Color GetBackColor();
    void SetBackImage(const ORV::StrWrapper& path);
    ORV::StrWrapper GetBackImage();

    // ---- title bar ----
    // The title's text; its style (font, colour, offsets) stays as it is, whatever the text holds.
    void SetTitleText(const ORV::StrWrapper& text);
    void ShowTitleBarIcon(bool show);
    void ShowMinIcon(bool show);
    // Show or hide a caption button, packing the visible ones at the right edge.
    void ShowMaxIcon(bool show);
    void ShowCloseIcon(bool show);
    // The text from the icon's right edge to the leftmost visible caption button.
    void SetTitleTextWidth();
    // The maximise button's pictures (true: maximise, false: restore), and the window restored
    // (true) or maximised (false).
    void SetMaxImg(bool maximizePictures);

    // ---- caption buttons (script functions of the template's events) ----
    void DBClick();
    void Maximize();
    void Minimize();
    void Close();

    // ---- stored settings ----
    int GetDragMinWidth();
    void SetDragMinWidth(int value);
    int GetDragMinHeight();
    void SetDragMinHeight(int value);
    int GetTopHeight();
    void SetTopHeight(int value);
    int GetBottomHeight();
    void SetBottomHeight(int value);
    int GetLeftWidth();
    void SetLeftWidth(int value);
    int GetRightWidth();
    void SetRightWidth(int value);
    bool GetDragable();
    void SetDragable(bool value);
    bool GetPrePixel();
    void SetPrePixel(bool value);
    bool GetResizeable();
    void SetResizeable(bool value);

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVTitleForm();

private:
    // Maximise or restore by the button's flag, then raise event.
    void ToggleMaximized(int event);
    void RaiseEvent(int event);
};
