/*
 * Looks at an X display through Xlib and drives it by running xdotool, so a caller can find
 * windows, check their stacking, focus and position, read pixels, and send clicks and keys.
 * Queries share the one connection opened in the constructor; without a connection they return an
 * empty, zero or false result. Lookups by title walk the window tree from the root, and the
 * waiting calls repeat that lookup through WaitUntil. Pictures are read from the root window, so
 * they show what is on screen, including anything that covers a window. Input goes through a
 * separate xdotool process and does not use the connection.
 */
#include "XScreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cairo.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>
#include <cstring>
#include <functional>

extern char** environ;

namespace desktop {

namespace {

// Prefers the UTF-8 _NET_WM_NAME and falls back to the older WM_NAME, which XFetchName reads, when
// the first is absent or has another type. A window with neither gives an empty string.
std::string TitleOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length 1024 counts 32-bit units, so at most 4096 bytes of title are read.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success && data && type == utf8) {
        title.assign(reinterpret_cast<char*>(data), count);
    } else {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    // Xlib can hand back data even when the type did not match, so it is released on both paths.
    if (data) XFree(data);
    return title;
}

// IsViewable requires every ancestor to be mapped too, so a mapped window inside an unmapped
// parent does not count as shown.
bool IsShown(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Depth first over the tree below window; the first window for which found holds.
Window Search(Display* display, Window window, const std::function<bool(Window)>& found) {
    if (found(window)) return window;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A failed query ends this branch only; the caller's loop goes on with the next sibling.
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    Window result = 0;
    // The loop stops at the first non-zero result, so a predicate that always returns false makes
    // the search visit the whole tree.
    for (unsigned int i = 0; i < count && !result; ++i) result = Search(display, children[i], found);
    if (children) XFree(children);
    return result;
}

// Runs a program found through PATH and blocks until it ends; true needs a normal exit with code
// 0. The arguments are taken by value because argv needs mutable pointers, which stay valid while
// this copy lives.
bool Spawn(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // The argument array must end with a null pointer.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so the wait is repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// A null name makes Xlib use the DISPLAY environment variable. If opening fails, m_display stays
// null, which is why the methods test it.
XScreen::XScreen() : m_display(XOpenDisplay(nullptr)) {}

XScreen::~XScreen() {
    if (m_display) XCloseDisplay(m_display);
}

ScreenRect XScreen::Root() const {
    if (!m_display) return {};
    const int screen = DefaultScreen(m_display);
    return {0, 0, DisplayWidth(m_display, screen), DisplayHeight(m_display, screen)};
}

// The title must match exactly and the window must be viewable. Returns 0 when there is none.
unsigned long XScreen::FindWindow(const std::string& title) const {
    if (!m_display) return 0;
    return Search(m_display, DefaultRootWindow(m_display),
                  [&](Window w) { return TitleOf(m_display, w) == title && IsShown(m_display, w); });
}

unsigned long XScreen::WaitForWindow(const std::string& title, Milliseconds limit) const {
    unsigned long window = 0;
    // The lambda stores each lookup's result in window, so the value returned is that of the last
    // attempt, and 0 if none succeeded.
    WaitUntil([&] { return (window = FindWindow(title)) != 0; }, limit);
    return window;
}

std::vector<unsigned long> XScreen::FindWindows(const std::string& title) const {
    std::vector<unsigned long> found;
    if (!m_display) return found;
    Search(m_display, DefaultRootWindow(m_display), [&](Window w) {
        if (TitleOf(m_display, w) == title && IsShown(m_display, w)) found.push_back(w);
        // Never reporting a match keeps Search going, so every matching window is collected.
        return false;
    });
    return found;
}

unsigned long XScreen::TransientFor(unsigned long window) const {
    Window owner = 0;
    return m_display && XGetTransientForHint(m_display, window, &owner) ? owner : 0;
}

namespace {

// The child of the root that holds the window: the window itself, or its frame.
Window TopLevel(Display* display, Window window) {
    for (;;) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == root || parent == 0) return window;
        window = parent;
    }
}

}  // namespace

// Compares the positions of both top-level ancestors among the root's children. With children {A,
// B, C}, C at index 2 is above A at index 0. Two windows under the same top-level ancestor get
// equal indexes, so the result is false, as it is when either is not found.
bool XScreen::IsAbove(unsigned long upper, unsigned long lower) const {
    if (!m_display) return false;
    const Window top = TopLevel(m_display, upper), bottom = TopLevel(m_display, lower);
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) return false;
    int topAt = -1, bottomAt = -1;  // the root's children go from the bottom up
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == top) topAt = static_cast<int>(i);
        if (children[i] == bottom) bottomAt = static_cast<int>(i);
    }
    if (children) XFree(children);
    return topAt >= 0 && bottomAt >= 0 && topAt > bottomAt;
}

bool XScreen::WaitUntilGone(const std::string& title, Milliseconds limit) const {
    return WaitUntil([&] { return FindWindow(title) == 0; }, limit);
}

std::optional<ScreenRect> XScreen::Rect(unsigned long window) const {
    XWindowAttributes attributes{};
    if (!m_display || !XGetWindowAttributes(m_display, window, &attributes)) return std::nullopt;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be a frame, so the window's
    // own origin is translated to root coordinates instead.
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return ScreenRect{x, y, attributes.width, attributes.height};
}

// Focus often sits on a descendant of the window asked about, so this climbs from the focused
// window towards the root and accepts any ancestor that matches.
bool XScreen::HasFocus(unsigned long window) const {
    if (!m_display || !window) return false;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    // None and PointerRoot are special values, not windows, and must not be passed to XQueryTree.
    if (focus == None || focus == PointerRoot) return false;
    for (Window at = focus; at;) {
        if (at == window) return true;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, at, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        at = parent == root ? 0 : parent;
    }
    return false;
}

void XScreen::DropFocus() const {
    if (!m_display) return;
    XSetInputFocus(m_display, None, RevertToNone, CurrentTime);
    // Xlib buffers requests; XSync sends them and waits until the server has processed them, so
    // the focus is already dropped on return.
    XSync(m_display, False);
}

uint32_t XScreen::Pixel(int x, int y) const {
    if (!m_display) return 0;
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    // The mask clears the top byte, which may hold padding: 0xFF336699 becomes 0x00336699.
    const auto pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0x00FFFFFF;
    XDestroyImage(image);
    return pixel;
}

GreyPicture XScreen::Picture(unsigned long window) const {
    const std::optional<ScreenRect> rect = Rect(window);
    return rect ? Picture(*rect) : GreyPicture{};
}

GreyPicture XScreen::Picture(const ScreenRect& rect) const {
    // XGetImage raises an X error for an area that leaves the root window, and Xlib's default
    // handler for that ends the process, so such rectangles give an empty picture first.
    if (!m_display || !rect.Inside(Root()) || rect.width <= 0 || rect.height <= 0) return {};
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), rect.x, rect.y,
                              static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height), AllPlanes, ZPixmap);
    if (!image) return {};
    GreyPicture picture{rect.width, rect.height, {}};
    picture.grey.reserve(static_cast<size_t>(rect.width) * rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            const auto pixel = static_cast<uint32_t>(XGetPixel(image, x, y));
            // Weighs red, green and blue by perceived brightness, on a scale of 0 to 255: pure red
            // 0xFF0000 gives 0.299 * 255, about 76.2. Values are stored row by row, so (x, y) is
            // at y * width + x.
            picture.grey.push_back(0.299f * ((pixel >> 16) & 0xFF) + 0.587f * ((pixel >> 8) & 0xFF) + 0.114f * (pixel & 0xFF));
        }
    }
    XDestroyImage(image);
    return picture;
}

bool XScreen::SavePng(const std::string& path) const {
    if (!m_display) return false;
    const ScreenRect root = Root();
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), 0, 0, static_cast<unsigned>(root.width),
                              static_cast<unsigned>(root.height), AllPlanes, ZPixmap);
    if (!image) return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, root.width, root.height);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < root.height; ++y) {
        // The stride is in bytes and may include padding, so the row offset is applied before the
        // cast to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < root.width; ++x) row[x] = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0x00FFFFFF;
    }
    // Cairo must be told that the pixels were changed directly, behind its drawing calls.
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    XDestroyImage(image);
    return written;
}

// Passes each argument separately with no shell in between, so spaces and quotes in typed text
// need no escaping.
bool Xdotool(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return Spawn(command);
}

bool ClickAt(int x, int y) {
    // One command, so the press comes after the move (--sync would wait for a move that a
    // pointer already there never makes).
    return Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

// The delay is 15 milliseconds between keystrokes.
bool TypeText(const std::string& text) { return Xdotool({"type", "--delay", "15", text}); }

// Takes a key in xdotool's own notation, such as "Return" or "ctrl+a".
bool PressKey(const std::string& key) { return Xdotool({"key", key}); }

}  // namespace desktop
