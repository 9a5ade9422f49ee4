// The display backend: SDL2 windows, input and message boxes. Used only when a display exists
// (DISPLAY or WAYLAND_DISPLAY set and SDL's video starts); every call runs on the user-interface
// thread, which is the thread that first asked for a window or box.
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "Utf.h"
#include "Windows.h"

namespace win {
namespace {

// SDL is loaded when a display is there, not linked: a process without a display never has it
// (nor the audio and X libraries it brings), and linking it would make every program export
// symbols that SDL's dependencies refer to.
#define ORV_SDL_FUNCTIONS(X) \
    X(SDL_SetHint) \
    X(SDL_GetError) \
    X(SDL_GetCurrentVideoDriver) \
    X(SDL_Quit) \
    X(SDL_Init) \
    X(SDL_CreateWindow) \
    X(SDL_CreateRenderer) \
    X(SDL_GetWindowID) \
    X(SDL_DestroyTexture) \
    X(SDL_DestroyRenderer) \
    X(SDL_DestroyWindow) \
    X(SDL_HideWindow) \
    X(SDL_ShowWindow) \
    X(SDL_MinimizeWindow) \
    X(SDL_RestoreWindow) \
    X(SDL_SetWindowPosition) \
    X(SDL_SetWindowSize) \
    X(SDL_GetWindowPosition) \
    X(SDL_GetWindowSize) \
    X(SDL_CreateTexture) \
    X(SDL_UpdateTexture) \
    X(SDL_SetRenderDrawColor) \
    X(SDL_RenderClear) \
    X(SDL_RenderCopy) \
    X(SDL_RenderPresent) \
    X(SDL_SetWindowTitle) \
    X(SDL_CaptureMouse) \
    X(SDL_PollEvent) \
    X(SDL_GetDisplayUsableBounds) \
    X(SDL_ShowMessageBox) \
    X(SDL_GetModState) \
    X(SDL_GetMouseState) \
    X(SDL_GetGlobalMouseState) \
    X(SDL_GetKeyboardFocus) \
    X(SDL_SetWindowInputFocus) \
    X(SDL_GetWindowWMInfo)

struct SdlFunctions {
#define ORV_SDL_POINTER(name) decltype(&::name) name = nullptr;
    ORV_SDL_FUNCTIONS(ORV_SDL_POINTER)
#undef ORV_SDL_POINTER
};

SdlFunctions sdlTable;

// Loads the library and every function; false when any is missing.
bool LoadSdl() {
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
#define ORV_SDL_LOAD(name) \
    sdlTable.name = reinterpret_cast<decltype(sdlTable.name)>(dlsym(library, #name)); \
    if (!sdlTable.name) return false;
    ORV_SDL_FUNCTIONS(ORV_SDL_LOAD)
#undef ORV_SDL_LOAD
    return true;
}


// Never destroyed: the exit handler that closes the last windows still uses it.
std::map<Uint32, HWND>& NativeIds() {
    static auto* ids = new std::map<Uint32, HWND>;
    return *ids;
}

HWND WindowOfEvent(Uint32 windowId) {
    auto it = NativeIds().find(windowId);
    return it == NativeIds().end() ? nullptr : it->second;
}

WPARAM VirtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<WPARAM>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<WPARAM>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + static_cast<WPARAM>(key - SDLK_F1);
    switch (key) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    default: return 0;
    }
}

// The character that TranslateMessage makes of a key that gives no text input.
char16_t ControlCharacter(WPARAM key) {
    switch (key) {
    case VK_RETURN: return u'\r';
    case VK_BACK: return u'\b';
    case VK_TAB: return u'\t';
    case VK_ESCAPE: return 0x1B;
    default: return 0;
    }
}

WPARAM MouseKeys(Uint32 buttons) {
    WPARAM keys = 0;
    if (buttons & SDL_BUTTON_LMASK) keys |= MK_LBUTTON;
    if (buttons & SDL_BUTTON_RMASK) keys |= MK_RBUTTON;
    if (buttons & SDL_BUTTON_MMASK) keys |= MK_MBUTTON;
    const SDL_Keymod mods = sdlTable.SDL_GetModState();
    if (mods & KMOD_SHIFT) keys |= MK_SHIFT;
    if (mods & KMOD_CTRL) keys |= MK_CONTROL;
    return keys;
}

UINT ButtonMessage(Uint8 button, bool down, bool doubleClick) {
    switch (button) {
    case SDL_BUTTON_LEFT: return down ? (doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
    case SDL_BUTTON_RIGHT: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case SDL_BUTTON_MIDDLE: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default: return 0;
    }
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    HWND hwnd = WindowOfEvent(event.windowID);
    std::shared_ptr<WindowRecord> window = FindWindowRecord(hwnd);
    if (!window) return;
    switch (event.event) {
    case SDL_WINDOWEVENT_CLOSE:
        QueueSystemMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        if (window->frame.presentCount > 0) PresentNative(*window);
        InvalidateRect(hwnd, nullptr, FALSE);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        QueueSystemMessage(hwnd, WM_MOUSELEAVE, 0, 0);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:  // by the user or the desktop
        if (window->state != State::Minimized) {
            window->beforeMinimize = window->state;
            window->state = State::Minimized;
            TellSize(hwnd);
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (window->state == State::Minimized) {
            window->state = window->beforeMinimize;
            ApplyNativeState(*window);
            TellSize(hwnd);
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (window->state == State::Normal) {
            window->normal.right = window->normal.left + event.data1;
            window->normal.bottom = window->normal.top + event.data2;
            TellSize(hwnd);
        }
        break;
    default:
        break;
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
    case SDL_MOUSEMOTION:
        QueueSystemMessage(WindowOfEvent(event.motion.windowID), WM_MOUSEMOVE, MouseKeys(event.motion.state),
                           MAKELPARAM(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const UINT message = ButtonMessage(event.button.button, down, down && event.button.clicks == 2);
        if (message)
            QueueSystemMessage(WindowOfEvent(event.button.windowID), message,
                               MouseKeys(sdlTable.SDL_GetMouseState(nullptr, nullptr)),
                               MAKELPARAM(event.button.x, event.button.y));
        break;
    }
    case SDL_MOUSEWHEEL: {
        HWND hwnd = WindowOfEvent(event.wheel.windowID);
        int y = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        int screenX = 0, screenY = 0;
        sdlTable.SDL_GetGlobalMouseState(&screenX, &screenY);
        const WPARAM delta = static_cast<WPARAM>(static_cast<uint16_t>(static_cast<int16_t>(y * WHEEL_DELTA))) << 16;
        QueueSystemMessage(hwnd, WM_MOUSEWHEEL, delta | MouseKeys(sdlTable.SDL_GetMouseState(nullptr, nullptr)),
                           MAKELPARAM(screenX, screenY));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        HWND hwnd = WindowOfEvent(event.key.windowID);
        const WPARAM key = VirtualKey(event.key.keysym.sym);
        const bool down = event.type == SDL_KEYDOWN;
        if (down && key == VK_F1 + 3 && (event.key.keysym.mod & KMOD_ALT)) {  // Alt+F4
            QueueSystemMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
        if (!key) break;
        // Repeat count 1; bit 30 for a repeated key, bits 30 and 31 for a release.
        const LPARAM flags = !down ? static_cast<LPARAM>(0xC0000001u) : event.key.repeat ? 0x40000001 : 1;
        QueueSystemMessage(hwnd, down ? WM_KEYDOWN : WM_KEYUP, key, flags);
        if (down && ControlCharacter(key)) QueueSystemMessage(hwnd, WM_CHAR, ControlCharacter(key), 1);
        break;
    }
    case SDL_TEXTINPUT: {
        HWND hwnd = WindowOfEvent(event.text.windowID);
        for (char16_t unit : Utf8ToUtf16(event.text.text)) QueueSystemMessage(hwnd, WM_CHAR, unit, 1);
        break;
    }
    default:
        break;
    }
}

// The application is active while one of its windows has the keyboard focus. A window that never
// becomes active (a drop-down) hands the focus back to the window that had it last, and keeps
// the application active.
HWND lastActive = nullptr;  // the window of the process that had the keyboard focus last

void FollowActivation() {
    static bool active = false;
    SDL_Window* focused = sdlTable.SDL_GetKeyboardFocus();
    std::shared_ptr<WindowRecord> window = FindWindowRecord(focused ? WindowOfEvent(sdlTable.SDL_GetWindowID(focused)) : nullptr);
    if (window && (window->exStyle & WS_EX_NOACTIVATE)) {
        if (std::shared_ptr<WindowRecord> previous = FindWindowRecord(lastActive)) FocusNative(*previous);
    } else if (window) {
        lastActive = window->handle;
    }
    const bool nowActive = window != nullptr;
    if (nowActive == active) return;
    active = nowActive;
    for (const std::shared_ptr<WindowRecord>& each : AllWindowRecords())
        QueueSystemMessage(each->handle, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

}  // namespace

namespace {

enum class DisplayChoice { Offscreen, Display, Unreachable };

// The exit code of a program whose display cannot be reached.
constexpr int kNoDisplayExitCode = 1;

// The display that DISPLAY (or WAYLAND_DISPLAY) names, as the user would read it.
std::string NamedDisplay() {
    const char* x = getenv("DISPLAY");
    if (x && *x) return std::string("DISPLAY=") + x;
    const char* wayland = getenv("WAYLAND_DISPLAY");
    return std::string("WAYLAND_DISPLAY=") + (wayland ? wayland : "");
}

DisplayChoice ChooseDisplay(std::string& whyNot) {
    const char* x = getenv("DISPLAY");
    const char* wayland = getenv("WAYLAND_DISPLAY");
    if (!(x && *x) && !(wayland && *wayland)) return DisplayChoice::Offscreen;
    if (!LoadSdl()) {
        whyNot = "无法载入 libSDL2-2.0.so.0";
        return DisplayChoice::Unreachable;
    }
    sdlTable.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C stays the program's own
    // As on Windows, the click that gives a window the focus is the window's click too: SDL
    // would drop a press that comes within a few milliseconds of the focus, and with it a click
    // the user made (a button's click, when a window manager hands the focus over just then).
    sdlTable.SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (sdlTable.SDL_Init(SDL_INIT_VIDEO) != 0) {
        whyNot = sdlTable.SDL_GetError();
        return DisplayChoice::Unreachable;
    }
    // Without a server behind the name SDL goes on to a driver that shows nothing (KMS/DRM,
    // offscreen): only X11 and Wayland show windows.
    const std::string driver = sdlTable.SDL_GetCurrentVideoDriver() ? sdlTable.SDL_GetCurrentVideoDriver() : "";
    if (driver != "x11" && driver != "wayland") {
        whyNot = "没有 X11 或 Wayland 服务器应答" + (driver.empty() ? std::string() : "，SDL 只找到 " + driver);
        sdlTable.SDL_Quit();
        return DisplayChoice::Unreachable;
    }
    // The window table is made first, so that it is still there when the exit handler runs
    // (exit handlers and static objects end in the reverse order of their making). Windows
    // still open at exit (a popup's, kept for the life of the process) go before SDL does,
    // with their renderers and textures.
    AllWindowRecords();
    std::atexit([] {
        for (const std::shared_ptr<WindowRecord>& window : AllWindowRecords())
            if (window->sdlWindow) DestroyNativeWindow(*window);
        sdlTable.SDL_Quit();
    });
    return DisplayChoice::Display;
}

// A display is named but cannot be reached: the program would run with no window anywhere, so
// it says why on standard error and ends with kNoDisplayExitCode. Asked again while the program
// ends (an exit handler that makes a window), the answer is "offscreen".
void EndWithoutDisplay(const std::string& whyNot) {
    static bool ending = false;
    if (ending) return;
    ending = true;
    std::fprintf(stderr, "%s: 无法连接到显示 %s（%s），程序无法运行。\n", program_invocation_short_name,
                 NamedDisplay().c_str(), whyNot.c_str());
    std::exit(kNoDisplayExitCode);
}

}  // namespace

bool DisplayInUse() {
    static std::string whyNot;
    static const DisplayChoice choice = ChooseDisplay(whyNot);
    if (choice == DisplayChoice::Unreachable) EndWithoutDisplay(whyNot);
    return choice == DisplayChoice::Display;
}

// A drop-down window (WS_EX_NOACTIVATE) is a popup menu for SDL: on X11 a window that the window
// manager leaves alone (override-redirect), above the others, on no task bar.
Uint32 NativeFlags(const WindowRecord& window) {
    Uint32 flags = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (window.exStyle & WS_EX_NOACTIVATE) flags |= SDL_WINDOW_POPUP_MENU;
    if (window.exStyle & WS_EX_TOPMOST) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (window.exStyle & WS_EX_TOOLWINDOW) flags |= SDL_WINDOW_SKIP_TASKBAR;
    return flags;
}

void CreateNativeWindow(WindowRecord& window) {
    const RECT& r = window.normal;
    window.sdlWindow =
        sdlTable.SDL_CreateWindow(Utf16ToUtf8(window.title).c_str(), r.left, r.top, std::max(r.right - r.left, 1),
                                  std::max(r.bottom - r.top, 1), NativeFlags(window));
    if (!window.sdlWindow) return;  // the window then lives offscreen
    window.renderer = sdlTable.SDL_CreateRenderer(window.sdlWindow, -1, 0);
    if (!window.renderer) window.renderer = sdlTable.SDL_CreateRenderer(window.sdlWindow, -1, SDL_RENDERER_SOFTWARE);
    NativeIds()[sdlTable.SDL_GetWindowID(window.sdlWindow)] = window.handle;
}

void DestroyNativeWindow(WindowRecord& window) {
    NativeIds().erase(sdlTable.SDL_GetWindowID(window.sdlWindow));
    if (window.texture) sdlTable.SDL_DestroyTexture(window.texture);
    if (window.renderer) sdlTable.SDL_DestroyRenderer(window.renderer);
    sdlTable.SDL_DestroyWindow(window.sdlWindow);
    window.texture = nullptr;
    window.renderer = nullptr;
    window.sdlWindow = nullptr;
}

// Shows the window. Without a window manager SDL gives every window it shows the keyboard
// focus; a window that never becomes active hands it straight back to the window that had it.
static void ShowWithoutActivation(WindowRecord& window) {
    SDL_Window* focused = sdlTable.SDL_GetKeyboardFocus();
    sdlTable.SDL_ShowWindow(window.sdlWindow);
    if ((window.exStyle & WS_EX_NOACTIVATE) && focused && focused != window.sdlWindow)
        sdlTable.SDL_SetWindowInputFocus(focused);
}

// The window's place is set by hand for each state: a borderless window is not maximised by
// every desktop, and without a window manager not at all.
void ApplyNativeState(WindowRecord& window) {
    SDL_Window* native = window.sdlWindow;
    if (!native) return;
    if (!window.visible) {
        sdlTable.SDL_HideWindow(native);
        return;
    }
    ShowWithoutActivation(window);
    switch (window.state) {
    case State::Minimized:
        sdlTable.SDL_MinimizeWindow(native);
        break;
    case State::Maximized: {
        const RECT area = WorkArea();
        sdlTable.SDL_RestoreWindow(native);
        sdlTable.SDL_SetWindowPosition(native, area.left, area.top);
        sdlTable.SDL_SetWindowSize(native, area.right - area.left, area.bottom - area.top);
        break;
    }
    case State::Normal: {
        const RECT& r = window.normal;
        sdlTable.SDL_RestoreWindow(native);
        sdlTable.SDL_SetWindowPosition(native, r.left, r.top);
        sdlTable.SDL_SetWindowSize(native, std::max(r.right - r.left, 1), std::max(r.bottom - r.top, 1));
        break;
    }
    }
}

void PresentNative(WindowRecord& window) {
    const automation::Frame& frame = window.frame;
    if (!window.renderer || frame.pixels.empty()) return;
    if (!window.texture || window.textureWidth != frame.width || window.textureHeight != frame.height) {
        if (window.texture) sdlTable.SDL_DestroyTexture(window.texture);
        window.texture = sdlTable.SDL_CreateTexture(window.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           frame.width, frame.height);
        window.textureWidth = frame.width;
        window.textureHeight = frame.height;
        if (!window.texture) return;
    }
    sdlTable.SDL_UpdateTexture(window.texture, nullptr, frame.pixels.data(), frame.width * 4);
    sdlTable.SDL_SetRenderDrawColor(window.renderer, 0, 0, 0, 255);
    sdlTable.SDL_RenderClear(window.renderer);
    const SDL_Rect target{0, 0, frame.width, frame.height};
    sdlTable.SDL_RenderCopy(window.renderer, window.texture, nullptr, &target);
    sdlTable.SDL_RenderPresent(window.renderer);
}

void SetNativeTitle(WindowRecord& window) {
    if (window.sdlWindow) sdlTable.SDL_SetWindowTitle(window.sdlWindow, Utf16ToUtf8(window.title).c_str());
}

void SetNativeCapture(bool capture) { sdlTable.SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE); }

void PumpNativeEvents() {
    SDL_Event event;
    while (sdlTable.SDL_PollEvent(&event)) HandleEvent(event);
    FollowActivation();
}

void PumpNativeEventsWhileModal() {
    SDL_Event event;
    while (sdlTable.SDL_PollEvent(&event)) {
        if (event.type != SDL_WINDOWEVENT || event.window.event != SDL_WINDOWEVENT_EXPOSED) continue;
        std::shared_ptr<WindowRecord> window = FindWindowRecord(WindowOfEvent(event.window.windowID));
        if (window && window->frame.presentCount > 0) PresentNative(*window);
    }
}

HWND LastActiveWindow() { return lastActive; }

// Tells each shown window where the pointer is now, as Windows does when the window under the
// pointer changes: the one under it gets a WM_MOUSEMOVE at its place, the others WM_MOUSELEAVE.
// The motion made while a box was up was dropped, so without this what was hovered before the
// box would stay drawn so until the pointer moved again.
void TellWherePointerIs() {
    int x = 0, y = 0;
    const Uint32 buttons = sdlTable.SDL_GetGlobalMouseState(&x, &y);
    for (const std::shared_ptr<WindowRecord>& window : AllWindowRecords()) {
        if (!window->visible || !window->sdlWindow) continue;
        int left = 0, top = 0, width = 0, height = 0;
        sdlTable.SDL_GetWindowPosition(window->sdlWindow, &left, &top);
        sdlTable.SDL_GetWindowSize(window->sdlWindow, &width, &height);
        if (x >= left && y >= top && x < left + width && y < top + height)
            QueueSystemMessage(window->handle, WM_MOUSEMOVE, MouseKeys(buttons), MAKELPARAM(x - left, y - top));
        else
            QueueSystemMessage(window->handle, WM_MOUSELEAVE, 0, 0);
    }
}

void EndNativeModal() {
    PumpNativeEventsWhileModal();
    for (const std::shared_ptr<WindowRecord>& window : AllWindowRecords())
        if (window->visible && window->frame.presentCount > 0) PresentNative(*window);
    TellWherePointerIs();
}

void FocusNative(WindowRecord& window) {
    if (window.sdlWindow && window.visible) sdlTable.SDL_SetWindowInputFocus(window.sdlWindow);
}

uint64_t NativeX11Window(const WindowRecord& window) {
    if (!window.sdlWindow) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!sdlTable.SDL_GetWindowWMInfo(window.sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<uint64_t>(info.info.x11.window);
}

bool NativeWorkArea(RECT& area) {
    SDL_Rect bounds;
    if (sdlTable.SDL_GetDisplayUsableBounds(0, &bounds) != 0) return false;
    area = RECT{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
    return true;
}

int NativeMessageBox(const std::u16string& caption, const std::u16string& text,
                     const std::vector<std::pair<int, std::u16string>>& buttons, int returnId, int escapeId) {
    std::vector<std::string> labels;
    for (const auto& button : buttons) labels.push_back(Utf16ToUtf8(button.second));
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (buttons[i].first == returnId) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (buttons[i].first == escapeId) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back(SDL_MessageBoxButtonData{flags, buttons[i].first, labels[i].c_str()});
    }
    const std::string title = Utf16ToUtf8(caption);
    const std::string message = Utf16ToUtf8(text);
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, title.c_str(), message.c_str(),
                                 static_cast<int>(data.size()), data.data(), nullptr};
    int chosen = -1;
    if (sdlTable.SDL_ShowMessageBox(&box, &chosen) != 0) return -1;
    return chosen;  // -1 when the box was closed without a button
}

}  // namespace win
