#pragma once
// The engine's record of an area: a named, laid-out part of a control.
#include <memory>
#include <string>
#include <vector>

#include "Objects.h"
#include "orv/Components.h"
#include "orv/Types.h"

namespace orvengine {

struct Control;

struct Area : EngineObject {
    Area(Control* owner, std::string name);
    ~Area() override;

    // Adds child (taking it over) at the end.
    void AddChild(Area* child);
    // Takes child out of the tree; it then belongs to the wrapper that owns it, if any.
    void DetachChild(Area* child);
    Area* FindByName(const std::string& name);  // this area or one below it

    Control* owner;
    std::string name;
    Area* parent = nullptr;
    std::vector<Area*> children;
    ORV::Rect rect;
    bool visible = true;
    bool drawColor = false;
    bool mouseState = false;
    std::unique_ptr<CRelativeLayout> layout;
};

Area* FindArea(const ORV::ORVJSObject& handle);
// Makes area one of the control's top-level areas.
void AttachTopArea(Control* control, Area* area);
// Takes area out of its control's tree; destroys it unless a wrapper owns it.
void RemoveArea(Area* area);

}  // namespace orvengine
