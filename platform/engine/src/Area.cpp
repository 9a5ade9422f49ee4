/*
 * Keeps an area's parent pointer, its place in a list and its attached flag in step as it joins or
 * leaves the tree of its control.
 */
#include "Area.h"

#include <algorithm>

#include "Control.h"

namespace orvengine {

Area::Area(Control* o, std::string n) : EngineObject(ObjectKind::Area), owner(o), name(std::move(n)) {}

Area::~Area() {
    for (Area* child : children) delete child;
}

void Area::AddChild(Area* child) {
    if (!child || child == this) return;
    if (child->parent) child->parent->DetachChild(child);
    child->parent = this;
    child->attached = true;
    children.push_back(child);
}

void Area::DetachChild(Area* child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return;
    children.erase(it);
    child->parent = nullptr;
    child->attached = false;
}

// Searches depth first, an area before its children, so the first match in tree order wins when
// names repeat.
Area* Area::FindByName(const std::string& wanted) {
    if (name == wanted) return this;
    for (Area* child : children)
        if (Area* found = child->FindByName(wanted)) return found;
    return nullptr;
}

Area* FindArea(const ORV::ORVJSObject& handle) { return ObjectTable::Instance().Find<Area>(handle, ObjectKind::Area); }

void AttachTopArea(Control* control, Area* area) {
    // RemoveArea looks in the owner's list, so an area of another control is refused here, as is
    // one already in a tree.
    if (area->attached || area->owner != control) return;
    area->attached = true;
    control->areas.push_back(area);
}

void RemoveArea(Area* area) {
    if (area->parent) {
        area->parent->DetachChild(area);
    } else if (area->attached) {
        auto& top = area->owner->areas;
        top.erase(std::remove(top.begin(), top.end(), area), top.end());
        area->attached = false;
    }
    // The area is unlinked first, so the list it was in keeps no pointer to deleted memory.
    if (!area->wrapperOwned) delete area;
}

}  // namespace orvengine
