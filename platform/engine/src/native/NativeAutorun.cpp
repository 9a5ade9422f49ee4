// A scripted run for machines without a user: when ORV_AUTORUN_SNAPSHOT names a PNG file, the
// engine waits until a skin window's native window has been shown for ORV_AUTORUN_DELAY_MS
// (default 2000) with a frame of its client's size, writes the picture last presented in it to
// the file, and then clicks the control that ORV_AUTORUN_CLICK names (if any) through the
// Windows stand-in's input queue, as a user would. It happens once per process. The settings
// belong to the stand-in (scripts/run uses them); the system's code never reads them.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NativeWindow.h"
#include "Report.h"
#include "Skin.h"
#include "orvengine/InspectNative.h"
#include "win/Automation.h"
#include "win/Window.h"

namespace orvengine {

namespace {

using Clock = std::chrono::steady_clock;

struct AutorunSettings {
    std::string snapshot;  // the PNG to write
    std::string click;     // the control to click afterwards
    int delayMs = 2000;
};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The settings, read once; null when no snapshot is asked for.
const AutorunSettings* Settings() {
    static const AutorunSettings settings = [] {
        AutorunSettings read;
        read.snapshot = Variable("ORV_AUTORUN_SNAPSHOT");
        read.click = Variable("ORV_AUTORUN_CLICK");
        const std::string delay = Variable("ORV_AUTORUN_DELAY_MS");
        if (!delay.empty()) read.delayMs = std::max(0, std::atoi(delay.c_str()));
        return read;
    }();
    return settings.snapshot.empty() ? nullptr : &settings;
}

bool WritePng(const win::automation::Frame& frame, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frame.width, frame.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < frame.height; ++row)
        std::memcpy(data + static_cast<size_t>(row) * stride, frame.pixels.data() + static_cast<size_t>(row) * frame.width,
                    static_cast<size_t>(frame.width) * 4);
    cairo_surface_mark_dirty(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

// A native window that is shown (normal or maximised) with a frame of its client's size.
bool ShowsFullFrame(win::HWND hwnd, win::automation::Frame* frame) {
    using win::automation::ShowState;
    const ShowState state = win::automation::GetShowState(hwnd);
    if (state != ShowState::Normal && state != ShowState::Maximized) return false;
    win::RECT client{};
    if (!win::GetClientRect(hwnd, &client)) return false;
    *frame = win::automation::LastFrame(hwnd);
    return frame->presentCount > 0 && frame->width == client.right - client.left &&
           frame->height == client.bottom - client.top &&
           frame->pixels.size() == static_cast<size_t>(frame->width) * frame->height;
}

void Finish(const AutorunSettings& settings, win::HWND hwnd, const win::automation::Frame& frame) {
    if (WritePng(frame, settings.snapshot))
        std::fprintf(stderr, "orvengine: autorun: wrote the window's picture (%d x %d) to %s\n", frame.width,
                     frame.height, settings.snapshot.c_str());
    else
        ReportError("autorun: cannot write " + settings.snapshot);
    if (settings.click.empty()) return;
    const ORV::Rect rect = NativeControlRect(hwnd, settings.click.c_str());
    if (rect.IsEmpty()) {
        ReportError("autorun: the window has no control \"" + settings.click + "\" to click");
        return;
    }
    win::automation::InjectClick(hwnd, rect.GetCenterX(), rect.GetCenterY());
}

}  // namespace

void RunNativeAutorun() {
    const AutorunSettings* settings = Settings();
    if (!settings) return;
    static bool done = false;
    static bool shown = false;
    static Clock::time_point shownAt;
    if (done) return;
    for (SkinWindow* window : AllWindows()) {
        auto hwnd = static_cast<win::HWND>(window->isPopup ? nullptr : window->nativeParent);
        win::automation::Frame frame;
        if (!hwnd || !ShowsFullFrame(hwnd, &frame)) continue;
        if (!shown) {
            shown = true;
            shownAt = Clock::now();
        }
        if (Clock::now() - shownAt < std::chrono::milliseconds(settings->delayMs)) return;
        done = true;
        Finish(*settings, hwnd, frame);
        return;
    }
}

}  // namespace orvengine
