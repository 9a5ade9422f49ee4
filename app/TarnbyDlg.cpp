// The main window: creation and binding, the window's own messages, and the close, minimise and
// maximise handlers.
#include "TarnbyDlg.h"

#include "PageActions.h"
#include "TarnbyApp.h"
#include "LibraryText.h"
#include "Watcher.h"
#include "Files.h"
#include "win/File.h"
#include "win/Path.h"
#include "orv/StrWrapper.h"
#include "weq/weq.h"

namespace {

constexpr win::UINT IDR_MAINFRAME = 128;
constexpr win::UINT IDM_ABOUTBOX = 0x0010;
constexpr win::UINT IDS_ABOUTBOX = 101;
// GetModuleFileNameW's buffer: it starts at 256 units and doubles while the path does not fit,
// up to the 32767 units of the longest Windows path and its NUL.
constexpr win::DWORD kFirstModulePathUnits = 256;
constexpr win::DWORD kLastModulePathUnits = 32768;
constexpr char16_t kExecutablePathUnread[] = u"无法读取程序所在文件夹的完整路径，Tarnby 未启动。";
constexpr char16_t kNoWorkFolder[] = u"找不到工作文件夹，Tarnby 未启动。";
constexpr char16_t kWorkFolderInUse[] = u"另一个 Tarnby 正在使用这个工作文件夹，Tarnby 未启动。";
// Held, with no sharing, while the program runs: a second Tarnby on the same work folder cannot
// hold it too. The lock goes with the handle, and so with the process however it ends. The name
// is hidden, so that exports and package copies leave it out.
constexpr char16_t kWorkFolderLock[] = u"\\.tarnby.lock";

CTarnbyDlg* Dialog(void* context) { return static_cast<CTarnbyDlg*>(context); }

// The executable's whole path; empty when it cannot be read whole. A cut path would name another
// folder (one further up), so it is never used.
std::u16string ExecutablePath() {
    for (win::DWORD units = kFirstModulePathUnits; units <= kLastModulePathUnits; units *= 2) {
        std::u16string path(units, u'\0');
        const win::DWORD written = win::GetModuleFileNameW(nullptr, path.data(), units);
        if (written == 0) return {};
        if (written < units) return path.substr(0, written);
        if (win::GetLastError() != win::ERROR_INSUFFICIENT_BUFFER) return {};
    }
    return {};
}

// Looks the named control of the form up and binds the wrapper to it; true when the form has it.
template <class Wrapper>
bool Bind(ORV::CORVWindow& form, Wrapper& wrapper, const char16_t* name) {
    wrapper = form.GetCtrlByName(ORV::MakeStrWrapper(name));
    return wrapper.GetJSObject()->IsNotNull();
}

}  // namespace

CTarnbyDlg::CTarnbyDlg()
    : win::CDialogEx(IDD),
      m_hIcon(win::AfxGetApp()->LoadIcon(IDR_MAINFRAME)),
      m_watcher{},
      m_inspectorTag("<script src=\"./`101`/dataSrc/orv3d_inspector.js\"></script>"),
      m_modelPathTag("<script src=\"./`101`/dataSrc/getModelPath.js\"></script>") {
    MapMessage(WM_BROWSER_READY, [this](win::WPARAM wParam, win::LPARAM lParam) { return OnBrowserReady(wParam, lParam); });
}

// ---- creation ----

int CTarnbyDlg::OnCreate(win::LPCREATESTRUCT create) {
    if (win::CDialogEx::OnCreate(create) == -1) return -1;
    if (!ReadFolders()) {  // no work folder, no watcher and no page from a path that is not whole
        TheTarnbyApp()->FailStart(kExitExecutableUnread, kExecutablePathUnread);
        return -1;
    }
    if (!win::PathIsDirectoryW(m_workFolder.c_str())) {
        TheTarnbyApp()->FailStart(kExitNoWorkFolder, kNoWorkFolder + (u"\n“" + win::DesktopPath(m_workFolder) + u"”"));
        return -1;
    }
    if (!HoldWorkFolder()) {
        TheTarnbyApp()->FailStart(kExitWorkFolderInUse, kWorkFolderInUse + (u"\n“" + win::DesktopPath(m_workFolder) + u"”"));
        return -1;
    }
    RemoveLeftoverNewFiles(m_pagePath, m_programName);
    ORV::CORVWindow* form = nullptr;
    if (IORVResource* skin = TheTarnbyApp()->GetSkin())
        form = skin->CreateSkinWindow(ORV::MakeStrWrapper(u"Tarnby_UI"), GetSafeHwnd(), 0);
    if (!form) {
        MessageBox(u"TarnbyDlg 创建失败！", u"提示", win::MB_OK);
        return 0;  // the window stays empty: nothing is bound, started or loaded
    }
    BindControls(*form);
    StartWatcherAndWait(m_watcher, m_workFolder, *this);
    LoadEditorPage(*form);
    ShowWindow(win::SW_SHOWMAXIMIZED);
    return 0;
}

// Binds the controls in the order of their handlers; a control that the form lacks gets none,
// and the others do not depend on it.
void CTarnbyDlg::BindControls(ORV::CORVWindow& form) {
    struct Binding {
        CORVButton* button;
        const char16_t* name;
        Handler handler;
    };
    auto registerMouse = [this](CORVButton& button, Handler handler) {
        CtrlEventHandler record{this, handler};  // the engine keeps its own copy
        button.SetMouseEvent(&record);
    };

    if (Bind(form, m_closeButton, u"ORVButton_8")) registerMouse(m_closeButton, &OnCloseClicked);
    if (Bind(form, m_maximizeBox, u"ORVCheckbox_1")) {
        m_maximizeBox.SetSelectState(CORVCheckbox::kChecked);  // the window starts maximised
        CtrlEventHandler record{this, &OnMaximizeToggled};
        m_maximizeBox.SetCustomEvent(&record);
    }
    const Binding buttons[] = {
        {&m_minimizeButton, u"ORVButton_6", &OnMinimizeClicked},
        {&m_exportButton, u"ORVButton_0ut", &OnExportClicked},
        {&m_editCodeButton, u"ORVButton_Vscode", &OnEditCodeClicked},
        {&m_openButton, u"ORVButton_Open", &OnOpenClicked},
        {&m_newButton, u"ORVButton_Create", &OnNewClicked},
        {&m_saveButton, u"ORVButton_Save", &OnSaveClicked},
        {&m_entityNewButton, u"ORVButton_EntityNew", &OnEntityNewClicked},
        {&m_playButton, u"ORVButton_Play", &OnPlayClicked},
        {&m_gltfButton, u"ORVButton_Gltf", &OnGltfClicked},
    };
    for (const Binding& binding : buttons)
        if (Bind(form, *binding.button, binding.name)) registerMouse(*binding.button, binding.handler);
}

// The work folder is "Tarnby" in the executable's folder, whatever the current directory is.
// False when the executable's path cannot be read whole.
bool CTarnbyDlg::ReadFolders() {
    std::u16string folder = ExecutablePath();
    const size_t separator = folder.rfind(u'\\');
    if (separator == std::u16string::npos) return false;
    m_programName = folder.substr(separator + 1);
    folder.resize(separator);
    m_workFolder = folder + u"\\Tarnby";
    m_pagePath = m_workFolder + u"\\index.html";
    return true;
}

// False when another process holds the work folder's lock. A lock file that cannot be made or
// opened (a read-only work folder) holds nothing, and the program goes on.
bool CTarnbyDlg::HoldWorkFolder() {
    const std::u16string lock = m_workFolder + kWorkFolderLock;
    m_workFolderLock = win::CreateFileW(lock.c_str(), win::GENERIC_READ, 0, nullptr, win::OPEN_ALWAYS,
                                        win::FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (m_workFolderLock != win::INVALID_HANDLE_VALUE) return true;
    return win::GetLastError() != win::ERROR_SHARING_VIOLATION;
}

CTarnbyDlg::~CTarnbyDlg() {
    if (m_workFolderLock != win::INVALID_HANDLE_VALUE) win::CloseHandle(m_workFolderLock);
}

// Binds the browser window control, gives the library the editor's package and loads the page.
void CTarnbyDlg::LoadEditorPage(ORV::CORVWindow& form) {
    Bind(form, m_editorWindow, u"ORVWEQWindow1");
    editorWindowId = m_editorWindow.GetWEQWindowID();
    SetWEQPackageFiles(editorWindowId, PathForLibrary(m_workFolder + u"\\dataSrc.weq").c_str());
    // The page path travels in the code page (or as a file URL), its bytes copied unchanged into
    // the string.
    m_editorWindow.LoadURL(ORV::StrWrapper(PathForLibrary(m_pagePath)));
}

// ---- the window's own messages ----

win::BOOL CTarnbyDlg::OnInitDialog() {
    win::CDialogEx::OnInitDialog();
    if (win::CMenu* systemMenu = GetSystemMenu(win::FALSE)) {
        char16_t about[256] = {};
        if (win::LoadStringW(win::AfxGetResourceHandle(), IDS_ABOUTBOX, about, 256) > 0) {
            systemMenu->AppendMenu(win::MF_SEPARATOR);
            systemMenu->AppendMenu(win::MF_STRING, IDM_ABOUTBOX, about);
        }
    }
    SetIcon(m_hIcon, win::TRUE);
    SetIcon(m_hIcon, win::FALSE);
    return win::TRUE;
}

void CTarnbyDlg::OnSysCommand(win::UINT id, win::LPARAM lParam) {
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    win::CDialogEx::OnSysCommand(id, lParam);
}

void CTarnbyDlg::OnPaint() {
    if (!IsIconic()) {
        win::CDialogEx::OnPaint();
        return;
    }
    win::CPaintDC dc(this);
    SendMessage(win::WM_ICONERASEBKGND, reinterpret_cast<win::WPARAM>(dc.GetSafeHdc()), 0);
    win::RECT client{};
    GetClientRect(&client);
    const int x = (client.right - client.left - win::GetSystemMetrics(win::SM_CXICON) + 1) / 2;
    const int y = (client.bottom - client.top - win::GetSystemMetrics(win::SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}

win::HCURSOR CTarnbyDlg::OnQueryDragIcon() { return static_cast<win::HCURSOR>(m_hIcon); }

void CTarnbyDlg::OnSize(win::UINT type, int cx, int cy) { win::CDialogEx::OnSize(type, cx, cy); }

// Escape and Enter never end the dialog.
win::BOOL CTarnbyDlg::PreTranslateMessage(win::MSG* msg) {
    if (msg->message == win::WM_KEYDOWN && (msg->wParam == win::VK_ESCAPE || msg->wParam == win::VK_RETURN))
        return win::TRUE;
    return win::CDialogEx::PreTranslateMessage(msg);
}

// ---- close, minimise, maximise ----

void CTarnbyDlg::OnCloseClicked(void* context, int code, const ORV::CCtrlBase&) {
    if (code != ORV::MOUSE_CLICK) return;
    CTarnbyDlg* dialog = Dialog(context);
    if (dialog->m_watcher.hProcess) EndWatcher(dialog->m_watcher);
    if (win::CWnd* main = win::AfxGetMainWnd()) main->SendMessage(win::WM_CLOSE);
}

void CTarnbyDlg::OnMinimizeClicked(void* context, int code, const ORV::CCtrlBase&) {
    if (code == ORV::MOUSE_CLICK) Dialog(context)->ShowWindow(win::SW_MINIMIZE);
}

// The window follows the check box's state after each click (checked: maximised).
void CTarnbyDlg::OnMaximizeToggled(void* context, int code, const ORV::CCtrlBase& sender) {
    if (code != CORVCheckbox::kClickEvent) return;
    CORVCheckbox box(sender);
    const bool checked = box.GetSelectState() == CORVCheckbox::kChecked;
    Dialog(context)->ShowWindow(checked ? win::SW_SHOWMAXIMIZED : win::SW_SHOWNORMAL);
}
