#include "Popups.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Build.h"
#include "Resize.h"
#include "Control.h"
#include "Events.h"
#include "Input.h"
#include "Layout.h"
#include "NativeWindow.h"
#include "Render.h"
#include "Skin.h"
#include "orvengine/Inspect.h"
#include "win/Automation.h"
#include "win/Window.h"

namespace orvengine {

namespace {

constexpr const char* kPopupType = "ORVPopupList";

// A popup is shown while its control is visible: hiding it hides the control, so the control's
// IsVisible() tells whether it is shown.
struct Popup {
    std::string name;
    int id = 0;
    ORV::ORVJSObject window;
    ORV::ORVJSObject control;
    unsigned long long order = 0;  // when it was last shown: the last is on top
    ORV::ORVJSObject opener;       // whom it was handed out for last (HandOutPopupFor); null: none
};

std::vector<Popup>& Popups() {
    static auto* popups = new std::vector<Popup>;
    return *popups;
}

Popup* Find(const std::string& name, int id) {
    auto& popups = Popups();
    std::erase_if(popups, [](const Popup& p) { return !FindWindow(p.window) || !FindControl(p.control); });
    for (Popup& popup : popups)
        if (popup.name == name && popup.id == id) return &popup;
    return nullptr;
}

bool IsShown(const Popup& popup) {
    const Control* control = FindControl(popup.control);
    return control && control->visible;
}

// The popup's own native window follows its shown state.
void FollowShownState(const Popup& popup) {
    SkinWindow* window = FindWindow(popup.window);
    auto hwnd = static_cast<win::HWND>(window ? window->nativeParent : nullptr);
    if (!hwnd) return;
    const bool shown = IsShown(popup);
    if (shown != (win::IsWindowVisible(hwnd) != win::FALSE)) win::ShowWindow(hwnd, shown ? win::SW_SHOWNOACTIVATE : win::SW_HIDE);
}

// A focus inside the popup goes with it (the events of hiding a control).
void Hide(const ORV::ORVJSObject& control) {
    ORV::CCtrlBase(control).SetVisible(false);
    for (const Popup& popup : Popups())
        if (popup.control == control) FollowShownState(popup);
}

void HideShownPopups() {
    Find("", 0);  // forget popups that are gone
    // Hiding runs focus handlers, which may hand out further popups: the list may change.
    std::vector<ORV::ORVJSObject> shown;
    for (const Popup& popup : Popups())
        if (IsShown(popup)) shown.push_back(popup.control);
    for (const ORV::ORVJSObject& control : shown) Hide(control);
}

// Popups are windows of their own on the display when the application shows its skin windows
// there (in native windows of the Windows stand-in); otherwise they are drawn offscreen only.
bool PopupsOnDisplay() {
    for (const SkinWindow* window : AllWindows())
        if (!window->isPopup && window->nativeParent) return win::automation::UsesDisplay();
    return false;
}

// The rectangle moved into the screen's work area (and cut to its size), so the whole popup shows.
void KeepInWorkArea(int& x, int& y, int& width, int& height) {
    win::RECT area{};
    if (!win::SystemParametersInfoW(win::SPI_GETWORKAREA, 0, &area, 0)) return;
    width = std::min(width, std::max(0, area.right - area.left));
    height = std::min(height, std::max(0, area.bottom - area.top));
    x = static_cast<int>(std::clamp<int64_t>(x, area.left, int64_t(area.right) - width));
    y = static_cast<int>(std::clamp<int64_t>(y, area.top, int64_t(area.bottom) - height));
}

// The popup's borderless top-level window: above every window, never the active one, so the
// owner keeps the keyboard focus. Its input reaches the popup as a skin window's does.
win::HWND MakeNativeWindow(SkinWindow* window, const std::string& name, int x, int y, int width, int height) {
    std::u16string title;  // the popup's name: no border shows it, tools find the window by it
    for (unsigned char c : name) title += c < 0x80 ? char16_t(c) : u'?';
    const win::HWND hwnd = win::CreateWindowExW(win::WS_EX_TOPMOST | win::WS_EX_TOOLWINDOW | win::WS_EX_NOACTIVATE,
                                                u"ORVPopup", title.c_str(), win::WS_POPUP, x, y, width, height, nullptr,
                                                nullptr, nullptr, nullptr);
    if (!hwnd) return nullptr;
    window->nativeParent = hwnd;
    AttachNativeWindow(window);
    return hwnd;
}

// Shows the popup's window on the display at its place, with its picture drawn first.
void ShowOnDisplay(SkinWindow* window, const std::string& name, int x, int y, int width, int height) {
    KeepInWorkArea(x, y, width, height);
    auto hwnd = static_cast<win::HWND>(window->nativeParent);
    if (!hwnd && !(hwnd = MakeNativeWindow(window, name, x, y, width, height))) return;
    win::MoveWindow(hwnd, x, y, width, height, win::TRUE);
    window->width = width;
    window->height = height;
    window->needLayout = window->needDraw = true;
    const ORV::ORVJSObject handle = window->handle;
    WindowWork(window);
    if (!FindWindow(handle)) return;
    win::ShowWindow(hwnd, win::SW_SHOWNOACTIVATE);
    PresentNativeWindow(handle);  // a picture given to a window not yet on the screen is not shown
}

// The popup control of (name, id) made, built, completed and hidden, in a window of its own.
Control* MakePopup(const std::string& name, int id, const ORV::ORVJSObject& opener) {
    auto* window = new SkinWindow;
    window->isPopup = true;
    window->formName = name;
    const ORV::ORVJSObject windowHandle = window->handle;
    Control* control = CreateControlOfType(kPopupType, name, nullptr, window, nullptr);
    if (!control) {
        delete window;
        return nullptr;
    }
    window->root = control;
    control->visible = false;  // until it is shown
    const ORV::ORVJSObject self = control->handle;
    LayoutWindow(window);
    CompleteTree(control);
    if (Control* alive = FindControl(self)) SendInitialResize(alive);
    if (!FindWindow(windowHandle) || !FindControl(self)) return nullptr;
    Popups().push_back(Popup{name, id, windowHandle, self, 0, opener});
    return FindControl(self);
}

// (name, id) is free at once; the popup goes as a shown popup goes with its opener (hidden, its
// focus with it) and its window after it, once the engine's dispatch has returned.
void Retire(const Popup& popup) {
    const ORV::ORVJSObject control = popup.control, window = popup.window;
    std::erase_if(Popups(), [&](const Popup& p) { return p.control == control; });
    if (FindControl(control)) ORV::CCtrlBase(control).SetVisible(false);
    DestroyWindowSoon(FindWindow(window));
}

// The popup handed out again: the subscriptions of whoever it was handed out for before go.
Control* HandOutAgain(Popup& popup, const ORV::ORVJSObject& opener) {
    popup.opener = opener;
    Control* control = FindControl(popup.control);
    DropSubscriptions(control);
    return control;
}

}  // namespace

Control* HandOutPopup(const std::string& name, int id) {
    if (Popup* popup = Find(name, id)) return HandOutAgain(*popup, ORV::ORVJSObject());
    return MakePopup(name, id, ORV::ORVJSObject());
}

Control* HandOutPopupFor(const std::string& name, int id, const ORV::ORVJSObject& opener) {
    if (opener.IsNull()) return HandOutPopup(name, id);
    if (Popup* popup = Find(name, id); popup && popup->opener == opener) return HandOutAgain(*popup, opener);
    // Another opener's popup goes. Hiding it runs focus handlers, which may hand out (name, id)
    // once more: that one goes too.
    for (int pass = 0; pass < 2; ++pass)
        if (Popup* former = Find(name, id)) Retire(*former);
    return MakePopup(name, id, opener);
}

void ShowPopup(Control* control, const std::string& name, int id, int x, int y, int width, int height) {
    Popup* popup = Find(name, id);
    if (!popup || !control || popup->control != control->handle) return;
    SkinWindow* window = FindWindow(popup->window);
    static unsigned long long lastOrder = 0;
    popup->order = ++lastOrder;
    control->visible = true;
    window->screenX = x;
    window->screenY = y;
    window->width = std::max(0, width);
    window->height = std::max(0, height);
    window->needLayout = window->needDraw = true;
    LayoutWindow(window);
    if (window->nativeParent || PopupsOnDisplay()) ShowOnDisplay(window, name, x, y, window->width, window->height);
}

void HidePopup(const std::string& name, int id) {
    if (Popup* popup = Find(name, id)) Hide(popup->control);
}

void HidePopupsOpenedBy(const ORV::ORVJSObject& opener) {
    // Hiding runs focus handlers, which may change the list: the popups are gathered first.
    std::vector<ORV::ORVJSObject> opened;
    for (const Popup& popup : Popups()) {
        const Control* control = FindControl(popup.control);
        if (!control || !control->visible) continue;
        for (const Subscription& subscription : control->subscriptions)
            if (subscription.target == opener) {
                opened.push_back(popup.control);
                break;
            }
    }
    for (const ORV::ORVJSObject& control : opened)
        if (FindControl(control)) Hide(control);
}

void HidePopupsOnPress(SkinWindow* window) {
    if (!window || window->isPopup) return;
    HideShownPopups();
}

void HidePopupsOnDeactivation() { HideShownPopups(); }

void FollowPopupWindows() {
    Find("", 0);
    for (const Popup& popup : Popups()) FollowShownState(popup);
}

SkinWindow* PopupAtScreen(int x, int y) {
    Find("", 0);
    const Popup* top = nullptr;
    for (const Popup& popup : Popups()) {
        SkinWindow* window = FindWindow(popup.window);
        if (IsShown(popup) && window && ScreenRect(window).PtInRect(x, y) && (!top || popup.order > top->order))
            top = &popup;
    }
    return top ? FindWindow(top->window) : nullptr;
}

ORV::Rect ScreenRect(const SkinWindow* window) {
    if (!window) return ORV::Rect();
    int left = window->screenX, top = window->screenY;
    if (window->nativeParent) {
        win::RECT place{};
        if (win::GetWindowRect(static_cast<win::HWND>(window->nativeParent), &place)) {
            left = place.left;
            top = place.top;
        }
    }
    ORV::Rect place;
    place.SetRect(left, top, window->width, window->height);  // the far edges clamped to 32 bits
    return place;
}

bool IsShownPopup(const SkinWindow* window) {
    if (!window || !window->isPopup) return false;
    for (const Popup& popup : Popups())
        if (popup.window == window->handle) return IsShown(popup);
    return false;
}

}  // namespace orvengine

// ---- inspection ----

namespace orvengine {

namespace {

constexpr int64_t kMaxScreenSide = 16384;  // the largest screen snapshot, in pixels a side

}  // namespace

void SetScreenOrigin(const ORV::ORVJSObject& handle, int x, int y) {
    if (SkinWindow* window = FindWindow(handle)) {
        window->screenX = x;
        window->screenY = y;
    }
}

PopupInfo PopupOf(const char* name, int id) {
    PopupInfo info;
    if (Popup* popup = Find(name ? name : "", id)) {
        info.window = popup->window;
        info.control = popup->control;
        info.shown = IsShown(*popup);
        info.screenRect = ScreenRect(FindWindow(popup->window));
    }
    return info;
}

int WindowShowCommand(const ORV::ORVJSObject& handle) {
    SkinWindow* window = FindWindow(handle);
    return window ? window->showCommand : -1;
}

bool WriteScreenSnapshot(const char* path) {
    if (!path) return false;
    std::vector<SkinWindow*> windows;
    for (SkinWindow* window : AllWindows())
        if (!window->isPopup) windows.push_back(window);
    std::vector<Popup> shown;
    for (const Popup& popup : Popups())
        if (IsShown(popup) && FindWindow(popup.window)) shown.push_back(popup);
    std::sort(shown.begin(), shown.end(), [](const Popup& a, const Popup& b) { return a.order < b.order; });
    for (const Popup& popup : shown) windows.push_back(FindWindow(popup.window));
    ORV::Rect extent;
    for (SkinWindow* window : windows) {
        const ORV::Rect r = ScreenRect(window);
        extent = ORV::Rect(std::min(extent.left, r.left), std::min(extent.top, r.top), std::max(extent.right, r.right),
                           std::max(extent.bottom, r.bottom));
    }
    // In 64 bits: the windows may lie further apart than 32 bits reach.
    const int width = static_cast<int>(std::clamp<int64_t>(int64_t(extent.right) - extent.left, 1, kMaxScreenSide));
    const int height = static_cast<int>(std::clamp<int64_t>(int64_t(extent.bottom) - extent.top, 1, kMaxScreenSide));
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(screen);
    for (SkinWindow* window : windows) {
        if (!window->surface || window->needDraw) RenderWindow(window);
        if (!window->surface) continue;
        const ORV::Rect r = ScreenRect(window);
        cairo_set_source_surface(cr, window->surface, double(int64_t(r.left) - extent.left),
                                 double(int64_t(r.top) - extent.top));
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(screen, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(screen);
    return written;
}

}  // namespace orvengine
