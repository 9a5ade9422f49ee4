#include "Build.h"

#include "Area.h"
#include "Control.h"
#include "Events.h"
#include "Input.h"
#include "Layout.h"
#include "Pending.h"
#include "NativeWindow.h"
#include "Render.h"
#include "PlugIns.h"
#include "Recycled.h"
#include "Scrolling.h"
#include "Skin.h"
#include "Template.h"

namespace orvengine {

Control* CreateControlOfType(const std::string& typeName, const std::string& name, Control* parent,
                             SkinWindow* window, std::string* error, const ControlTemplate* given) {
    const ControlType* type = FindType(typeName);
    if (!type || !type->factory) {
        if (error) *error = "no plug-in registers the control type \"" + typeName + "\"";
        return nullptr;
    }
    IORVCtrlPlugIn* object = type->factory();
    RetainFactoryObject(object);
    Control* control = CreateControl(object, typeName, name, parent, type->scripts);
    control->window = parent ? parent->window : window;
    const ORV::ORVJSObject self = control->handle;
    if (const ControlTemplate* tmpl = given ? given : TemplateOf(*type)) BuildFromTemplate(control, *tmpl);
    if ((control = FindControl(self))) CreateAreaScrollBars(control);
    return FindControl(self);
}

namespace {

// Sends "finishCreate" to the area and the areas below it, in tree order; bound becomes true
// when one of them runs a script function of the class. (No function runs before the first
// such area is reached, so the tree is walked once: bound is what a walk before sending would
// have found.)
void SendFinishCreate(Control* control, Area* area, bool& bound) {
    const ORV::ORVJSObject self = control->handle;
    const ORV::ORVJSObject areaHandle = area->handle;
    auto it = area->events.find("finishCreate");
    if (it != area->events.end() && control->CallScript(it->second, {CORVValue(areaHandle)})) bound = true;
    // The function may have deleted the control, or the area.
    if (!FindControl(self) || !(area = FindArea(areaHandle)) || area->children.empty()) return;
    Recycled<ORV::ORVJSObject> children;  // and may change the tree as it goes on
    for (const Area* child : area->children) children->push_back(child->handle);
    for (const ORV::ORVJSObject& child : *children)
        if (Area* alive = FindArea(child)) SendFinishCreate(control, alive, bound);
}

}  // namespace

void CompleteTree(Control* control) {
    ORV::ORVJSObject self = control->handle;
    if (!control->finished) {
        control->finished = true;
        // A template that binds "finishCreate" completes through its own function; the
        // operation is called only for a control that binds none.
        bool bound = false;
        Recycled<ORV::ORVJSObject> areas;
        for (const Area* area : control->areas) areas->push_back(area->handle);
        for (const ORV::ORVJSObject& handle : *areas) {
            if (!FindControl(self)) return;
            if (Area* area = FindArea(handle)) SendFinishCreate(control, area, bound);
        }
        if (!FindControl(self)) return;
        if (!bound) control->WithPlugIn([](IORVCtrlPlugIn* object) { object->OnFinishCreate(); });
    }
    if (!FindControl(self) || control->children.empty()) return;
    Recycled<ORV::ORVJSObject> children;
    for (const Control* child : control->children) children->push_back(child->handle);
    for (const ORV::ORVJSObject& child : *children)
        if (Control* c = FindControl(child)) CompleteTree(c);
}

}  // namespace orvengine

namespace orvengine {

namespace {

void SendResize(Area* area) {
    auto it = area->events.find("resize");
    if (it != area->events.end() && area->owner) area->owner->CallScript(it->second, {CORVValue(area->handle)});
}

// The areas that handle "resize" (a template sets an area's events once; they never change).
void CollectAreas(Area* area, std::vector<ORV::ORVJSObject>& out) {
    if (area->events.count("resize")) out.push_back(area->handle);
    for (Area* child : area->children) CollectAreas(child, out);
}

void CollectTree(Control* control, std::vector<ORV::ORVJSObject>& out) {
    for (Area* area : control->areas) CollectAreas(area, out);
    for (Control* child : control->children) CollectTree(child, out);
}

}  // namespace

void SendResizeEvents(const LayoutChanges& changes) {
    for (const ORV::ORVJSObject& handle : changes.areas)
        if (Area* area = FindArea(handle)) SendResize(area);
    // Then every control whose rectangle changed hears it through its ReSize operation, parents
    // first; a control whose operation is under way already is not called again.
    for (const ORV::ORVJSObject& handle : changes.controls) {
        Control* control = FindControl(handle);
        if (!control || control->inResizeOperation) continue;
        control->inResizeOperation = true;
        control->WithPlugIn([](IORVCtrlPlugIn* object) { object->ReSize(false); });
        if (Control* alive = FindControl(handle)) alive->inResizeOperation = false;
    }
}

void SendInitialResize(Control* control) {
    std::vector<ORV::ORVJSObject> areas;
    CollectTree(control, areas);
    for (const ORV::ORVJSObject& handle : areas)
        if (Area* area = FindArea(handle)) SendResize(area);
}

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
