/*
 * Gives a control's scrolling areas their bar controls. CreateAreaScrollBars first gathers the
 * handles of the areas that need bars, then has MakeBar build a vertical bar, a horizontal one or
 * both for each. Building a bar runs its scripts, which may destroy the control or the area, so
 * the loop carries handles and looks both up again between bars.
 */
#include "ScrollBars.h"

#include <string>
#include <vector>

#include "Area.h"
#include "Build.h"
#include "Control.h"
#include "PlugIns.h"

namespace orvengine {

namespace {

constexpr const char* kVerBarType = "ORVScrollBar";
constexpr const char* kHorBarType = "ORVHScrollBar";

void MakeBar(Control* control, Area* area, bool vertical) {
    const char* type = vertical ? kVerBarType : kHorBarType;
    if (!FindType(type)) return;  // no registered type, no bar
    std::string name = area->name.str() + (vertical ? "_VScrollBar" : "_HScrollBar");
    Control* bar = CreateControlOfType(type, name, control, control->window, nullptr);
    if (!bar) return;
    bar->barOfArea = area->handle;
    bar->barVertical = vertical;
    (vertical ? area->OwnExtras().verBar : area->OwnExtras().horBar) = bar->handle;
    const ORV::ORVJSObject barHandle = bar->handle, owner = control->handle, areaHandle = area->handle;
    bar->CallScript("SetOwnerCtrl", {CORVValue(owner)});
    // Each script call may destroy the bar, so its handle is looked up again before the next call.
    if ((bar = FindControl(barHandle))) bar->CallScript("SetOwnerArea", {CORVValue(areaHandle)});
    if ((bar = FindControl(barHandle))) bar->CallScript("SetInsideCtrl", {CORVValue(true)});
}

void CollectScrollAreas(Area* area, std::vector<ORV::ORVJSObject>& out) {
    if (area->templateArea) return;
    // An area that has either bar already is skipped, so a repeated call does not make a second
    // set.
    if (area->useScrollBar && !area->Extras().verBar.GetId() && !area->Extras().horBar.GetId()) out.push_back(area->handle);
    for (Area* child : area->children) CollectScrollAreas(child, out);
}

}  // namespace

void CreateAreaScrollBars(Control* control) {
    if (!control || control->barOfArea.GetId()) return;  // a bar gets no bars of its own
    std::vector<ORV::ORVJSObject> areas;
    for (Area* area : control->areas) CollectScrollAreas(area, areas);
    const ORV::ORVJSObject self = control->handle;
    for (const ORV::ORVJSObject& handle : areas) {
        Area* area = FindArea(handle);
        if (!(control = FindControl(self)) || !area) return;
        const std::string& type = area->settings->scrollBarType;
        // Both tests exclude, so a type that is neither name, such as an empty one, gets both
        // bars.
        if (type != "horizontal") MakeBar(control, area, true);
        if (!(control = FindControl(self)) || !(area = FindArea(handle))) return;
        if (type != "vertical") MakeBar(control, area, false);
    }
}

}  // namespace orvengine
