// The program's resources, as its resource script would hold them: the main dialog's template
// (a visible popup without caption bar, border or controls), the about box and the about item's
// text. The icon (resource 128) stands for itself (win::LoadIconW).
#include "TarnbyDlg.h"
#include "win/App.h"

namespace {

constexpr win::UINT IDS_ABOUTBOX = 101;

const bool kRegistered = [] {
    win::RegisterDialogTemplate(CTarnbyDlg::IDD,
                                {u"Tarnby", 320, 200,
                                 win::WS_POPUP | win::WS_VISIBLE | win::WS_CLIPCHILDREN | win::WS_CLIPSIBLINGS, {}});
    win::RegisterDialogTemplate(CAboutDlg::IDD,
                                {u"关于 Tarnby",
                                 170,
                                 62,
                                 win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU,
                                 {{win::DialogItem::Static, u"Tarnby，版本 1.0", -1},
                                  {win::DialogItem::Button, u"确定", win::IDOK}}});
    win::RegisterStringResource(IDS_ABOUTBOX, u"关于 Tarnby(&A)...");
    return true;
}();

}  // namespace
