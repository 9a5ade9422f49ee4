/*
 * Ties a window's lifetime to its root control and drawing surface, and finds windows by handle or
 * control.
 */
#include "Skin.h"

#include <cairo.h>

#include "Control.h"

namespace orvengine {

SkinWindow::SkinWindow() : EngineObject(ObjectKind::Window) { attached = true; }

SkinWindow::~SkinWindow() {
    if (root) DestroyControl(root);
    if (surface) cairo_surface_destroy(surface);
}

SkinWindow* FindWindow(const ORV::ORVJSObject& handle) {
    return ObjectTable::Instance().Find<SkinWindow>(handle, ObjectKind::Window);
}

// Climbs to the nearest control that has a window set; null if even the topmost has none.
SkinWindow* WindowOf(const Control* control) {
    while (control && !control->window && control->parent) control = control->parent;
    return control ? control->window : nullptr;
}

}  // namespace orvengine
