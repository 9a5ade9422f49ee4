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

}  // namespace orvengine
