#include "Resize.h"

#include <vector>

#include "Area.h"
#include "Control.h"
#include "Layout.h"

namespace orvengine {

namespace {

void SendResize(Area* area) {
    auto it = area->Events().find("resize");
    if (it != area->Events().end() && area->owner) area->owner->CallScript(it->second, {CORVValue(area->handle)});
}

// The areas that handle "resize" (a template sets an area's events once; they never change).
void CollectAreas(Area* area, std::vector<ORV::ORVJSObject>& out) {
    if (area->Events().count("resize")) out.push_back(area->handle);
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

}  // namespace orvengine
