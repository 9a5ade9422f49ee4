#include "Build.h"

#include "Area.h"
#include "Control.h"
#include "PlugIns.h"
#include "PlugInObjects.h"
#include "Recycled.h"
#include "ScrollBars.h"
#include "Template.h"

namespace orvengine {

Control* CreateControlOfType(const std::string& typeName, const std::string& name, Control* parent,
                             SkinWindow* window, std::string* error, const ControlTemplate* given) {
    const ControlType* type = FindType(typeName);
    if (!type || !type->factory) {
        if (error) *error = "no plug-in registers the control type \"" + typeName + "\"";
        return nullptr;
    }
    IORVCtrlPlugIn* object = MakeFactoryObject(type->factory);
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
    auto it = area->Events().find("finishCreate");
    if (it != area->Events().end() && control->CallScript(it->second, {CORVValue(areaHandle)})) bound = true;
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
