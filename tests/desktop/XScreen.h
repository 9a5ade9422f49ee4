#pragma once
// The X display of a test, seen as a user's tools see it: windows found by their titles (waiting
// with a time limit, never a fixed sleep), their rectangles as the X server has them, pictures of
// the whole screen, and real input through XTest (Debian's xdotool). Each object has its own
// connection: use one per thread.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

typedef struct _XDisplay Display;

namespace desktop {

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Inside(const ScreenRect& outer) const {
        return x >= outer.x && y >= outer.y && x + width <= outer.x + outer.width && y + height <= outer.y + outer.height;
    }
};

using Milliseconds = std::chrono::milliseconds;

// A picture in grey levels (0 black to 255 white), row by row.
struct GreyPicture {
    int width = 0;
    int height = 0;
    std::vector<float> grey;
    float At(int x, int y) const { return grey[static_cast<size_t>(y) * width + x]; }
};

class XScreen {
public:
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    bool IsOpen() const { return m_display != nullptr; }
    ScreenRect Root() const;

    // A window shown on the screen (mapped) whose title is title, searched in the whole tree;
    // 0 when none.
    unsigned long FindWindow(const std::string& title) const;
    // Waits until FindWindow finds one; 0 when the time ran out.
    unsigned long WaitForWindow(const std::string& title, Milliseconds limit = Milliseconds(20000)) const;
    // Every shown window with the title.
    std::vector<unsigned long> FindWindows(const std::string& title) const;
    // The window that the window is transient for (WM_TRANSIENT_FOR), 0 for none.
    unsigned long TransientFor(unsigned long window) const;
    // Whether upper is stacked above lower (their frames, where a window manager gave them one).
    bool IsAbove(unsigned long upper, unsigned long lower) const;
    // Waits until no shown window has the title.
    bool WaitUntilGone(const std::string& title, Milliseconds limit = Milliseconds(20000)) const;
    // The window's rectangle on the screen.
    std::optional<ScreenRect> Rect(unsigned long window) const;
    // Whether the keyboard focus is in the window: on it or on a window inside it (a toolkit
    // may keep the focus on an inner window of its own, as GTK does when a window manager hands
    // it the focus).
    bool HasFocus(unsigned long window) const;
    // Takes the keyboard focus from every window, as a click on an empty desktop would.
    void DropFocus() const;
    // The colour shown at a point of the screen, 0xRRGGBB.
    uint32_t Pixel(int x, int y) const;
    // What the screen shows in the window's rectangle, in grey levels; empty when the window
    // is gone or off the screen.
    GreyPicture Picture(unsigned long window) const;
    // What the screen shows in the rectangle, in grey levels; empty when it is off the screen.
    GreyPicture Picture(const ScreenRect& rect) const;
    // A picture of the whole screen as a PNG file.
    bool SavePng(const std::string& path) const;

private:
    Display* m_display = nullptr;
};

// Runs xdotool with the arguments (real input through XTest); true when it ended with 0.
bool Xdotool(const std::vector<std::string>& arguments);
// Clicks the left button at a point of the screen.
bool ClickAt(int x, int y);
// Types the text (ASCII) into the window that has the keyboard focus.
bool TypeText(const std::string& text);
// Presses and releases a key by its X name ("Return", "Escape").
bool PressKey(const std::string& key);

// Waits until the predicate holds; false when the time ran out first. Polls every 20 ms.
template <typename Predicate>
bool WaitUntil(Predicate predicate, Milliseconds limit = Milliseconds(20000)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!predicate()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        struct timespec pause{0, 20 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    return true;
}

}  // namespace desktop
