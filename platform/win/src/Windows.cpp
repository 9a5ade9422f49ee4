// Windows and the message queue. Window handles are values from 0x10000 on, 16 apart, never
// reused. One queue serves the user-interface thread; PostMessageW may come from any thread.
// WM_PAINT and WM_QUIT are not queued: like Windows, the queue makes them when nothing else
// waits. Posted messages have Windows' quota, so that a poster in a loop cannot grow the queue
// without bound; the input the system queues has none.
#include "Windows.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "Utf.h"

namespace win {
namespace {

// Keeps a table of window records and one message queue and answers the window calls from them;
// with a display in use, native windows follow the records. Messages enter through Enqueue and
// leave through TakeMessage, which GetMessageW and PeekMessageW share. DispatchMessageW and
// SendMessageW both end in Deliver, which asks the window's input handler first and its procedure
// second. The table, the queue and the screen size have a mutex each, released before a window's
// own code is called, so that this code may call back in. ShowWindow and MoveWindow change the
// record first, then the native window, then report the size through TellSize.
constexpr uintptr_t kFirstWindow = 0x10000;
constexpr uintptr_t kWindowStep = 16;
// How long GetMessageW waits without a matching message before it returns a WM_NULL, which gives
// the caller's loop a turn.
constexpr auto kIdleInterval = std::chrono::milliseconds(10);
// With a display in use the wait is cut into slices of this length, so that PumpNativeEvents runs
// between them.
constexpr auto kDisplayPollInterval = std::chrono::milliseconds(2);
constexpr int kIconSize = 32;
// Also keeps width * 4 in PresentPixels far inside an int: 32768 * 4 is 131072.
constexpr int kMaxPictureSide = 32768;
// Windows' default USERPostMessageLimit: the posted messages that one thread's queue holds.
constexpr size_t kPostedMessageLimit = 10000;

using Clock = std::chrono::steady_clock;

// The mutex guards the map, next and capture. The records are shared, so one that a caller has
// looked up outlives its removal from the map.
struct WindowTable {
    std::mutex mutex;
    std::map<uintptr_t, std::shared_ptr<WindowRecord>> windows;
    uintptr_t next = kFirstWindow;
    HWND capture = nullptr;
};

WindowTable& Table() {
    static WindowTable table;
    return table;
}

struct QueuedMessage {
    MSG msg;
    bool posted;  // by PostMessageW, so counted against the quota
};

// posted must equal the number of queued entries whose own posted flag is set; Enqueue,
// TakeMessage and DropMessagesOf change it under the same lock as the deque. quit stands for a
// WM_QUIT that is not in the deque, so two PostQuitMessage calls before it is taken give one
// WM_QUIT with the later code.
struct MessageQueue {
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<QueuedMessage> messages;
    size_t posted = 0;  // the queued messages that PostMessageW posted
    bool quit = false;
    int quitCode = 0;
    int lastQuitCode = 0;  // of the WM_QUIT last taken
};

MessageQueue& Queue() {
    static MessageQueue queue;
    return queue;
}

struct ScreenSize {
    std::mutex mutex;
    int width = 1920;
    int height = 1080;
};

ScreenSize& Screen() {
    static ScreenSize screen;
    return screen;
}

// Milliseconds since the first call, not since the system started. The steady clock keeps the
// times in order when the wall clock is set.
DWORD MessageTime() {
    static const Clock::time_point start = Clock::now();
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// A null hwnd accepts the messages of every window and of the thread, and a filter of 0 to 0
// accepts every message. Otherwise both ends of the range are included.
bool Matches(const MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (hwnd && msg.hwnd != hwnd) return false;
    return (filterMin == 0 && filterMax == 0) || (msg.message >= filterMin && msg.message <= filterMax);
}

MSG MakeMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return MSG{hwnd, message, wParam, lParam, MessageTime(), POINT{0, 0}};
}

// The next message: queued ones first, then WM_QUIT, then WM_PAINT of an invalidated window.
bool TakeMessage(MSG& msg, HWND hwnd, UINT filterMin, UINT filterMax, bool remove) {
    MessageQueue& queue = Queue();
    {
        std::lock_guard lock(queue.mutex);
        // The first match is taken, not the front, so messages that the filter passes over keep
        // their place and order.
        auto it = std::find_if(queue.messages.begin(), queue.messages.end(),
                               [&](const QueuedMessage& m) { return Matches(m.msg, hwnd, filterMin, filterMax); });
        if (it != queue.messages.end()) {
            msg = it->msg;
            if (remove) {
                // The flag counts as 0 or 1, so a system message gives no room back. It has to be
                // read before the erase ends the entry.
                queue.posted -= it->posted;
                queue.messages.erase(it);
            }
            return true;
        }
        // Matching without hwnd lets WM_QUIT through even when the caller asks for one window's
        // messages; the message range still applies.
        if (queue.quit && Matches(MakeMessage(nullptr, WM_QUIT, 0, 0), nullptr, filterMin, filterMax)) {
            msg = MakeMessage(nullptr, WM_QUIT, static_cast<WPARAM>(queue.quitCode), 0);
            if (remove) {
                queue.quit = false;
                queue.lastQuitCode = queue.quitCode;
            }
            return true;
        }
    }
    // The queue's lock is released by now, so it is not held together with the table's. The
    // windows come in handle order, the oldest first.
    for (const std::shared_ptr<WindowRecord>& window : AllWindowRecords()) {
        const MSG paint = MakeMessage(window->handle, WM_PAINT, 0, 0);
        if (window->paintPending && Matches(paint, hwnd, filterMin, filterMax)) {
            msg = paint;
            // The request is cleared when WM_PAINT is taken, not when it has been handled, so an
            // InvalidateRect during the painting leads to another WM_PAINT.
            if (remove) window->paintPending = false;
            return true;
        }
    }
    return false;
}

// The window's messages go; its posted ones give their room in the quota back.
void DropMessagesOf(HWND hwnd) {
    MessageQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    const auto ofWindow = [&](const QueuedMessage& m) { return m.msg.hwnd == hwnd; };
    // The count has to come before the erase, which removes the flags it reads.
    queue.posted -= static_cast<size_t>(std::count_if(queue.messages.begin(), queue.messages.end(),
                                                      [&](const QueuedMessage& m) { return ofWindow(m) && m.posted; }));
    std::erase_if(queue.messages, ofWindow);
}

// Queues a message for a window (null: for the thread). A posted one is refused while the queue
// holds its quota of posted messages.
BOOL Enqueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, bool posted) {
    // Checked before the queue is locked, so the table's mutex is not taken inside the queue's.
    if (hwnd && !FindWindowRecord(hwnd)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    MessageQueue& queue = Queue();
    {
        std::lock_guard lock(queue.mutex);
        // With 10000 posted messages waiting, the next post fails until one is taken or its window
        // is destroyed. System messages pass even then.
        if (posted && queue.posted >= kPostedMessageLimit) {
            SetLastError(ERROR_NOT_ENOUGH_QUOTA);
            return FALSE;
        }
        queue.messages.push_back({MakeMessage(hwnd, message, wParam, lParam), posted});
        queue.posted += posted;
    }
    // Notified after the lock is released, so that the woken thread does not run straight into a
    // held mutex.
    queue.arrived.notify_all();
    return TRUE;
}

// Runs on the calling thread and holds no lock during the calls. A handle no longer in the table
// gives 0, so a message left over from a destroyed window does nothing.
LRESULT Deliver(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);  // kept alive through the call
    if (!window) return 0;
    if (window->inputHandler) {
        LRESULT result = 0;
        // A handler that returns true has answered the message and the procedure does not see it;
        // otherwise its result is dropped.
        if (window->inputHandler(window->inputContext, hwnd, message, wParam, lParam, &result)) return result;
    }
    // A copy, so that replacing the record's procedure during the call does not touch the one that
    // is running.
    const WindowProcedure procedure = window->procedure;
    return procedure ? procedure(hwnd, message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace

// ---- the table ----

HWND CreateWindowRecord(std::u16string title, DWORD style, const RECT& normal, WindowProcedure procedure,
                        DWORD exStyle) {
    auto window = std::make_shared<WindowRecord>();
    window->title = std::move(title);
    window->style = style;
    window->exStyle = exStyle;
    window->normal = normal;
    window->procedure = std::move(procedure);
    {
        // The handle is drawn and entered under one lock, so two threads cannot get the same one:
        // the first window is 0x10000, the second 0x10010.
        WindowTable& table = Table();
        std::lock_guard lock(table.mutex);
        window->handle = reinterpret_cast<HWND>(table.next);
        table.next += kWindowStep;
        table.windows.emplace(reinterpret_cast<uintptr_t>(window->handle), window);
    }
    // Comes after the table's lock is released and the handle is set, so the native side can
    // already look the window up.
    if (DisplayInUse()) CreateNativeWindow(*window);
    return window->handle;
}

std::shared_ptr<WindowRecord> FindWindowRecord(HWND hwnd) {
    WindowTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.windows.find(reinterpret_cast<uintptr_t>(hwnd));
    return it == table.windows.end() ? nullptr : it->second;
}

// A copy of the list, so callers walk it without the lock while windows are created or destroyed.
std::vector<std::shared_ptr<WindowRecord>> AllWindowRecords() {
    WindowTable& table = Table();
    std::lock_guard lock(table.mutex);
    std::vector<std::shared_ptr<WindowRecord>> all;
    for (const auto& [value, window] : table.windows) all.push_back(window);
    return all;
}

RECT WorkArea() {
    RECT area;
    // Without a display, or when the native side cannot tell its area, the size set by
    // SetScreenSize counts.
    if (DisplayInUse() && NativeWorkArea(area)) return area;
    ScreenSize& screen = Screen();
    std::lock_guard lock(screen.mutex);
    return RECT{0, 0, screen.width, screen.height};
}

// The normal rectangle is taken whole as the client area, with no frame subtracted: {100, 50, 740,
// 530} gives 640 by 480. A minimized window has a client area of 0 by 0.
ClientSizeAndType ClientSizeOf(const WindowRecord& window) {
    switch (window.state) {
    case State::Minimized: return {0, 0, SIZE_MINIMIZED};
    case State::Maximized: {
        const RECT area = WorkArea();
        return {Width(area), Height(area), SIZE_MAXIMIZED};
    }
    case State::Normal: break;
    }
    return {Width(window.normal), Height(window.normal), SIZE_RESTORED};
}

void TellSize(HWND hwnd) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window) return;
    const ClientSizeAndType size = ClientSizeOf(*window);
    // sizeSent makes sure that the first WM_SIZE goes out even if the size equals the initial
    // lastSize.
    if (window->sizeSent && window->lastSize == size) return;
    // Recorded before the message is sent: a handler of WM_SIZE that gets back here with the same
    // size then ends at the check above instead of recursing.
    window->sizeSent = true;
    window->lastSize = size;
    SendMessageW(hwnd, WM_SIZE, size.type, MAKELPARAM(size.width, size.height));
}

// ---- the queue ----

int LastQuitCode() {
    MessageQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    return queue.lastQuitCode;
}

// FALSE comes only with WM_QUIT, so the usual message loop ends there; the idle tick counts as a
// message and returns TRUE.
BOOL GetMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg) return -1;
    // Set once on entry, so wake-ups without a matching message do not push the tick back.
    const Clock::time_point idleTick = Clock::now() + kIdleInterval;
    MessageQueue& queue = Queue();
    while (true) {
        if (DisplayInUse()) PumpNativeEvents();
        if (TakeMessage(*msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        const Clock::time_point now = Clock::now();
        if (now >= idleTick) {
            *msg = MakeMessage(nullptr, WM_NULL, 0, 0);  // the idle tick
            return TRUE;
        }
        const Clock::time_point wake = DisplayInUse() ? std::min(idleTick, now + kDisplayPollInterval) : idleTick;
        std::unique_lock lock(queue.mutex);
        // The condition is checked under the lock, so a message queued between TakeMessage and
        // this wait is not slept through.
        queue.arrived.wait_until(lock, wake, [&] { return !queue.messages.empty() || queue.quit; });
    }
}

// Does not wait, and returns TRUE for WM_QUIT as for any other message. Without PM_REMOVE the
// message, the quit flag or the paint request stays for the next call.
BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg) return FALSE;
    if (DisplayInUse()) PumpNativeEvents();
    return TakeMessage(*msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0) ? TRUE : FALSE;
}

// Makes no WM_CHAR out of a key message; text has to be queued as WM_CHAR itself, as InjectText
// does.
BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageW(const MSG* msg) {
    // The idle tick, WM_QUIT and messages posted to the thread have no window and end here.
    if (!msg || !msg->hwnd) return 0;
    return Deliver(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Enqueue(hwnd, message, wParam, lParam, true);
}

BOOL QueueSystemMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Enqueue(hwnd, message, wParam, lParam, false);
}

// Bypasses the queue: the window handles the message before this returns, ahead of whatever is
// still waiting.
LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Deliver(hwnd, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
    MessageQueue& queue = Queue();
    {
        std::lock_guard lock(queue.mutex);
        // Only a flag is set, so matching messages already in the queue are still handed out
        // before WM_QUIT, and the quota cannot refuse it.
        queue.quit = true;
        queue.quitCode = exitCode;
    }
    queue.arrived.notify_all();
}

LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        // Windows uses the low four bits of the command itself, so they are masked off: 0xF063 is
        // still SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        // Goes through WM_CLOSE rather than straight to DestroyWindow, so that the window's own
        // code can keep it open.
        case SC_CLOSE: SendMessageW(hwnd, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); break;
        case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); break;
        case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); break;
        default: break;
        }
        return 0;
    case WM_SETICON: {
        std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
        if (!window) return 0;
        HICON& slot = window->icons[wParam == ICON_BIG ? 1 : 0];
        HICON previous = slot;
        slot = reinterpret_cast<HICON>(lParam);
        // The replaced icon goes back to the sender as the message's result.
        return reinterpret_cast<LRESULT>(previous);
    }
    case WM_SETTEXT:
        return SetWindowTextW(hwnd, reinterpret_cast<LPCWSTR>(lParam));
    default:
        return 0;
    }
}

// ---- windows ----

HWND CreateWindowExW(DWORD exStyle, LPCWSTR, LPCWSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU, HINSTANCE, void*) {
    // The parent is only checked; the record keeps no link to it.
    if (parent && !FindWindowRecord(parent)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A negative size counts as 0: x = 100 with a width of -5 gives a right edge of 100, not 95.
    const RECT normal{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    // WS_VISIBLE is held back because the window becomes visible only through ShowWindow below,
    // after WM_CREATE and the first WM_SIZE. With no procedure given, Deliver falls back to
    // DefWindowProcW.
    const HWND hwnd = CreateWindowRecord(std::u16string(View(title)), style & ~WS_VISIBLE, normal, nullptr, exStyle);
    // An answer of -1 to WM_CREATE refuses the window, which is destroyed again before it was
    // shown.
    if (SendMessageW(hwnd, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    TellSize(hwnd);
    if (style & WS_VISIBLE) ShowWindow(hwnd, (exStyle & WS_EX_NOACTIVATE) ? SW_SHOWNOACTIVATE : SW_SHOWNORMAL);
    return hwnd;
}

BOOL IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) ? TRUE : FALSE; }

// The result tells whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int command) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window) return FALSE;
    const bool wasVisible = window->visible;
    const auto minimize = [&] {
        // A second minimize must not overwrite the remembered state, or SW_RESTORE would leave the
        // window minimized. Maximized, minimized twice and restored gives maximized; restoring
        // once more gives normal.
        if (window->state != State::Minimized) window->beforeMinimize = window->state;
        window->state = State::Minimized;
    };
    switch (command) {
    case SW_HIDE: window->visible = false; break;
    case SW_SHOWNORMAL: case SW_SHOWNOACTIVATE: case SW_SHOWDEFAULT: window->state = State::Normal; break;
    case SW_SHOWMAXIMIZED: window->state = State::Maximized; break;
    case SW_SHOWMINIMIZED: case SW_MINIMIZE: case SW_SHOWMINNOACTIVE: case SW_FORCEMINIMIZE: minimize(); break;
    case SW_RESTORE: window->state = window->state == State::Minimized ? window->beforeMinimize : State::Normal; break;
    case SW_SHOW: case SW_SHOWNA: break;
    // An unknown command leaves before anything has changed or been sent.
    default: return wasVisible ? TRUE : FALSE;
    }
    if (command != SW_HIDE) window->visible = true;
    // Sent on a real change only, so showing a visible window again sends no WM_SHOWWINDOW.
    if (window->visible != wasVisible) SendMessageW(hwnd, WM_SHOWWINDOW, window->visible ? TRUE : FALSE, 0);
    if (window->sdlWindow) ApplyNativeState(*window);
    TellSize(hwnd);
    // A hidden or minimized window gets no new paint request; it gets one when it is next shown or
    // restored.
    if (window->visible && window->state != State::Minimized) window->paintPending = true;
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    return window && window->visible ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    return window && window->state == State::Maximized ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    return window && window->state == State::Minimized ? TRUE : FALSE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window || !rect) return FALSE;
    const ClientSizeAndType size = ClientSizeOf(*window);
    *rect = RECT{0, 0, size.width, size.height};
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window || !rect) return FALSE;
    switch (window->state) {
    case State::Normal: *rect = window->normal; break;
    case State::Maximized: *rect = WorkArea(); break;
    case State::Minimized: *rect = RECT{-32000, -32000, -32000 + 160, -32000 + 28}; break;  // where Windows parks it
    }
    return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL /*repaint*/) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window) return FALSE;
    // Changes the normal rectangle in any state. While the window is maximized its client size
    // stays the same, so TellSize sends nothing and the new size shows once the state is normal
    // again.
    window->normal = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    if (window->sdlWindow) ApplyNativeState(*window);
    TellSize(hwnd);
    // Also drops a pending request of a hidden window; ShowWindow makes a new one when the window
    // appears.
    window->paintPending = window->visible;
    return TRUE;
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window) return FALSE;
    window->title = View(text);
    if (window->sdlWindow) SetNativeTitle(*window);
    return TRUE;
}

int GetWindowTextW(HWND hwnd, LPWSTR text, int size) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window || !text || size <= 0) return 0;
    // size includes the terminating NUL: with size 5, "Notepad" is cut to "Note" and the result is
    // 4.
    const size_t units = std::min(window->title.size(), static_cast<size_t>(size - 1));
    window->title.copy(text, units);
    text[units] = u'\0';
    return static_cast<int>(units);
}

BOOL DestroyWindow(HWND hwnd) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window) return FALSE;
    // Sent while the handle is still in the table, so that the window's code can use it during
    // WM_DESTROY.
    SendMessageW(hwnd, WM_DESTROY, 0, 0);
    {
        WindowTable& table = Table();
        std::lock_guard lock(table.mutex);
        // Has to come before DropMessagesOf: from here on Enqueue finds no window and refuses new
        // messages, so those dropped below are not followed by fresh ones.
        table.windows.erase(reinterpret_cast<uintptr_t>(hwnd));
        if (table.capture == hwnd) table.capture = nullptr;
    }
    DropMessagesOf(hwnd);
    // The record has left the table, but the local pointer keeps it alive until the native window
    // is gone.
    if (window->sdlWindow) DestroyNativeWindow(*window);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window) return FALSE;
    // The rectangle is ignored and the whole window counts as invalid. Several calls before the
    // next WM_PAINT lead to just one.
    window->paintPending = true;
    Queue().arrived.notify_all();
    return TRUE;
}

int GetSystemMetrics(int index) {
    switch (index) {
    // The work area stands for the screen, so these metrics match the size of a maximized window.
    case SM_CXSCREEN: return Width(WorkArea());
    case SM_CYSCREEN: return Height(WorkArea());
    case SM_CXICON: case SM_CYICON: return kIconSize;
    default: return 0;
    }
}

BOOL SystemParametersInfoW(UINT action, UINT, void* param, UINT) {
    if (action != SPI_GETWORKAREA || !param) return FALSE;
    *static_cast<RECT*>(param) = WorkArea();
    return TRUE;
}

HWND SetCapture(HWND hwnd) {
    WindowTable& table = Table();
    HWND previous;
    {
        std::lock_guard lock(table.mutex);
        previous = table.capture;
        // A null or unknown handle leaves no window with the capture.
        table.capture = table.windows.count(reinterpret_cast<uintptr_t>(hwnd)) ? hwnd : nullptr;
    }
    if (DisplayInUse()) SetNativeCapture(true);
    return previous;
}

BOOL ReleaseCapture() {
    WindowTable& table = Table();
    {
        std::lock_guard lock(table.mutex);
        table.capture = nullptr;
    }
    if (DisplayInUse()) SetNativeCapture(false);
    return TRUE;
}

HWND GetCapture() {
    WindowTable& table = Table();
    std::lock_guard lock(table.mutex);
    return table.capture;
}

// The system menu's handle is the window's handle with the lowest bit set.
HMENU GetSystemMenu(HWND hwnd, BOOL) {
    if (!FindWindowRecord(hwnd)) return nullptr;
    // The bit is free because handles start at 0x10000 and lie 16 apart: window 0x10010 has the
    // menu 0x10011.
    return reinterpret_cast<HMENU>(reinterpret_cast<uintptr_t>(hwnd) | 1);
}

BOOL AppendMenuW(HMENU menu, UINT flags, uintptr_t id, LPCWSTR text) {
    const uintptr_t value = reinterpret_cast<uintptr_t>(menu);
    // A handle without the low bit is no system menu and is refused; with it, clearing the bit
    // gives the window back.
    std::shared_ptr<WindowRecord> window = (value & 1) ? FindWindowRecord(reinterpret_cast<HWND>(value & ~uintptr_t{1}))
                                                       : nullptr;
    if (!window) return FALSE;
    // A separator keeps no text, even if the caller passes one.
    window->systemMenu.push_back({flags, id, (flags & MF_SEPARATOR) ? std::u16string() : std::u16string(View(text))});
    return TRUE;
}

// Loads no picture: it gives out a distinct handle for each pair of instance and name, and the
// same one when asked again. The first is 0x20010, since next grows before it is used.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    static std::mutex mutex;
    static std::map<std::pair<HINSTANCE, std::u16string>, HICON> icons;
    static uintptr_t next = 0x20000;
    if (!name) return nullptr;
    // A resource number is no pointer to text and must not be read as one. Number 101 gets the key
    // "#101", the same as the name "#101", as Windows treats them.
    const std::u16string key = IS_INTRESOURCE(name) ? u"#" + Utf8ToUtf16(std::to_string(reinterpret_cast<uintptr_t>(name)))
                                                    : std::u16string(name);
    std::lock_guard lock(mutex);
    auto [it, inserted] = icons.emplace(std::make_pair(instance, key), nullptr);
    if (inserted) it->second = reinterpret_cast<HICON>(next += kWindowStep);
    return it->second;
}

BOOL SetWindowInputHandler(HWND hwnd, WindowInputHandler handler, void* context) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window) return FALSE;
    window->inputHandler = handler;
    // A null handler removes the present one, and its context goes with it.
    window->inputContext = handler ? context : nullptr;
    return TRUE;
}

BOOL PresentPixels(HWND hwnd, const uint32_t* argb, int width, int height, int stride) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    // stride is in bytes and may be larger than the row, but must be a multiple of 4 because rows
    // are stepped in whole pixels below. A negative stride fails the comparison with width * 4.
    if (!window || !argb || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        stride < width * 4 || stride % 4 != 0)
        return FALSE;
    automation::Frame& frame = window->frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The padding is left out of the copy: with a width of 3 and a stride of 16, row 2 starts
        // at pixel 8 of the source and at pixel 6 of the frame.
        const uint32_t* row = argb + static_cast<size_t>(y) * static_cast<size_t>(stride / 4);
        std::copy(row, row + width, frame.pixels.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    // Counts each accepted picture, also one equal to the last.
    ++frame.presentCount;
    if (window->sdlWindow) PresentNative(*window);
    return TRUE;
}

// ---- automation ----

namespace automation {

void SetScreenSize(int width, int height) {
    ScreenSize& screen = Screen();
    std::lock_guard lock(screen.mutex);
    // At least one pixel each way, so the work area is never empty or inverted. No window is told
    // here; a maximized one reports the new size at its next TellSize.
    screen.width = std::max(width, 1);
    screen.height = std::max(height, 1);
}

ShowState GetShowState(HWND hwnd) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window) return ShowState::NoWindow;
    // Hidden comes before the state: a maximized window that is hidden answers Hidden.
    if (!window->visible) return ShowState::Hidden;
    switch (window->state) {
    case State::Maximized: return ShowState::Maximized;
    case State::Minimized: return ShowState::Minimized;
    case State::Normal: break;
    }
    return ShowState::Normal;
}

std::vector<HWND> Windows() {
    std::vector<HWND> handles;
    for (const std::shared_ptr<WindowRecord>& window : AllWindowRecords()) handles.push_back(window->handle);
    return handles;
}

std::vector<MenuItem> SystemMenu(HWND hwnd) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    return window ? window->systemMenu : std::vector<MenuItem>();
}

// Queued rather than sent, so the choice takes effect when the message loop dispatches it.
void ChooseSystemMenuItem(HWND hwnd, uintptr_t id) { QueueSystemMessage(hwnd, WM_SYSCOMMAND, id, 0); }

HICON WindowIcon(HWND hwnd, bool big) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    return window ? window->icons[big ? 1 : 0] : nullptr;
}

Frame LastFrame(HWND hwnd) {
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    // A copy of the whole picture, which later PresentPixels calls do not change; an unknown
    // window gives an empty Frame.
    return window ? window->frame : Frame();
}

void InjectMouseMove(HWND hwnd, int x, int y, WPARAM keys) {
    QueueSystemMessage(hwnd, WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
}

void InjectMouseButton(HWND hwnd, UINT message, int x, int y, WPARAM keys) {
    QueueSystemMessage(hwnd, message, keys, MAKELPARAM(x, y));
}

void InjectClick(HWND hwnd, int x, int y) {
    // The pointer arrives before the button goes down, so the window sees the position first, as
    // with a real mouse.
    InjectMouseMove(hwnd, x, y);
    InjectMouseButton(hwnd, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    InjectMouseButton(hwnd, WM_LBUTTONUP, x, y);
}

void InjectWheel(HWND hwnd, int delta, int x, int y) {
    // The wheel's position is on the screen: the client's origin is the window's top-left.
    RECT place{0, 0, 0, 0};
    GetWindowRect(hwnd, &place);
    // The delta belongs in the upper word. Going through 16 bits keeps a negative sign from
    // spreading above it: -120 becomes 0xFF88, then 0xFF880000.
    const WPARAM wParam = static_cast<WPARAM>(static_cast<uint16_t>(static_cast<int16_t>(delta))) << 16;
    QueueSystemMessage(hwnd, WM_MOUSEWHEEL, wParam, MAKELPARAM(place.left + x, place.top + y));
}

void InjectKey(HWND hwnd, WPARAM virtualKey, bool down) {
    // In the release value, bit 30 says that the key was down before and bit 31 that it is going
    // up.
    const LPARAM flags = down ? 1 : static_cast<LPARAM>(0xC0000001u);  // repeat count 1; released
    QueueSystemMessage(hwnd, down ? WM_KEYDOWN : WM_KEYUP, virtualKey, flags);
}

void InjectText(HWND hwnd, std::u16string_view text) {
    // Each UTF-16 unit is a message of its own, so a character above U+FFFF arrives as two
    // WM_CHAR, the lead surrogate first.
    for (char16_t unit : text) QueueSystemMessage(hwnd, WM_CHAR, unit, 1);
}

}  // namespace automation
}  // namespace win
