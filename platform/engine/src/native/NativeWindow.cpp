// Skin windows drawn into native windows of the Windows stand-in: the client size, the input
// (through the window's input handler) and the pictures (PresentPixels). Everything runs on the
// user-interface thread.
#include "NativeWindow.h"

#include <cairo.h>

#include <cstdint>
#include <map>
#include <string>

#include "Control.h"
#include "Input.h"
#include "Skin.h"
#include "Pending.h"
#include "Popups.h"
#include "Render.h"
#include "orvengine/InspectNative.h"
#include "win/Window.h"

namespace orvengine {

namespace {

// The skin window each native window shows, by native window. A handle that names a skin window
// that is gone finds nothing; native window handles are never reused.
std::map<win::HWND, ORV::ORVJSObject>& SkinWindowsByNative() {
    static auto* windows = new std::map<win::HWND, ORV::ORVJSObject>;
    return *windows;
}

// The named control in the tree under control (not control itself), depth first.
Control* FindNamed(Control* control, const std::string& name) {
    if (!control) return nullptr;
    for (Control* child : control->children) {
        if (child->name == name) return child;
        if (Control* found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

SkinWindow* SkinWindowOf(win::HWND hwnd) {
    auto& windows = SkinWindowsByNative();
    auto it = windows.find(hwnd);
    return it == windows.end() ? nullptr : FindWindow(it->second);
}

// Takes the native window's client size. A client of 0 by 0 (minimised) keeps the layout there
// is, so the controls keep their places for the restore.
void TakeClientSize(SkinWindow* window, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width == window->width && height == window->height) return;
    window->width = width;
    window->height = height;
    // Laid out at the next turn of the message loop, not inside the WM_SIZE that a handler's
    // ShowWindow sends while the engine is routing input.
    window->needLayout = window->needDraw = true;
}

// The browser library's window procedure, as the library hands it out.
using BrowserWindowProc = intptr_t (*)(void*, uint32_t, uintptr_t, intptr_t);

// Hands a mouse message to the browser library's window procedure of the skin window, so that a
// page under the pointer gets it too (client coordinates in lParam, as the library takes them).
// The procedure is the skin window's: it gets the skin window's own handle, the one its browser
// windows were created in. Not once the engine's handling of the message has destroyed the
// native window.
void ForwardToBrowserPages(const ORV::ORVJSObject& handle, win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                           int x, int y) {
    SkinWindow* window = FindWindow(handle);
    if (!window || !window->weqWindowProc || window->nativeParent != hwnd) return;
    auto procedure = reinterpret_cast<BrowserWindowProc>(window->weqWindowProc);
    procedure(window->ownNativeHandle, message, wParam, win::MAKELPARAM(x, y));
}

// A mouse message in client coordinates: the engine's input routing, then the pages.
void RouteMouse(SkinWindow* window, win::HWND hwnd, win::UINT message, win::WPARAM wParam, int x, int y) {
    const ORV::ORVJSObject handle = window->handle;
    switch (message) {
        case win::WM_MOUSEMOVE: MouseMove(window, x, y); break;
        case win::WM_LBUTTONDOWN: MouseDown(window, MouseButton::Left, x, y); break;
        case win::WM_LBUTTONUP: MouseUp(window, MouseButton::Left, x, y); break;
        case win::WM_LBUTTONDBLCLK: MouseDoubleClick(window, x, y); break;
        case win::WM_RBUTTONDOWN: MouseDown(window, MouseButton::Right, x, y); break;
        case win::WM_RBUTTONUP: MouseUp(window, MouseButton::Right, x, y); break;
        case win::WM_MOUSEWHEEL: MouseWheel(window, x, y, static_cast<int16_t>(win::HIWORD(wParam))); break;
        default: return;
    }
    ForwardToBrowserPages(handle, hwnd, message, wParam, x, y);
}

win::BOOL OnNativeMessage(void*, win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam,
                          win::LRESULT* result) {
    SkinWindow* window = SkinWindowOf(hwnd);
    if (!window) return win::FALSE;
    if (result) *result = 0;
    const int x = win::GET_X_LPARAM(lParam);
    const int y = win::GET_Y_LPARAM(lParam);
    const int keyFlags = win::HIWORD(static_cast<uintptr_t>(lParam));
    const int keyRepeat = win::LOWORD(static_cast<uintptr_t>(lParam));
    switch (message) {
        case win::WM_SIZE:
            TakeClientSize(window, win::LOWORD(static_cast<uintptr_t>(lParam)), win::HIWORD(static_cast<uintptr_t>(lParam)));
            return win::FALSE;  // only watched: the window's own handling runs too
        case win::WM_MOUSEMOVE:
        case win::WM_LBUTTONDOWN:
        case win::WM_LBUTTONUP:
        case win::WM_LBUTTONDBLCLK:
        case win::WM_RBUTTONDOWN:
        case win::WM_RBUTTONUP:
            RouteMouse(window, hwnd, message, wParam, x, y);
            return win::TRUE;
        case win::WM_MOUSEWHEEL: {
            // The wheel comes with the screen position; borderless windows have the client at the
            // window's own place.
            win::RECT place{};
            win::GetWindowRect(hwnd, &place);
            RouteMouse(window, hwnd, message, wParam, x - place.left, y - place.top);
            return win::TRUE;
        }
        case win::WM_MOUSELEAVE:
            MouseMove(window, -1, -1);  // outside the form: nothing is hovered
            return win::TRUE;
        case win::WM_KEYDOWN:
            KeyDown(window, static_cast<int>(wParam), keyFlags);
            return win::TRUE;
        case win::WM_KEYUP:
            KeyUp(window, static_cast<int>(wParam), keyRepeat > 0 ? keyRepeat : 1, keyFlags);
            return win::TRUE;
        case win::WM_CHAR:
            KeyChar(window, static_cast<int>(wParam), keyFlags);
            return win::TRUE;
        case win::WM_ACTIVATEAPP:
            if (!wParam) HidePopupsOnDeactivation();  // another application became active
            return win::FALSE;
        default:
            return win::FALSE;
    }
}

}  // namespace

void* NewOwnNativeHandle() {
    // Windows of the Windows stand-in count up from 0x10000 in steps of 16; these start at 2^44.
    constexpr uintptr_t kFirst = uintptr_t{1} << 44, kStep = 16;
    static uintptr_t next = kFirst;
    const uintptr_t handle = next;
    next += kStep;
    return reinterpret_cast<void*>(handle);
}

void SendDestroyToBrowserLibrary(SkinWindow* window) {
    if (!window || !window->weqWindowProc) return;
    auto procedure = reinterpret_cast<BrowserWindowProc>(window->weqWindowProc);
    window->weqWindowProc = nullptr;
    procedure(window->ownNativeHandle, win::WM_DESTROY, 0, 0);
}

void AttachNativeWindow(SkinWindow* window) {
    auto hwnd = static_cast<win::HWND>(window ? window->nativeParent : nullptr);
    if (!hwnd || !win::IsWindow(hwnd)) return;
    win::RECT client{};
    if (win::GetClientRect(hwnd, &client)) TakeClientSize(window, client.right - client.left, client.bottom - client.top);
    SkinWindowsByNative()[hwnd] = window->handle;
    win::SetWindowInputHandler(hwnd, &OnNativeMessage, nullptr);
}

void DestroyNativeWindow(SkinWindow* window) {
    auto hwnd = static_cast<win::HWND>(window ? window->nativeParent : nullptr);
    if (!hwnd) return;
    window->nativeParent = nullptr;
    SkinWindowsByNative().erase(hwnd);
    win::SetWindowInputHandler(hwnd, nullptr, nullptr);
    win::DestroyWindow(hwnd);
}

void PresentNativeWindow(const ORV::ORVJSObject& handle) {
    SkinWindow* window = FindWindow(handle);
    auto hwnd = static_cast<win::HWND>(window ? window->nativeParent : nullptr);
    if (!hwnd || !window->surface || !win::IsWindow(hwnd)) return;
    cairo_surface_flush(window->surface);
    const unsigned char* data = cairo_image_surface_get_data(window->surface);
    const int width = cairo_image_surface_get_width(window->surface);
    const int height = cairo_image_surface_get_height(window->surface);
    if (!data || width <= 0 || height <= 0) return;
    win::PresentPixels(hwnd, reinterpret_cast<const uint32_t*>(data), width, height,
                       cairo_image_surface_get_stride(window->surface));
}

}  // namespace orvengine

namespace orvengine {

ORV::ORVJSObject NativeSkinWindow(void* hwnd) {
    SkinWindow* window = SkinWindowOf(static_cast<win::HWND>(hwnd));
    return window ? window->handle : ORV::ORVJSObject();
}

ORV::Rect NativeControlRect(void* hwnd, const char* name) {
    SkinWindow* window = SkinWindowOf(static_cast<win::HWND>(hwnd));
    SettleLayout(window);
    Control* control = window && name ? FindNamed(window->root, name) : nullptr;
    return control ? control->rect : ORV::Rect();
}

}  // namespace orvengine

namespace orvengine {

void WindowWork(SkinWindow* window) {
    const ORV::ORVJSObject handle = window->handle;
    SettleWindowLayout(window);
    if (!(window = FindWindow(handle))) return;
    RefreshUIStates(window);  // disabled states and mouse-state changes since the last input
    if (window->needDraw) {
        RenderWindow(window);
        PresentNativeWindow(window->handle);
    }
}

}  // namespace orvengine
