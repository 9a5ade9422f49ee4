#pragma once
// Building controls: a control of a registered type, made by its plug-in's factory and built
// from its template, and the completion of a tree of controls.
#include <string>

namespace orvengine {

struct Control;
struct ControlTemplate;
struct SkinWindow;

// A new control of the registered type under parent (null: a root in window), built from the
// type's template or from tmpl when one is given. Null, with the reason in error, for a type no
// plug-in registers.
Control* CreateControlOfType(const std::string& type, const std::string& name, Control* parent, SkinWindow* window,
                             std::string* error, const ControlTemplate* tmpl = nullptr);

// Completes the control and its subtree, parents before children: for each control not yet
// complete, the "finishCreate" events of its areas (tree order), then its OnFinishCreate.
void CompleteTree(Control* control);

struct LayoutChanges;
// Sends "resize" to every area a layout pass moved or resized, then calls the ReSize operation of
// every control it moved or resized.
void SendResizeEvents(const LayoutChanges& changes);
// Sends "resize" to every area of the control's subtree (its first size, after completion).
void SendInitialResize(Control* control);
// Lays out and draws what changed in a window (the per-message work for one window).
void WindowWork(SkinWindow* window);

}  // namespace orvengine
