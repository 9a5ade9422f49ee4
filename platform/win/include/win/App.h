#pragma once
// The application layer with MFC's shape (docs/win.md, "Application and dialogs"): the
// application object (CWinApp) with InitInstance, PumpMessage, Run and ExitInstance; windows
// (CWnd) whose message map is a set of virtual handlers plus handlers mapped by message number;
// dialogs (CDialog, CDialogEx) run modally by DoModal, whose loop fetches every message through
// the application object's PumpMessage; the colour and file dialogs.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "orv/Export.h"
#include "win/Dialogs.h"
#include "win/Types.h"
#include "win/Window.h"

namespace win {

class CWinApp;

constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x00000001;

struct CREATESTRUCTW {
    void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCTW* LPCREATESTRUCT;

// ---- resources that a Windows program keeps in its resource script ----

// A dialog template: caption, size in dialog units (one horizontal unit is 7/4 pixel, one
// vertical unit 15/8 pixel: "MS Shell Dlg" 9), style, and its items. A dialog whose template has
// items is a standard dialog: it is shown the way a message box is (caption, its static texts,
// its buttons) and answered the same way (win/Automation.h AnswerNextDialog). A dialog without
// items is a window of its own, drawn by whoever presents pixels in it, and runs a modal loop.
struct DialogItem {
    enum Kind { Static, Button };
    Kind kind;
    std::u16string text;
    int id;  // a button's id is DoModal's result when it is chosen
};
struct DialogTemplate {
    std::u16string caption;
    int width = 320;
    int height = 200;
    DWORD style = WS_POPUP | WS_VISIBLE;
    std::vector<DialogItem> items;
};
// Registers template id for the process (replacing one of the same id). A dialog whose template
// is not registered is a 320 x 200 visible popup without caption or items.
ORV_EXPORT void RegisterDialogTemplate(UINT id, DialogTemplate dialogTemplate);
// A string-table entry.
ORV_EXPORT void RegisterStringResource(UINT id, std::u16string text);
// Copies the string (at most size - 1 units and a NUL); returns its length, 0 when there is none.
ORV_EXPORT int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int size);

// ---- windows ----

class ORV_EXPORT CMenu {
public:
    HMENU m_hMenu = nullptr;
    BOOL AppendMenu(UINT flags, uintptr_t id = 0, LPCWSTR text = nullptr);
};

class ORV_EXPORT CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hwnd);

    BOOL ShowWindow(int command);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL IsWindowVisible() const;
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    void SetWindowText(LPCWSTR text);
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void Invalidate(BOOL erase = TRUE);
    CMenu* GetSystemMenu(BOOL revert);
    HICON SetIcon(HICON icon, BOOL big);
    HICON GetIcon(BOOL big) const;
    // A message box owned by this window; a null caption is the application's title.
    int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK);
    virtual BOOL DestroyWindow();

    // Called by the application object's PumpMessage before a message of this window is
    // dispatched; TRUE takes the message (it is not dispatched).
    virtual BOOL PreTranslateMessage(MSG* msg);

    // ON_MESSAGE: a handler for a message number (WM_USER + n and the like), checked before the
    // virtual handlers. One per message; registering again replaces it.
    void MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);

protected:
    // The message map: routes a message to a mapped handler or one of the virtual handlers
    // below; anything else to DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling (DefWindowProcW).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling of the message being handled now.
    LRESULT Default();

    // Handlers; each default runs the default handling.
    virtual int OnCreate(LPCREATESTRUCT create);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    virtual void OnPaint();
    virtual HCURSOR OnQueryDragIcon();
    virtual void OnSize(UINT type, int cx, int cy);

    // Makes the window (hidden) and sends WM_CREATE; FALSE (no window) when OnCreate returns -1.
    BOOL CreateTopLevel(LPCWSTR title, DWORD style, const RECT& normal);

private:
    friend LRESULT RouteToWindowObject(CWnd* window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    struct CurrentMessage {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> m_messageMap;
    CurrentMessage m_current{};
    CMenu m_systemMenu;
};

// A window's painting in OnPaint. Painting happens through PresentPixels; DrawIcon draws nothing.
class ORV_EXPORT CPaintDC {
public:
    explicit CPaintDC(CWnd* window);
    void DrawIcon(int x, int y, HICON icon);
    void* GetSafeHdc() const { return m_window; }

private:
    CWnd* m_window;
};

class ORV_EXPORT CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);

    // Makes the window, sends WM_CREATE (OnCreate; -1 fails DoModal with -1) and WM_INITDIALOG
    // (OnInitDialog), shows it normal if its style is visible and it is not shown yet, and runs
    // the modal loop: the application object's PumpMessage for every message until EndDialog
    // (or WM_QUIT: -1, and WM_QUIT is posted again). Then destroys the window and returns
    // EndDialog's result. A standard dialog (its template has items) is answered instead of
    // looping. A prompt scope that refuses dialogs (win/Prompts.h) has IDCANCEL at once, and no
    // window is made.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    // Escape is IDCANCEL, Enter is IDOK, as the dialog manager translates them.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void OnClose() override;  // IDCANCEL

    UINT m_templateId;
    CWnd* m_parent;

private:
    bool m_ending = false;
    int m_result = IDCANCEL;
};

class ORV_EXPORT CDialogEx : public CDialog {
public:
    using CDialog::CDialog;
};

class ORV_EXPORT CColorDialog : public CDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    INT_PTR DoModal() override;  // IDOK or IDCANCEL
    COLORREF GetColor() const { return m_cc.rgbResult; }
    CHOOSECOLORW m_cc;
};

class ORV_EXPORT CFileDialog : public CDialog {
public:
    // filter in MFC's form: "description|patterns|...||"; one that lacks its closing "||" ends
    // where its text ends.
    CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension = nullptr, LPCWSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr, CWnd* parent = nullptr,
                DWORD size = 0, BOOL vistaStyle = TRUE);
    INT_PTR DoModal() override;  // IDOK or IDCANCEL
    std::u16string GetPathName() const;
    OPENFILENAMEW m_ofn;

private:
    bool m_open;              // an open dialog, else a save dialog
    std::u16string m_filter;  // pairs of NUL-ended texts
    std::u16string m_defaultExtension;
    std::vector<char16_t> m_fileBuffer;
};

// ---- the application ----

class ORV_EXPORT CWinApp {
public:
    // appName: the title; null takes the executable's file name without extension.
    explicit CWinApp(LPCWSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // FALSE ends the program at once (Run is not called); TRUE runs the message loop.
    virtual BOOL InitInstance();
    // One message: waits for it (GetMessageW, so an idle tick at the latest after the idle
    // interval), lets PreTranslateMessage take it, else dispatches it. An idle tick is neither
    // pre-translated nor dispatched. FALSE for WM_QUIT.
    virtual BOOL PumpMessage();
    // The window chain's PreTranslateMessage: the message's window, then the main window.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // PumpMessage until WM_QUIT, then ExitInstance; returns its result.
    virtual int Run();
    // The process exit code: WM_QUIT's, or 0.
    virtual int ExitInstance();

    HICON LoadIcon(UINT id) const;
    void SetRegistryKey(LPCWSTR key);  // nothing is ever stored

    CWnd* m_pMainWnd = nullptr;
    DWORD m_dwRestartManagerSupportFlags = 0;
    LPCWSTR m_pszAppName;
    HINSTANCE m_hInstance;

private:
    std::u16string m_appName;
    int m_exitCode = 0;
};

ORV_EXPORT CWinApp* AfxGetApp();
ORV_EXPORT CWnd* AfxGetMainWnd();
// The application object's title; without one the executable's file name without extension.
ORV_EXPORT LPCWSTR AfxGetAppName();
ORV_EXPORT HINSTANCE AfxGetInstanceHandle();
ORV_EXPORT HINSTANCE AfxGetResourceHandle();
// A message box owned by the main window with the application's title as caption.
ORV_EXPORT int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
// The application object's PumpMessage (or the plain pump when there is none).
ORV_EXPORT BOOL AfxPumpMessage();
ORV_EXPORT void AfxEnableControlContainer();
// Runs the application object: InitInstance, Run when it returned TRUE, otherwise ExitInstance.
// Returns the exit code. A program's main calls it.
ORV_EXPORT int AfxWinMain(int argc, char** argv);

struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};
// The common controls exist always; the call only checks its argument.
ORV_EXPORT BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);

}  // namespace win
