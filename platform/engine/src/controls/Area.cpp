#include "Area.h"

#include <algorithm>

#include "Control.h"
#include "Graphic.h"

namespace orvengine {

Area::Area(Control* o, std::string n)
    : EngineObject(ObjectKind::Area), owner(o), layout(std::make_unique<CRelativeLayout>(handle, ORV::StrWrapper("layout"))) {
    name = std::move(n);
}

Area::~Area() {
    for (Area* child : children) delete child;
    for (auto& valueStateGraphics : valueStates)
        for (auto& uiStateGraphics : valueStateGraphics.states)
            for (Graphic* graphic : uiStateGraphics.graphics) delete graphic;
}

void Area::AddChild(Area* child, int position) {
    if (!child || child == this) return;
    for (Area* up = this; up; up = up->parent)
        if (up == child) return;  // an area cannot hold one of its ancestors
    if (child->parent) child->parent->DetachChild(child);
    child->parent = this;
    child->attached = true;
    if (position < 0 || position > static_cast<int>(children.size()))
        children.push_back(child);
    else
        children.insert(children.begin() + position, child);
}

void Area::DetachChild(Area* child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return;
    children.erase(it);
    child->parent = nullptr;
    child->attached = false;
}

Area* Area::FindByName(const std::string& wanted) {
    if (name == wanted) return this;
    for (Area* child : children)
        if (Area* found = child->FindByName(wanted)) return found;
    return nullptr;
}

int Area::IndexInParent() const {
    if (!parent) return 0;
    auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

const std::string& Area::ActiveValueState() const {
    static const std::string none;
    if (!ownValueState.empty()) return ownValueState;
    return owner ? owner->valueState : none;
}

ValueStateGraphics& Area::StatesFor(const std::string& valueState) {
    for (auto& states : valueStates)
        if (states.valueState == valueState) return states;
    valueStates.push_back(ValueStateGraphics{valueState, {}});
    return valueStates.back();
}

namespace {
const ValueStateGraphics* FindValueState(const std::vector<ValueStateGraphics>& states, const std::string& name) {
    for (const auto& s : states)
        if (s.valueState == name) return &s;
    return nullptr;
}
const UIStateGraphics* FindUIState(const ValueStateGraphics& states, int uiState) {
    for (const auto& s : states.states)
        if (s.uiState == uiState) return &s;
    return nullptr;
}
}  // namespace

const std::vector<Graphic*>* Area::ActiveGraphics() const {
    const ValueStateGraphics* states = FindValueState(valueStates, ActiveValueState());
    if (!states) states = FindValueState(valueStates, "DefaultValue");
    if (!states) return nullptr;
    const UIStateGraphics* current = FindUIState(*states, uiState);
    if (!current) current = FindUIState(*states, ORV::UISTATE_NORMAL);
    return current ? &current->graphics : nullptr;
}

Graphic* Area::FindGraphic(const std::string& graphicName, int state) const {
    auto search = [&](const ValueStateGraphics& states) -> Graphic* {
        const UIStateGraphics* ui = FindUIState(states, state);
        if (!ui) return nullptr;
        for (Graphic* graphic : ui->graphics)
            if (graphic->name == graphicName) return graphic;
        return nullptr;
    };
    if (const ValueStateGraphics* active = FindValueState(valueStates, ActiveValueState()))
        if (Graphic* found = search(*active)) return found;
    for (const auto& states : valueStates)
        if (Graphic* found = search(states)) return found;
    return nullptr;
}

std::vector<Graphic*> Area::AllGraphics() const {
    std::vector<Graphic*> all;
    for (const auto& states : valueStates)
        for (const auto& ui : states.states) all.insert(all.end(), ui.graphics.begin(), ui.graphics.end());
    return all;
}

Area* Area::CloneTree(Control* control, std::map<uint64_t, uint64_t>* idMap) const {
    auto* copy = new Area(control, name);
    if (idMap) (*idMap)[handle.GetId()] = copy->handle.GetId();
    copy->attached = true;
    static_cast<AreaInfo&>(*copy) = *this;
    copy->layout->CopyFrom(*layout);
    for (const auto& states : valueStates) {
        ValueStateGraphics& target = copy->StatesFor(states.valueState);
        for (const auto& ui : states.states) {
            target.states.push_back(UIStateGraphics{ui.uiState, {}});
            for (const Graphic* graphic : ui.graphics) {
                Graphic* graphicCopy = graphic->CloneInto(copy);
                if (idMap) (*idMap)[graphic->handle.GetId()] = graphicCopy->handle.GetId();
                target.states.back().graphics.push_back(graphicCopy);
            }
        }
    }
    for (const Area* child : children) copy->AddChild(child->CloneTree(control, idMap));
    return copy;
}

Area* FindArea(const ORV::ORVJSObject& handle) { return ObjectTable::Instance().Find<Area>(handle, ObjectKind::Area); }

void AttachTopArea(Control* control, Area* area) {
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
    if (!area->wrapperOwned) delete area;
}

}  // namespace orvengine

namespace orvengine {

namespace {

int SpaceTypeOf(const std::string& name) {
    if (name == "percent") return CRelativeLayout::SPACE_PERCENT;
    if (name == "rightWidth" || name == "bottomHeight") return CRelativeLayout::SPACE_FAR;
    if (name == "leftWidth" || name == "topHeight") return CRelativeLayout::SPACE_LEFTWIDTH;
    return CRelativeLayout::SPACE_FASTNESS;  // "fastness" and anything unknown
}

FlowType FlowOf(const std::string& name) {
    if (name == "horizontal" || name == "horFloat") return FlowType::Horizontal;
    if (name == "vertical" || name == "verFloat") return FlowType::Vertical;
    if (name == "bothSide") return FlowType::BothSide;
    return FlowType::None;
}

}  // namespace

void Area::SetInfoAttr(const std::string& key, const CORVValue& value) {
    std::string text = value.AsString().ToStdString();
    if (key == "horAlign") layout->SetHorAlignString(ORV::StrWrapper(text));
    else if (key == "verAlign") layout->SetVerAlignString(ORV::StrWrapper(text));
    else if (key == "horSpaceType") layout->SetHorSpaceType(SpaceTypeOf(text));
    else if (key == "verSpaceType") layout->SetVerSpaceType(SpaceTypeOf(text));
    else if (key == "horValue") layout->SetHorValue(value.AsDouble());
    else if (key == "verValue") layout->SetVerValue(value.AsDouble());
    else if (key == "widthValue") layout->SetWidthValue(value.AsDouble());
    else if (key == "heightValue") layout->SetHeightValue(value.AsDouble());
    else if (key == "index") index = value.AsInt();
    else if (key == "visible") visible = value.AsBool();
    else if (key == "drawColor") drawColor = value.AsBool();
    else if (key == "mouseState") mouseState = value.AsBool();
    else if (key == "layoutType") flow = FlowOf(text);
    else if (key == "gap") gap = value.AsInt();
    else if (key == "templateArea") templateArea = value.AsBool();
    else if (key == "dragMove") dragMove = value.AsBool();
    else if (key == "dragMoveDir") dragMoveDir = text;
    else if (key == "enableMouseWheel") enableMouseWheel = value.AsBool();
    else if (key == "useScrollBar") useScrollBar = value.AsBool();
    else if (key == "scrollBarType") scrollBarType = text;
    else if (key == "autoResize") autoResize = value.AsBool();
    else if (key == "globalEvent") globalEvent = value.AsBool();
    else if (key == "tooltip") tooltip = text;
    needResize = true;
}

}  // namespace orvengine
