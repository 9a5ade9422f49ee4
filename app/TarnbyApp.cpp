#include "TarnbyApp.h"

#include <clocale>

#include "TarnbyDlg.h"
#include "frame/WEQHost.h"
#include "orv/StrWrapper.h"
#include "weq/weq.h"
#include "win/Crt.h"

namespace {

constexpr win::DWORD kAllWin95Classes = 0xFF;

}  // namespace

CTarnbyApp::CTarnbyApp() { m_dwRestartManagerSupportFlags = win::AFX_RESTART_MANAGER_SUPPORT_RESTART; }

CTarnbyApp* TheTarnbyApp() { return static_cast<CTarnbyApp*>(win::AfxGetApp()); }

win::BOOL CTarnbyApp::InitInstance() {
    win::setlocale(LC_ALL, "chs");
    ORV::SetORVDllLocale("chs");  // the previous locale's name is freed unread

    m_skin = OpenSkin(ORV::MakeStrWrapper(u"Tarnby.orv"), 0);  // relative: the current directory
    if (!m_skin) {
        win::AfxMessageBox(u"皮肤读取失败！", win::MB_OK);
        return win::FALSE;
    }
    m_skin->PrepareSkin(0);
    // The browser window control of the form creates its browser window when the form is built
    // (in the dialog's OnCreate), so the library runs from here on.
    InitWEQ();

    const win::INITCOMMONCONTROLSEX commonControls{sizeof(win::INITCOMMONCONTROLSEX), kAllWin95Classes};
    win::InitCommonControlsEx(&commonControls);
    win::CWinApp::InitInstance();
    win::AfxEnableControlContainer();
    SetRegistryKey(u"应用程序向导生成的本地应用程序");

    {
        CTarnbyDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        m_pMainWnd = nullptr;  // the dialog goes with this block
    }
    return win::FALSE;
}

win::BOOL CTarnbyApp::PumpMessage() {
    // Page timers and paint callbacks first, so that a new page bitmap is drawn and shown by the
    // engine's work in the same turn.
    WEQ_DoMessageLoopWork();
    ORVMsgLookWork();
    return win::CWinApp::PumpMessage();
}

int CTarnbyApp::ExitInstance() {
    ShutdownWEQ();
    return win::CWinApp::ExitInstance();
}
