// The display backend: SDL2 windows, input and message boxes. Used only when a display exists
// (DISPLAY or WAYLAND_DISPLAY set and SDL's video starts); every call runs on the user-interface
// thread, which is the thread that first asked for a window or box.
#include <SDL.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "Utf.h"
#include "Windows.h"

namespace win {
namespace {

std::map<Uint32, HWND>& NativeIds() {
    static std::map<Uint32, HWND> ids;
    return ids;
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
    const SDL_Keymod mods = SDL_GetModState();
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
        PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        if (window->frame.presentCount > 0) PresentNative(*window);
        InvalidateRect(hwnd, nullptr, FALSE);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        PostMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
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
        PostMessageW(WindowOfEvent(event.motion.windowID), WM_MOUSEMOVE, MouseKeys(event.motion.state),
                     MAKELPARAM(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        const UINT message = ButtonMessage(event.button.button, down, down && event.button.clicks == 2);
        if (message)
            PostMessageW(WindowOfEvent(event.button.windowID), message, MouseKeys(SDL_GetMouseState(nullptr, nullptr)),
                         MAKELPARAM(event.button.x, event.button.y));
        break;
    }
    case SDL_MOUSEWHEEL: {
        HWND hwnd = WindowOfEvent(event.wheel.windowID);
        int y = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        int screenX = 0, screenY = 0;
        SDL_GetGlobalMouseState(&screenX, &screenY);
        const WPARAM delta = static_cast<WPARAM>(static_cast<uint16_t>(static_cast<int16_t>(y * WHEEL_DELTA))) << 16;
        PostMessageW(hwnd, WM_MOUSEWHEEL, delta | MouseKeys(SDL_GetMouseState(nullptr, nullptr)),
                     MAKELPARAM(screenX, screenY));
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        HWND hwnd = WindowOfEvent(event.key.windowID);
        const WPARAM key = VirtualKey(event.key.keysym.sym);
        const bool down = event.type == SDL_KEYDOWN;
        if (down && key == VK_F1 + 3 && (event.key.keysym.mod & KMOD_ALT)) {  // Alt+F4
            PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
        if (!key) break;
        const LPARAM flags = down ? (event.key.repeat ? static_cast<LPARAM>(0x40000001) : 1) : static_cast<LPARAM>(0xC0000001u);
        PostMessageW(hwnd, down ? WM_KEYDOWN : WM_KEYUP, key, flags);
        if (down && ControlCharacter(key)) PostMessageW(hwnd, WM_CHAR, ControlCharacter(key), 1);
        break;
    }
    case SDL_TEXTINPUT: {
        HWND hwnd = WindowOfEvent(event.text.windowID);
        for (char16_t unit : Utf8ToUtf16(event.text.text)) PostMessageW(hwnd, WM_CHAR, unit, 1);
        break;
    }
    default:
        break;
    }
}

}  // namespace

bool DisplayInUse() {
    static const bool inUse = [] {
        const char* x = getenv("DISPLAY");
        const char* wayland = getenv("WAYLAND_DISPLAY");
        if (!(x && *x) && !(wayland && *wayland)) return false;
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C stays the program's own
        return SDL_Init(SDL_INIT_VIDEO) == 0;
    }();
    return inUse;
}

void CreateNativeWindow(WindowRecord& window) {
    const RECT& r = window.normal;
    window.sdlWindow = SDL_CreateWindow(Utf16ToUtf8(window.title).c_str(), r.left, r.top, std::max(r.right - r.left, 1),
                                        std::max(r.bottom - r.top, 1), SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window.sdlWindow) return;  // the window then lives offscreen
    window.renderer = SDL_CreateRenderer(window.sdlWindow, -1, 0);
    if (!window.renderer) window.renderer = SDL_CreateRenderer(window.sdlWindow, -1, SDL_RENDERER_SOFTWARE);
    NativeIds()[SDL_GetWindowID(window.sdlWindow)] = window.handle;
}

void DestroyNativeWindow(WindowRecord& window) {
    NativeIds().erase(SDL_GetWindowID(window.sdlWindow));
    if (window.texture) SDL_DestroyTexture(window.texture);
    if (window.renderer) SDL_DestroyRenderer(window.renderer);
    SDL_DestroyWindow(window.sdlWindow);
    window.texture = nullptr;
    window.renderer = nullptr;
    window.sdlWindow = nullptr;
}

// The window's place is set by hand for each state: a borderless window is not maximised by
// every desktop, and without a window manager not at all.
void ApplyNativeState(WindowRecord& window) {
    SDL_Window* native = window.sdlWindow;
    if (!native) return;
    if (!window.visible) {
        SDL_HideWindow(native);
        return;
    }
    SDL_ShowWindow(native);
    switch (window.state) {
    case State::Minimized:
        SDL_MinimizeWindow(native);
        break;
    case State::Maximized: {
        const RECT area = WorkArea();
        SDL_RestoreWindow(native);
        SDL_SetWindowPosition(native, area.left, area.top);
        SDL_SetWindowSize(native, area.right - area.left, area.bottom - area.top);
        break;
    }
    case State::Normal: {
        const RECT& r = window.normal;
        SDL_RestoreWindow(native);
        SDL_SetWindowPosition(native, r.left, r.top);
        SDL_SetWindowSize(native, std::max(r.right - r.left, 1), std::max(r.bottom - r.top, 1));
        break;
    }
    }
}

void PresentNative(WindowRecord& window) {
    const automation::Frame& frame = window.frame;
    if (!window.renderer || frame.pixels.empty()) return;
    if (!window.texture || window.textureWidth != frame.width || window.textureHeight != frame.height) {
        if (window.texture) SDL_DestroyTexture(window.texture);
        window.texture = SDL_CreateTexture(window.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                           frame.width, frame.height);
        window.textureWidth = frame.width;
        window.textureHeight = frame.height;
        if (!window.texture) return;
    }
    SDL_UpdateTexture(window.texture, nullptr, frame.pixels.data(), frame.width * 4);
    SDL_SetRenderDrawColor(window.renderer, 0, 0, 0, 255);
    SDL_RenderClear(window.renderer);
    const SDL_Rect target{0, 0, frame.width, frame.height};
    SDL_RenderCopy(window.renderer, window.texture, nullptr, &target);
    SDL_RenderPresent(window.renderer);
}

void SetNativeTitle(WindowRecord& window) {
    if (window.sdlWindow) SDL_SetWindowTitle(window.sdlWindow, Utf16ToUtf8(window.title).c_str());
}

void SetNativeCapture(bool capture) { SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE); }

void PumpNativeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

bool NativeWorkArea(RECT& area) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return false;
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
    if (SDL_ShowMessageBox(&box, &chosen) != 0) return -1;
    return chosen;  // -1 when the box was closed without a button
}

}  // namespace win
