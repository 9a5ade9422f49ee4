/*
 * Keeps the list of live skin windows, which each window joins on construction and leaves first on
 * destruction, and finds a window by handle or by control.
 */
#include "Skin.h"

#include <cairo.h>

#include "Control.h"
#include "NativeWindow.h"

#include <algorithm>
#include <vector>

namespace orvengine {

namespace {
std::vector<SkinWindow*>& Windows() {
    // Never freed, so windows destroyed during process exit can still remove themselves.
    static auto* windows = new std::vector<SkinWindow*>;
    return *windows;
}
}  // namespace

SkinWindow::SkinWindow() : EngineObject(ObjectKind::Window), ownNativeHandle(NewOwnNativeHandle()) {
    attached = true;
    Windows().push_back(this);
}

SkinWindow::~SkinWindow() {
    auto& windows = Windows();
    windows.erase(std::remove(windows.begin(), windows.end(), this), windows.end());
    SendDestroyToBrowserLibrary(this);
    if (root) DestroyControl(root);
    if (surface) cairo_surface_destroy(surface);
}

std::vector<SkinWindow*> AllWindows() { return Windows(); }

SkinWindow* FindWindow(const ORV::ORVJSObject& handle) {
    return ObjectTable::Instance().Find<SkinWindow>(handle, ObjectKind::Window);
}

// Climbs the parents to the nearest control with a window set; null when there is none.
SkinWindow* WindowOf(const Control* control) {
    while (control && !control->window && control->parent) control = control->parent;
    return control ? control->window : nullptr;
}

}  // namespace orvengine
