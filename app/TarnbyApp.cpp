#include "TarnbyApp.h"

#include <clocale>
#include <cstdio>

#include "TarnbyDlg.h"
#include "frame/WEQHost.h"
#include "orv/StrWrapper.h"
#include "orv/TextConversion.h"
#include "weq/weq.h"
#include "win/Crt.h"
#include "win/File.h"
#include "win/Path.h"

namespace {

constexpr win::DWORD kAllWin95Classes = 0xFF;
constexpr char16_t kSkinFile[] = u"Tarnby.orv";

// The skin's full path as the user knows it: the current directory's file.
std::u16string SkinPath() {
    std::u16string folder(win::GetCurrentDirectoryW(0, nullptr), u'\0');
    const win::DWORD length = win::GetCurrentDirectoryW(static_cast<win::DWORD>(folder.size()), folder.data());
    folder.resize(length < folder.size() ? length : 0);
    return win::DesktopPath(folder.empty() ? kSkinFile : folder + u"\\" + kSkinFile);
}

}  // namespace

CTarnbyApp::CTarnbyApp() { m_dwRestartManagerSupportFlags = win::AFX_RESTART_MANAGER_SUPPORT_RESTART; }

CTarnbyApp* TheTarnbyApp() { return static_cast<CTarnbyApp*>(win::AfxGetApp()); }

win::BOOL CTarnbyApp::InitInstance() {
    win::setlocale(LC_ALL, "chs");
    ORV::SetORVDllLocale("chs");  // the previous locale's name is freed unread

    m_skin = OpenSkin(ORV::MakeStrWrapper(kSkinFile), 0);  // relative: the current directory
    if (!m_skin) {
        FailStart(kExitSkinUnread, u"皮肤读取失败！\n“" + SkinPath() + u"”");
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
    const int code = win::CWinApp::ExitInstance();
    return m_startFault ? m_startFault : code;
}

void CTarnbyApp::FailStart(TarnbyExitCode code, const std::u16string& text) {
    m_startFault = code;
    std::fprintf(stderr, "Tarnby: %s\n", ORV::Utf16ToUtf8(text).c_str());
    win::AfxMessageBox(text.c_str(), win::MB_OK | win::MB_ICONERROR);
}
