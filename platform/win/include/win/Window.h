#pragma once
// Windows, the message queue and show states with Windows semantics (docs/win.md, "Windows and
// the message loop"). Top-level windows are borderless; with a display each one is an SDL window,
// without one it exists offscreen and behaves the same. Windows are made by the application
// layer (win/App.h: CDialog and its kin); everything here takes their HWND.
#include <cstdint>

#include "orv/Export.h"
#include "win/Types.h"

namespace win {

// ---- messages ----
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_MOUSELEAVE = 0x02A3;
constexpr UINT WM_USER = 0x0400;

// WM_SIZE's wParam.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// WM_SYSCOMMAND's wParam (the low four bits are the system's own).
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;

// Mouse messages' wParam: buttons and keys held.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;
constexpr int WHEEL_DELTA = 120;

// Virtual keys (WM_KEYDOWN's wParam); letters and digits are their upper-case ASCII codes.
constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_SHIFT = 0x10;
constexpr WPARAM VK_CONTROL = 0x11;
constexpr WPARAM VK_MENU = 0x12;
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;
constexpr WPARAM VK_PRIOR = 0x21;
constexpr WPARAM VK_NEXT = 0x22;
constexpr WPARAM VK_END = 0x23;
constexpr WPARAM VK_HOME = 0x24;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_INSERT = 0x2D;
constexpr WPARAM VK_DELETE = 0x2E;
constexpr WPARAM VK_F1 = 0x70;

// ShowWindow's commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;
constexpr int SW_FORCEMINIMIZE = 11;

// Styles (kept and reported; every top-level window is borderless).
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
// A window above every window that is not, shown on no task bar, that never becomes the active
// window: what a drop-down list is. With a display such a window takes no keyboard focus (the
// window that had it keeps it) and the desktop's window manager leaves it alone.
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_SEPARATOR = 0x0800;

constexpr WPARAM ICON_SMALL = 0;
constexpr WPARAM ICON_BIG = 1;

constexpr UINT SPI_GETWORKAREA = 0x0030;

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;  // milliseconds since the process started
    POINT pt;
};

// ---- the message queue (one, for the user-interface thread; PostMessageW may be called from
// any thread) ----

// Waits for the next message of the window (null: any) within [filterMin, filterMax] (0, 0:
// all). Never waits longer than the idle interval (10 ms): when nothing came in that time it
// returns an idle tick, WM_NULL for no window, so that a loop built on it turns at least that
// often. FALSE for WM_QUIT.
ORV_EXPORT BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
// The next message if there is one (no idle ticks here); with PM_REMOVE it is taken.
ORV_EXPORT BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Does nothing: WM_CHAR messages come from the keyboard directly. FALSE.
ORV_EXPORT BOOL TranslateMessage(const MSG* msg);
// Hands the message to its window: first the window's input handler (SetWindowInputHandler),
// then the window's own handling. 0 for a message of no window.
ORV_EXPORT LRESULT DispatchMessageW(const MSG* msg);
// Queues a message; FALSE for a window that does not exist (ERROR_INVALID_HANDLE; null is
// allowed: a thread message). As on Windows (its default USERPostMessageLimit), the queue holds
// at most 10,000 posted messages, of every window and of the thread together: while it holds them
// a post fails with ERROR_NOT_ENOUGH_QUOTA, and each message taken out (or dropped with its
// window) makes room for one. WM_QUIT and WM_PAINT are made by the queue and are not counted, nor
// is the input that the display and the automation interface queue.
ORV_EXPORT BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Hands the message to the window at once, on the calling thread, as DispatchMessageW does.
ORV_EXPORT LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
ORV_EXPORT void PostQuitMessage(int exitCode);
// The system's handling: WM_CLOSE destroys the window; WM_SYSCOMMAND with SC_CLOSE sends
// WM_CLOSE, SC_MINIMIZE, SC_MAXIMIZE and SC_RESTORE change the show state; WM_QUERYDRAGICON is 0.
ORV_EXPORT LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// ---- windows ----

// A top-level window of its own, made hidden unless style has WS_VISIBLE (then shown without
// activation when exStyle has WS_EX_NOACTIVATE), at (x, y) with a client of width x height;
// WM_CREATE and the first WM_SIZE are sent to it. Every window here is borderless and is drawn
// with PresentPixels, so className, menu, instance and param are not used; parent (its owner)
// must be a window or null. Its messages go to its input handler, then DefWindowProcW.
ORV_EXPORT HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
                                int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
ORV_EXPORT BOOL IsWindow(HWND hwnd);
// Show states: hidden, normal, maximised (the client fills the screen's work area), minimised
// (the client is 0 by 0). Each change of the client's size or state sends WM_SIZE with SIZE_*
// and the client size. SW_RESTORE gives a minimised window back the state it had before.
// Returns whether the window was visible before.
ORV_EXPORT BOOL ShowWindow(HWND hwnd, int command);
ORV_EXPORT BOOL IsWindowVisible(HWND hwnd);
ORV_EXPORT BOOL IsZoomed(HWND hwnd);
ORV_EXPORT BOOL IsIconic(HWND hwnd);
// The client area at (0, 0), in pixels.
ORV_EXPORT BOOL GetClientRect(HWND hwnd, RECT* rect);
// The window on the screen (borderless: the same size as the client).
ORV_EXPORT BOOL GetWindowRect(HWND hwnd, RECT* rect);
// Sets the window's normal place and size (in effect at once when the state is normal).
ORV_EXPORT BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
ORV_EXPORT BOOL SetWindowTextW(HWND hwnd, LPCWSTR text);
// Copies at most size - 1 units and a NUL; returns the units copied.
ORV_EXPORT int GetWindowTextW(HWND hwnd, LPWSTR text, int size);
// Sends WM_DESTROY, then the window is gone; its HWND is never reused.
ORV_EXPORT BOOL DestroyWindow(HWND hwnd);
// Queues one WM_PAINT (several invalidations before it is handled give one).
ORV_EXPORT BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
ORV_EXPORT int GetSystemMetrics(int index);
// SPI_GETWORKAREA: the screen's work area (the display's usable bounds, without task bars) into
// the RECT that param points to. Other actions fail.
ORV_EXPORT BOOL SystemParametersInfoW(UINT action, UINT uiParam, void* param, UINT winIni);
// Mouse capture: with a display, mouse messages keep coming to the window outside it.
ORV_EXPORT HWND SetCapture(HWND hwnd);
ORV_EXPORT BOOL ReleaseCapture();
ORV_EXPORT HWND GetCapture();

// The system menu: items are kept (read them through win/Automation.h); choosing one sends
// WM_SYSCOMMAND with its id. revert is not used.
ORV_EXPORT HMENU GetSystemMenu(HWND hwnd, BOOL revert);
ORV_EXPORT BOOL AppendMenuW(HMENU menu, UINT flags, uintptr_t id, LPCWSTR text);

// An icon resource stands for itself: a handle per (module, id), not drawn.
ORV_EXPORT HICON LoadIconW(HINSTANCE instance, LPCWSTR name);

// ---- what the engine connects to ----

// Called for every message dispatched or sent to the window, before the window's own handling:
// input (WM_MOUSEMOVE, WM_LBUTTONDOWN/UP and the other buttons with the client position in
// lParam and MK_* in wParam, WM_MOUSEWHEEL with the delta in the high word of wParam and the
// screen position in lParam, WM_MOUSELEAVE, WM_KEYDOWN/UP with a VK_* code, WM_CHAR with one
// UTF-16 unit) and the rest (WM_SIZE, WM_PAINT, WM_ACTIVATEAPP with FALSE when another
// application became the active one and TRUE when this one is again, ...). Returning TRUE takes the message: the
// window's own handling does not run and *result is the message's result. A handler that only
// watches a message returns FALSE.
typedef BOOL (*WindowInputHandler)(void* context, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT* result);
// One handler per window; null removes it. FALSE for a window that does not exist.
ORV_EXPORT BOOL SetWindowInputHandler(HWND hwnd, WindowInputHandler handler, void* context);

// Shows a picture in the window's client area from its top-left corner: width x height pixels
// of 32 bits, 0xAARRGGBB with premultiplied alpha (cairo's ARGB32), rows stride bytes apart. The
// pixels are copied. FALSE for a window that does not exist or a bad size.
ORV_EXPORT BOOL PresentPixels(HWND hwnd, const uint32_t* argb, int width, int height, int stride);

}  // namespace win
