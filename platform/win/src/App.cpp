// The application layer: the application object, window objects and their message map, and
// dialogs with their modal loop.
#include "win/App.h"

#include <sys/auxv.h>

#include <atomic>
#include <mutex>

#include "DialogAnswers.h"
#include "OwnFolder.h"
#include "Utf.h"
#include "Windows.h"

namespace win {
namespace {

// Dialog units of "MS Shell Dlg" 9: one horizontal unit is 7/4 pixel, one vertical unit 15/8.
constexpr int kBaseUnitX = 7;
constexpr int kBaseUnitY = 15;

// The application object: set by CWinApp's constructor and cleared by its destructor. While it is
// null, the Afx functions fall back on PlainPump, DefaultTitle and MainProgram.
CWinApp* g_app = nullptr;
// Requests not yet used up. StopModalLoop adds one and a DoModal loop takes one, so a request made
// while no dialog loop runs waits for the next one.
std::atomic<int> g_stopRequests{0};
std::atomic<int> g_modalDepth{0};

// The mutex guards both maps. Readers copy an entry out under the lock, so a later registration
// under the same id cannot change what they hold.
struct Resources {
    std::mutex mutex;
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, std::u16string> strings;
};

// Built on first use, so resources may be registered from static initialisers in whatever order
// those run.
Resources& TheResources() {
    static Resources resources;
    return resources;
}

// Leads from a window back to its object. CreateTopLevel adds the entry and RouteToWindowObject
// removes it after WM_DESTROY.
std::map<HWND, CWnd*>& WindowObjects() {
    static std::map<HWND, CWnd*> objects;  // user-interface thread only
    return objects;
}

// AT_PHDR is the address of the executable's own program headers, so the lookup finds the main
// program even when this code sits in a shared library.
HINSTANCE MainProgram() { return GetModuleFromAddress(reinterpret_cast<const void*>(getauxval(AT_PHDR))); }

// The executable's file name without its extension.
std::u16string ExecutableTitle() {
    const std::u16string path = ModuleFileName(nullptr);  // whole, however long
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole path.
    std::u16string name = path.substr(path.rfind(u'\\') + 1);
    const size_t dot = name.rfind(u'.');
    // A dot in first place starts the name and no extension, so it stays: "tool.exe" becomes
    // "tool", ".tool" is unchanged.
    if (dot != std::u16string::npos && dot > 0) name.resize(dot);
    return name;
}

// Worked out once and kept until the program ends, which lets AfxGetAppName hand out a pointer
// into it.
const std::u16string& DefaultTitle() {
    static const std::u16string title = ExecutableTitle();
    return title;
}

// Returns a copy, so the lock is not held while the dialog runs. An unknown id gives a
// default-constructed template, not an error.
DialogTemplate TemplateOf(UINT id) {
    Resources& resources = TheResources();
    std::lock_guard lock(resources.mutex);
    auto it = resources.dialogs.find(id);
    return it == resources.dialogs.end() ? DialogTemplate() : it->second;
}

// The dialog's normal place: its template's size, centred in the work area.
RECT DialogPlace(const DialogTemplate& dialogTemplate) {
    // Multiplied before dividing, since 7 / 4 alone would be 1 in integers. A template of 200 x
    // 100 units gives 350 x 187 pixels (187.5 rounded down); in a work area 1920 wide starting at
    // 0 its left edge is at 785.
    const int width = dialogTemplate.width * kBaseUnitX / 4;
    const int height = dialogTemplate.height * kBaseUnitY / 8;
    const RECT area = WorkArea();
    const int left = area.left + (area.right - area.left - width) / 2;
    const int top = area.top + (area.bottom - area.top - height) / 2;
    return RECT{left, top, left + width, top + height};
}

// Takes one request if there is one. A failed exchange reloads pending, so the loop tries again
// with the current count and the counter cannot drop below zero even when several threads change
// it.
bool TakeStopRequest() {
    int pending = g_stopRequests.load();
    while (pending > 0)
        if (g_stopRequests.compare_exchange_weak(pending, pending - 1)) return true;
    return false;
}

// The pump without an application object: the same steps as CWinApp::PumpMessage.
BOOL PlainPump() {
    MSG msg;
    if (!GetMessageW(&msg, nullptr, 0, 0)) return FALSE;
    // The idle tick counts as a successful turn: DoModal's loop gets control back to look at its
    // stop requests and at m_ending though no message came.
    if (msg.message == WM_NULL && !msg.hwnd) return TRUE;
    CWnd* target = CWnd::FromHandle(msg.hwnd);
    if (!(target && target->PreTranslateMessage(&msg))) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return TRUE;
}

}  // namespace

// Delivers a message to the window object with the message remembered for Default().
LRESULT RouteToWindowObject(CWnd* window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may send this window another message before it returns. Saving the outer message
    // and putting it back afterwards lets a later Default() in the outer handler still act on its
    // own message.
    const CWnd::CurrentMessage outer = window->m_current;
    window->m_current = {message, wParam, lParam};
    const LRESULT result = window->WindowProc(message, wParam, lParam);
    window->m_current = outer;
    if (message == WM_DESTROY) {  // the object outlives its window
        WindowObjects().erase(hwnd);
        // A cleared handle also ends DoModal's loop and keeps the destructor from destroying the
        // window a second time.
        if (window->m_hWnd == hwnd) window->m_hWnd = nullptr;
    }
    return result;
}

// ---- resources ----

void RegisterDialogTemplate(UINT id, DialogTemplate dialogTemplate) {
    Resources& resources = TheResources();
    std::lock_guard lock(resources.mutex);
    resources.dialogs[id] = std::move(dialogTemplate);
}

void RegisterStringResource(UINT id, std::u16string text) {
    Resources& resources = TheResources();
    std::lock_guard lock(resources.mutex);
    resources.strings[id] = std::move(text);
}

// size counts the closing NUL: with size 4, "Hello" is stored as "Hel" and a NUL, and 3 is
// returned. An unknown id stores an empty string and returns 0, the same result as an empty
// resource.
int LoadStringW(HINSTANCE, UINT id, LPWSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    Resources& resources = TheResources();
    std::lock_guard lock(resources.mutex);
    auto it = resources.strings.find(id);
    const std::u16string text = it == resources.strings.end() ? std::u16string() : it->second;
    const size_t units = std::min(text.size(), static_cast<size_t>(size - 1));
    text.copy(buffer, units);
    buffer[units] = u'\0';
    return static_cast<int>(units);
}

// ---- CMenu, CWnd ----

BOOL CMenu::AppendMenu(UINT flags, uintptr_t id, LPCWSTR text) { return AppendMenuW(m_hMenu, flags, id, text); }

CWnd::CWnd() = default;

CWnd::~CWnd() {
    m_messageMap.clear();  // mapped handlers may refer to the derived object, which is gone
    // The object is a plain CWnd by now, so the WM_DESTROY sent here reaches CWnd::OnDestroy and
    // no override. A derived class that needs its own OnDestroy must have its window destroyed
    // earlier.
    if (m_hWnd) win::DestroyWindow(m_hWnd);
}

// Null for a window that CreateTopLevel did not make; no temporary object is created for it. Call
// it on the user-interface thread only, as the map has no lock.
CWnd* CWnd::FromHandle(HWND hwnd) {
    auto it = WindowObjects().find(hwnd);
    return it == WindowObjects().end() ? nullptr : it->second;
}

BOOL CWnd::ShowWindow(int command) { return win::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsIconic() const { return win::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return win::IsZoomed(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return win::IsWindowVisible(m_hWnd); }

// On failure the rectangle is zeroed, so a caller that ignores the missing window reads an empty
// area and not uninitialised memory.
void CWnd::GetClientRect(RECT* rect) const {
    if (rect && !win::GetClientRect(m_hWnd, rect)) *rect = RECT{0, 0, 0, 0};
}

void CWnd::GetWindowRect(RECT* rect) const {
    if (rect && !win::GetWindowRect(m_hWnd, rect)) *rect = RECT{0, 0, 0, 0};
}

void CWnd::SetWindowText(LPCWSTR text) { win::SetWindowTextW(m_hWnd, text); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // PostMessageW accepts a null window as a message to the thread, so without this test an
    // object with no window would queue a stray thread message.
    return m_hWnd ? PostMessageW(m_hWnd, message, wParam, lParam) : FALSE;
}

void CWnd::Invalidate(BOOL erase) { InvalidateRect(m_hWnd, nullptr, erase); }

// The result points to a member that each call refills. It belongs to this object and must not be
// deleted or kept beyond it.
CMenu* CWnd::GetSystemMenu(BOOL revert) {
    m_systemMenu.m_hMenu = win::GetSystemMenu(m_hWnd, revert);
    return m_systemMenu.m_hMenu ? &m_systemMenu : nullptr;
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL big) const { return automation::WindowIcon(m_hWnd, big != FALSE); }

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type) { return MessageBoxW(m_hWnd, text, caption, type); }

BOOL CWnd::DestroyWindow() { return m_hWnd ? win::DestroyWindow(m_hWnd) : FALSE; }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// A mapped handler comes before the On... functions in CWnd::WindowProc and replaces them for that
// message. An empty handler removes the mapping.
void CWnd::MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
    if (handler)
        m_messageMap[message] = std::move(handler);
    else
        m_messageMap.erase(message);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto it = m_messageMap.find(message); it != m_messageMap.end()) {
        const auto handler = it->second;  // a handler may map messages anew
        return handler(wParam, lParam);
    }
    switch (message) {
    case WM_CREATE: return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_QUERYDRAGICON: return reinterpret_cast<LRESULT>(OnQueryDragIcon());
    case WM_SIZE: {
        const auto size = static_cast<uintptr_t>(lParam);
        OnSize(static_cast<UINT>(wParam), LOWORD(size), HIWORD(size));
        return 0;
    }
    default: return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// Replays the message as RouteToWindowObject stored it. Changing the parameters inside an On...
// function therefore has no effect on what the system's handling receives.
LRESULT CWnd::Default() { return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam); }

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
// Constructing the CPaintDC is the whole work: it clears the window's paintPending mark.
void CWnd::OnPaint() { CPaintDC paint(this); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }

BOOL CWnd::CreateTopLevel(LPCWSTR title, DWORD style, const RECT& normal) {
    // The callback holds a bare pointer to this object, so the window must not outlive it; the
    // destructor sees to that.
    m_hWnd = CreateWindowRecord(std::u16string(View(title)), style, normal,
                                [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
                                    return RouteToWindowObject(this, hwnd, message, wParam, lParam);
                                });
    // Registered before WM_CREATE is sent, so that FromHandle already finds the object inside
    // OnCreate.
    WindowObjects()[m_hWnd] = this;
    // Height comes before width and top before left, the order of Windows' CREATESTRUCTW.
    CREATESTRUCTW create{nullptr, AfxGetInstanceHandle(), nullptr, nullptr, normal.bottom - normal.top,
                         normal.right - normal.left, normal.top, normal.left, static_cast<LONG>(style), title,
                         u"#32770", 0};
    // A handler refuses the window by returning -1. Any other value lets creation go on.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow();
        return FALSE;
    }
    TellSize(m_hWnd);
    // The handle is null here if a WM_CREATE or WM_SIZE handler destroyed the window, and creation
    // then counts as failed.
    return m_hWnd ? TRUE : FALSE;
}

// ---- CPaintDC ----

CPaintDC::CPaintDC(CWnd* window) : m_window(window) {
    if (!window) return;
    if (std::shared_ptr<WindowRecord> record = FindWindowRecord(window->m_hWnd)) record->paintPending = false;
}

void CPaintDC::DrawIcon(int, int, HICON) {}

// ---- CDialog ----

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {}

INT_PTR CDialog::DoModal() {
    m_ending = false;
    // The result in advance: a dialog that is not admitted, or whose window is destroyed without
    // EndDialog, returns IDCANCEL.
    m_result = IDCANCEL;
    if (!AdmitPrompt(automation::DialogKind::Dialog)) return m_result;
    const DialogTemplate dialogTemplate = TemplateOf(m_templateId);
    if (!CreateTopLevel(dialogTemplate.caption.c_str(), dialogTemplate.style, DialogPlace(dialogTemplate))) return -1;
    SendMessage(WM_INITDIALOG, 0, 0);
    // A template with items is put as a question: its buttons become the choices and its other
    // items the text, one per line. EndDialog with the answer sets m_ending, so the loop below
    // does not turn.
    if (!dialogTemplate.items.empty()) {
        BoxRequest request{automation::DialogKind::Dialog, m_parent ? m_parent->m_hWnd : nullptr,
                           dialogTemplate.caption, {}, 0, {}, 0, IDCANCEL};
        for (const DialogItem& item : dialogTemplate.items) {
            if (item.kind == DialogItem::Button) {
                request.buttons.emplace_back(item.id, item.text);
            } else {
                if (!request.text.empty()) request.text += u'\n';
                request.text += item.text;
            }
        }
        // The first button is the default answer. Without a button in the template it is IDOK, and
        // the next line adds a matching button.
        request.returnId = request.buttons.empty() ? IDOK : request.buttons.front().first;
        if (request.buttons.empty()) request.buttons.emplace_back(IDOK, u"确定");
        EndDialog(AskBox(request));
    } else if ((dialogTemplate.style & WS_VISIBLE) && m_hWnd && !IsWindowVisible()) {
        ShowWindow(SW_SHOWNORMAL);
    }
    ++g_modalDepth;
    // Ends through EndDialog, the loss of the window, a stop request or WM_QUIT. Nested dialogs
    // each run their own loop, and the innermost one takes the stop request.
    while (!m_ending && m_hWnd) {
        if (TakeStopRequest()) {
            EndDialog(IDCANCEL);
            break;
        }
        if (!AfxPumpMessage()) {  // WM_QUIT: posted again for the program's own loop
            PostQuitMessage(LastQuitCode());
            m_result = -1;
            break;
        }
    }
    --g_modalDepth;
    // Destroyed only here, after the loop, when the handler that called EndDialog has returned.
    if (m_hWnd) DestroyWindow();
    m_ending = false;
    return m_result;
}

// Only notes the result and hides the window. The handler that calls it runs on with a live
// window, and DoModal leaves its loop once the current message is done.
void CDialog::EndDialog(int result) {
    m_result = result;
    m_ending = true;
    if (m_hWnd) win::ShowWindow(m_hWnd, SW_HIDE);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    // The window is compared because CWinApp::PreTranslateMessage also offers the main window
    // messages meant for others: without it, Escape in another window would cancel a main dialog.
    if (msg && msg->hwnd == m_hWnd && msg->message == WM_KEYDOWN &&
        (msg->wParam == VK_ESCAPE || msg->wParam == VK_RETURN)) {
        SendMessage(WM_COMMAND, msg->wParam == VK_ESCAPE ? IDCANCEL : IDOK, 0);
        return TRUE;
    }
    return FALSE;
}

// These messages are handled before CWnd looks at the message map, so a handler mapped to
// WM_INITDIALOG is not called. WM_COMMAND with other ids goes on to the map.
LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return OnInitDialog();
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        if (LOWORD(wParam) == IDOK)
            OnOK();
        else
            OnCancel();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnInitDialog() { return TRUE; }
void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }
// Closing counts as cancelling. CWnd's version would have the system destroy the window, passing
// by an overridden OnCancel.
void CDialog::OnClose() { OnCancel(); }

// ---- CColorDialog, CFileDialog ----

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : CDialog(0, parent), m_cc{} {
    m_cc.lStructSize = sizeof m_cc;
    m_cc.rgbResult = initial;
    // Black is 0, so it is passed on without CC_RGBINIT.
    m_cc.Flags = flags | (initial != 0 ? CC_RGBINIT : 0);
}

INT_PTR CColorDialog::DoModal() {
    CWnd* owner = m_parent ? m_parent : AfxGetMainWnd();
    m_cc.hwndOwner = owner ? owner->m_hWnd : nullptr;
    // IDCANCEL stands for a failed call as well as for the user's cancelling.
    return ChooseColorW(&m_cc) ? IDOK : IDCANCEL;
}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension, LPCWSTR fileName, DWORD flags, LPCWSTR filter, CWnd* parent,
                         DWORD, BOOL)
    : CDialog(0, parent),
      m_ofn{},
      m_open(openFileDialog != FALSE),
      m_defaultExtension(View(defaultExtension)),
      m_fileBuffer(MAX_PATH, u'\0') {
    m_filter = View(filter);
    for (char16_t& c : m_filter)
        if (c == u'|') c = u'\0';  // "a|b||" becomes "a\0b\0\0"; c_str() adds the last NUL
    // The reader stops at two NULs in a row: a filter without its closing "||" ("a|b", "a|b|")
    // gets them here, or it would be read past its end.
    if (!m_filter.empty() && m_filter.back() != u'\0') m_filter += u'\0';
    const std::u16string initial(View(fileName));
    // Leaves the last unit as NUL: a longer initial name is cut to 259 units.
    initial.copy(m_fileBuffer.data(), std::min<size_t>(initial.size(), MAX_PATH - 1));
    m_ofn.lStructSize = sizeof m_ofn;
    // m_ofn points into this object's own strings and buffer. The pointers are taken after the
    // last change to m_filter, as appending may move its text; changing those members later would
    // leave them dangling.
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.c_str();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(m_fileBuffer.size());
    m_ofn.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
    m_ofn.Flags = flags | OFN_EXPLORER;
}

INT_PTR CFileDialog::DoModal() {
    CWnd* owner = m_parent ? m_parent : AfxGetMainWnd();
    m_ofn.hwndOwner = owner ? owner->m_hWnd : nullptr;
    return (m_open ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn)) ? IDOK : IDCANCEL;
}

// Reads the buffer shared with the dialog call, so before DoModal it gives the initial name.
std::u16string CFileDialog::GetPathName() const { return std::u16string(View(m_ofn.lpstrFile)); }

// ---- CWinApp ----

CWinApp::CWinApp(LPCWSTR appName) : m_hInstance(MainProgram()), m_appName(appName ? appName : DefaultTitle()) {
    m_pszAppName = m_appName.c_str();
    // The object constructed last becomes the application. It has to exist before AfxWinMain runs.
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

BOOL CWinApp::PumpMessage() {
    MSG msg;
    if (!GetMessageW(&msg, nullptr, 0, 0)) {
        // WM_QUIT carries the exit code in wParam; it is kept for ExitInstance, whose result Run
        // returns.
        m_exitCode = static_cast<int>(msg.wParam);
        return FALSE;
    }
    if (msg.message == WM_NULL && !msg.hwnd) return TRUE;  // the idle tick
    if (!PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
    CWnd* target = CWnd::FromHandle(msg->hwnd);
    if (target && target->PreTranslateMessage(msg)) return TRUE;
    // The main window gets a second look at messages for other windows, such as for shortcut keys.
    // The comparison with target keeps it from seeing its own message twice.
    return m_pMainWnd && m_pMainWnd != target && m_pMainWnd->m_hWnd && m_pMainWnd->PreTranslateMessage(msg);
}

int CWinApp::Run() {
    while (PumpMessage()) {
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() { return m_exitCode; }

HICON CWinApp::LoadIcon(UINT id) const { return LoadIconW(m_hInstance, MAKEINTRESOURCEW(static_cast<int>(id))); }

void CWinApp::SetRegistryKey(LPCWSTR) {}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }
LPCWSTR AfxGetAppName() { return g_app ? g_app->m_pszAppName : DefaultTitle().c_str(); }
HINSTANCE AfxGetInstanceHandle() { return g_app ? g_app->m_hInstance : MainProgram(); }
HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

int AfxMessageBox(LPCWSTR text, UINT type, UINT) {
    CWnd* main = AfxGetMainWnd();
    return MessageBoxW(main ? main->m_hWnd : nullptr, text, AfxGetAppName(), type);
}

// Dialog loops pump through here too, so the application's PreTranslateMessage sees their messages
// as well.
BOOL AfxPumpMessage() { return g_app ? g_app->PumpMessage() : PlainPump(); }

void AfxEnableControlContainer() {}

int AfxWinMain(int, char**) {
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    // A program that is just a dialog can run DoModal inside InitInstance and return FALSE: it
    // then ends without entering the main loop.
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    return init && init->dwSize == sizeof(INITCOMMONCONTROLSEX) ? TRUE : FALSE;
}

namespace automation {

// May be called from another thread. An idle loop notices within one idle interval; a busy handler
// has to return first.
void StopModalLoop() { ++g_stopRequests; }
int ModalLoopDepth() { return g_modalDepth.load(); }

}  // namespace automation
}  // namespace win
