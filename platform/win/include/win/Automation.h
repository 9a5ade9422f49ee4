#pragma once
// The Windows stand-in's automation interface, for tests only (the system's code never uses it):
// answers for the next message boxes and dialogs and a record of each one shown or refused, what
// shell execution opened, the windows' show states, system menus and last presented pictures,
// input injected as the display would deliver it, and a request to end the running modal loop.
#include <cstdint>
#include <string>
#include <vector>

#include "orv/Export.h"
#include "win/Types.h"

namespace win::automation {

// ---- shell execution ----
struct ShellExecution {
    std::u16string verb;
    std::u16string file;
    std::u16string parameters;
    std::u16string directory;
    int show;
    bool succeeded;
    DWORD processId;  // 0 unless a program was started
};
// Every ShellExecuteExW/ShellExecuteW call of the process, oldest first, failed ones too.
ORV_EXPORT std::vector<ShellExecution> OpenedByShell();
ORV_EXPORT void ClearOpenedByShell();

// ---- process creation ----
struct ProcessStart {
    std::u16string commandLine;  // as given to CreateProcessW
    DWORD creationFlags;
    int show;  // wShowWindow with STARTF_USESHOWWINDOW, else SW_SHOWDEFAULT
    bool succeeded;
    DWORD processId;  // 0 when nothing started
};
// Every CreateProcessW call of the process, oldest first, failed ones too.
ORV_EXPORT std::vector<ProcessStart> StartedProcesses();
ORV_EXPORT void ClearStartedProcesses();

// ---- process snapshots ----
// Makes process snapshots (CreateToolhelp32Snapshot) show only the process with this id and its
// descendants, as if the machine ran nothing else, so that a test sees only the processes it
// started; 0 shows every process again. TerminateProcess and the rest are not affected.
ORV_EXPORT void LimitProcessSnapshots(DWORD rootProcessId);

// ---- display ----
// Whether windows and message boxes use a display (decided once, at the first window or box:
// DISPLAY or WAYLAND_DISPLAY set and SDL's video starting).
ORV_EXPORT bool UsesDisplay();
// The work area that a maximised window fills when there is no display (1920 x 1080 at first).
ORV_EXPORT void SetScreenSize(int width, int height);

// ---- message boxes and dialogs ----
enum class DialogKind { MessageBox, Dialog, ColorDialog, FileDialog, FolderBrowser };

// Queued answers, taken one each by the next box or dialog of their kind, oldest first. An answer
// waiting in the queue is used even when there is a display.
ORV_EXPORT void AnswerNextMessageBox(int button);  // IDOK, IDCANCEL, IDYES, IDNO
ORV_EXPORT void AnswerNextDialog(int result);      // a standard dialog: one of its button ids
ORV_EXPORT void AnswerNextColorDialog(COLORREF color);
ORV_EXPORT void AnswerNextFileDialog(std::u16string path);     // a Windows or Linux path
ORV_EXPORT void AnswerNextFolderBrowser(std::u16string path);  // a Windows or Linux path
// The answer the desktop's dialog would give: a Linux path as bytes (any name Linux allows),
// which takes exactly the road of the desktop's answer to the application.
ORV_EXPORT void AnswerNextFileDialogAsDesktop(std::string linuxPath);
ORV_EXPORT void AnswerNextFolderBrowserAsDesktop(std::string linuxPath);
ORV_EXPORT void CancelNext(DialogKind kind);
ORV_EXPORT void ClearAnswers();
ORV_EXPORT size_t PendingAnswers(DialogKind kind);

struct ShownDialog {
    DialogKind kind;
    HWND owner;
    std::u16string caption;  // the caption used (the application's title when none was given)
    std::u16string text;     // a message box's text; a standard dialog's static texts, one a line
    UINT type;               // a message box's MB_* type
    std::vector<std::u16string> buttons;  // the labels shown
    std::vector<std::u16string> filter;   // a file dialog's (description, patterns) pairs, flat
    COLORREF initialColor;                // a colour dialog's starting colour
    DWORD flags;                          // a dialog's flags (CC_*, OFN_*, BIF_*)
    bool automated;                       // answered from the queue (else by the desktop's dialog)
    int result;                           // IDOK, IDCANCEL, IDYES, IDNO, a button id
    std::u16string path;                  // the path chosen (the Windows way)
    COLORREF color;                       // the colour chosen
    bool save;                            // a file dialog that saves (GetSaveFileNameW)
};
// Every box and dialog shown in the process, oldest first.
ORV_EXPORT std::vector<ShownDialog> ShownDialogs();
ORV_EXPORT void ClearShownDialogs();
// Every box and dialog that a prompt scope refused (win/Prompts.h), oldest first: none of them
// is in ShownDialogs.
ORV_EXPORT std::vector<DialogKind> RefusedDialogs();
ORV_EXPORT void ClearRefusedDialogs();

// ---- windows ----
enum class ShowState { NoWindow, Hidden, Normal, Maximized, Minimized };
ORV_EXPORT ShowState GetShowState(HWND hwnd);
// The live top-level windows, oldest first.
ORV_EXPORT std::vector<HWND> Windows();

struct MenuItem {
    UINT flags;
    uintptr_t id;
    std::u16string text;
};
ORV_EXPORT std::vector<MenuItem> SystemMenu(HWND hwnd);
// Queues WM_SYSCOMMAND with the item's id, as choosing it would.
ORV_EXPORT void ChooseSystemMenuItem(HWND hwnd, uintptr_t id);
ORV_EXPORT HICON WindowIcon(HWND hwnd, bool big);

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // width * height, rows packed
    int presentCount = 0;          // how many pictures the window was given
};
// The last picture given to PresentPixels.
ORV_EXPORT Frame LastFrame(HWND hwnd);

// Input, queued for the window as the display delivers it (positions in client pixels).
ORV_EXPORT void InjectMouseMove(HWND hwnd, int x, int y, WPARAM keys = 0);
// message: WM_LBUTTONDOWN/UP, WM_RBUTTONDOWN/UP, WM_MBUTTONDOWN/UP, WM_LBUTTONDBLCLK.
ORV_EXPORT void InjectMouseButton(HWND hwnd, UINT message, int x, int y, WPARAM keys = 0);
// A move, a left press and a left release at (x, y).
ORV_EXPORT void InjectClick(HWND hwnd, int x, int y);
// delta in WHEEL_DELTA units (120 is one notch away from the user).
ORV_EXPORT void InjectWheel(HWND hwnd, int delta, int x, int y);
ORV_EXPORT void InjectKey(HWND hwnd, WPARAM virtualKey, bool down);
// One WM_CHAR per UTF-16 unit.
ORV_EXPORT void InjectText(HWND hwnd, std::u16string_view text);

// ---- modal loops ----
// Asks the innermost running modal loop to end (EndDialog(IDCANCEL)) at its next turn; a
// request made while no loop runs ends the next one at its first turn.
ORV_EXPORT void StopModalLoop();
ORV_EXPORT int ModalLoopDepth();

}  // namespace win::automation
