// UI-state components: per-state graphics that a component makes in an area, switched between
// the UI states by the mouse events and the disabled state the component is given. One
// component object per control instance holds that instance's area, graphics and state, so
// clones that share a component keep their own. Also the links that run engine functions when a
// property is set, and the components listed on areas.
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Area.h"
#include "ComponentHooks.h"
#include "Components.h"
#include "Control.h"
#include "Graphic.h"
#include "Input.h"
#include "Skin.h"
#include "WrapperAccess.h"
#include "Pending.h"
#include "orv/Objects.h"
#include "orvengine/InspectComponents.h"

namespace orvengine {

namespace {

// A graphic a component made for one UI state.
struct GraphicRef {
    ORV::ORVJSObject handle;
    // AdoptPattern looks for a clone's copy of the graphic by this name together with the UI
    // state.
    std::string name;
    GraphicType type;
};

// One component's part of one control instance.
struct UIStateObject : EngineObject {
    UIStateObject(CUIStateComp* owner, const ORV::ORVJSObject& of)
        : EngineObject(ObjectKind::Component), component(owner), instance(of) {
        attached = true;
    }

    // The component's methods compare this with themselves and ignore an object that belongs to
    // another component.
    CUIStateComp* component;
    ORV::ORVJSObject instance;  // the control
    ORV::ORVJSObject area;      // where the graphics are drawn (CArea::AddRectObj)
    std::string areaName;
    // Holds a state once, however many graphics it has. DeclareItem pairs the names of a property
    // item with these positions, so the order matters.
    std::vector<int> states;                         // in the order the graphics were made for them
    std::map<int, std::vector<GraphicRef>> graphics;  // per state, in creation order
    int state = ORV::UISTATE_NORMAL;
    bool disabled = false;
    bool pressed = false;

    // Being disabled hides the mouse state without changing it, so both are stored separately.
    int Shown() const { return disabled ? ORV::UISTATE_DISABLE : state; }
};

UIStateObject* FindObject(const ORV::ORVJSObject& handle) {
    // A handle whose object is gone, or names another kind of object, gives null, so callers need
    // only one test.
    return dynamic_cast<UIStateObject*>(ObjectTable::Instance().Find(handle.GetId()));
}

typedef void (*LinkFunction)(const ORV::ORVJSObject& object, const CORVValue& value);

// An engine function run with a component object whenever a control's property is set.
struct Link {
    // The control and the object are held by handle, so a link may outlive either; both are looked
    // up again before they are used.
    ORV::ORVJSObject control;
    std::string property;
    ORV::ORVJSObject object;
    LinkFunction function;
};

struct Registry {
    // Owns the components made by MakeUIStateComponent. The component pointers in areaComponents
    // are not owned.
    std::vector<std::unique_ptr<CUIStateComp>> components;
    std::unordered_map<uint64_t, ORV::ORVJSObject> areaObjects;  // area id -> the object drawing in it
    std::unordered_map<uint64_t, std::vector<CORVComponentBase*>> areaComponents;
    std::vector<Link> links;
    bool recording = false;
    std::vector<std::string> log;
};

Registry& TheRegistry() {
    // Never destroyed: controls and plug-ins may still reach components during their teardown.
    static auto* registry = new Registry;
    return *registry;
}

void Record(const std::string& line) {
    Registry& registry = TheRegistry();
    if (registry.recording) registry.log.push_back(line);
}

Area* FindControlArea(Control* control, const std::string& name) {
    // The control's areas are searched in order, each with FindByName, and the first match wins.
    for (Area* area : control->areas)
        if (Area* found = area->FindByName(name)) return found;
    return nullptr;
}

// The rectangle the object reacts to: its area's, else its control's.
ORV::Rect RectOf(const UIStateObject& object) {
    // A layout change may still be waiting, so it is settled first; otherwise the mouse would be
    // tested against an old rectangle.
    SettleLayoutOf(object.instance);
    if (Area* area = FindArea(object.area)) return area->Rect();
    if (Control* control = FindControl(object.instance)) return control->rect;
    return ORV::Rect();
}

void AttachToArea(UIStateObject& object, Area* area) {
    Registry& registry = TheRegistry();
    // Entries of areas that are gone are dropped at each attachment, which keeps the map from
    // growing with ended controls.
    std::erase_if(registry.areaObjects, [](const auto& entry) { return !FindArea(ORV::ORVJSObject(entry.first)); });
    object.area = area->handle;
    object.areaName = area->name;
    // An area has one entry, so the object attached last decides its UI state. An entry for an
    // area the object was in before stays behind; ComponentUIState recognises it by comparing the
    // object's area.
    registry.areaObjects[area->handle.GetId()] = object.handle;
}

// A clone's object: the clone's copies of the area and the graphics of the pattern (the object of
// the instance that made the component), found by name.
void AdoptPattern(UIStateObject& object, const UIStateObject& pattern, Control* control) {
    // The states are copied even when no area is found below, so DeclareItem can still pair names
    // with states and create the properties.
    object.states = pattern.states;
    Area* area = pattern.areaName.empty() ? nullptr : FindControlArea(control, pattern.areaName);
    if (!area) return;
    AttachToArea(object, area);
    for (const auto& [state, refs] : pattern.graphics)
        for (const GraphicRef& ref : refs)
            if (Graphic* copy = area->FindGraphic(ref.name, state))
                object.graphics[state].push_back(GraphicRef{copy->handle, ref.name, ref.type});
}

void Refresh(const UIStateObject& object) {
    if (Control* control = FindControl(object.instance)) RefreshUIStates(control);
}

// The next state of an object that is not disabled, for a host mouse event code.
void Step(UIStateObject& object, int type, bool inside) {
    // A press holds until a click or a move out ends it. Pressing inside and dragging outside with
    // plain moves stays at press; a click there then gives normal, while a click inside gives hot.
    // After a move out the press is forgotten, so coming back in gives hot.
    switch (type) {
        case ORV::MOUSE_LBUTTONDOWN:
        case ORV::MOUSE_DBLCLICK:
            // A button going down outside the rectangle changes nothing, not even an earlier
            // press.
            if (inside) {
                object.pressed = true;
                object.state = ORV::UISTATE_PRESS;
            }
            break;
        case ORV::MOUSE_CLICK:
            object.pressed = false;
            object.state = inside ? ORV::UISTATE_HOT : ORV::UISTATE_NORMAL;
            break;
        case ORV::MOUSE_MOVE:
        case ORV::MOUSE_MOVEIN:
            if (!object.pressed) object.state = inside ? ORV::UISTATE_HOT : ORV::UISTATE_NORMAL;
            break;
        case ORV::MOUSE_MOVEOUT:
            object.pressed = false;
            object.state = ORV::UISTATE_NORMAL;
            break;
        default:
            break;
    }
}

// The graphic of one state that a property item drives.
Graphic* TargetGraphic(const UIStateObject& object, int state, bool color, const std::string& kind) {
    auto it = object.graphics.find(state);
    if (it == object.graphics.end()) return nullptr;
    for (const GraphicRef& ref : it->second) {
        // With color set, the first colour graphic fits and kind is ignored. Otherwise an empty
        // kind takes the first graphic that is not a colour one, "Rectangle" and "Color" take a
        // colour one, and another kind must match the type exactly. Creation order decides between
        // several that fit.
        bool isColor = ref.type == GraphicType::Color;
        bool fits = color ? isColor
                    : kind.empty() ? !isColor
                    : kind == "Rectangle" || kind == "Color" ? isColor
                                                             : GraphicTypeFromName(kind) == ref.type;
        if (fits) return FindGraphic(ref.handle);
    }
    return nullptr;
}

// The graphic attribute (template key) a style attribute of a property item stands for.
std::string GraphicKey(const std::string& styleAttr) {
    // The two style names stand for the attribute that holds the graphic's content; other names
    // are used as they are.
    if (styleAttr == "imageStyle") return "src";
    if (styleAttr == "textStyle") return "text";
    return styleAttr;
}

std::vector<std::string> SplitNames(const std::string& names) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : names) {
        // Empty names between separators are kept because positions count: "a;;b" gives "a", ""
        // and "b". An empty part at the end is dropped, so "a;b;" gives two names.
        if (c == ';') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// The default of the i-th state: the i-th element of an array default, else the default itself.
CORVValue DefaultFor(const CORVValue& value, int i) {
    const ORV::ORVArray* array = value.AsArray();
    return array ? (*array)[i] : value;
}

void DeclareItem(const UIStateObject& object, const tagState_PropItem& item) {
    Control* control = FindControl(object.instance);
    if (!control) return;
    std::vector<std::string> names = SplitNames(item.names.ToStdString());
    std::string key = GraphicKey(item.styleAttr.ToStdString());
    std::string kind = item.graphicKind.ToStdString();
    // The i-th name belongs to the i-th state. With "a;;c" and three states, "a" drives the first
    // state's graphic, the second gets no property and "c" drives the third's. Names beyond the
    // states, and states beyond the names, are passed over.
    for (size_t i = 0; i < names.size() && i < object.states.size(); ++i) {
        if (names[i].empty()) continue;
        CORVValue value = DefaultFor(item.defaultValue, static_cast<int>(i));
        // Without a fitting graphic the property is still created, but with no binding, and a
        // property that already exists keeps its value.
        Graphic* graphic = TargetGraphic(object, object.states[i], item.colorGraphic, kind);
        if (graphic)
            DeclareBoundProperty(control, names[i], value, Binding{names[i], Binding::Target::Graphic, graphic->handle, key});
        else if (!control->FindProperty(names[i]))
            control->SetProperty(names[i], value);
    }
}

// ---- engine functions for links ----

void SetShowVisible(const ORV::ORVJSObject& object, const CORVValue& value) {
    UIStateObject* target = FindObject(object);
    if (!target || !FindArea(target->area)) return;
    // Visibility is changed through the public area interface, so a temporary wrapper is pointed
    // at the object's area. The object's control is passed along as the instance.
    ORV::CArea area;
    WrapperAccess::SetHandle(area, target->area);
    area.SetVisible(target->instance, value.AsBool());
}

struct NamedFunction {
    const char* name;
    LinkFunction function;
};
// GetORVFun finds functions here by name and KnownFunction by address, so an entry added here can
// be both handed out and linked.
const NamedFunction kLinkFunctions[] = {{"SetShowVisible", &SetShowVisible}};

// Only the engine's own functions are run: any other pointer is refused.
LinkFunction KnownFunction(const CORVValue& value) {
    for (const NamedFunction& known : kLinkFunctions)
        if (value.AsPtr() == reinterpret_cast<void*>(known.function)) return known.function;
    return nullptr;
}

}  // namespace

// ---- hooks ----

CORVComponentBase* MakeUIStateComponent(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name) {
    Control* control = FindControl(owner);
    if (!control) return nullptr;
    auto* component = new CUIStateComp(owner, name);
    // The registry takes ownership; the caller gets a plain pointer that it must not delete.
    TheRegistry().components.emplace_back(component);
    // The maker's object must be the first in the component's list, because later clones adopt
    // their states and graphics from that one.
    component->GetComponentObject(control, false);
    return component;
}

int ComponentUIState(const Area* area) {
    const Registry& registry = TheRegistry();
    auto it = registry.areaObjects.find(area->handle.GetId());
    if (it == registry.areaObjects.end()) return 0;
    const UIStateObject* object = FindObject(it->second);
    // The object may have been attached to another area since this entry was made, so its own area
    // has to agree. Zero is the answer when no live object draws in this area.
    return object && object->area == area->handle ? object->Shown() : 0;
}

void RunPropertyLinks(Control* control, const std::string& property, const CORVValue& value) {
    // The matching links are copied before any runs, because a linked function may lead to links
    // being added or erased. The object is looked up again just before its call, as an earlier
    // function may have ended it.
    std::vector<Link> due;
    for (const Link& link : TheRegistry().links)
        if (link.control == control->handle && link.property == property) due.push_back(link);
    for (const Link& link : due)
        if (FindObject(link.object)) link.function(link.object, value);
}

void AddAreaComponent(Area* area, CORVComponentBase* component) {
    auto& list = TheRegistry().areaComponents[area->handle.GetId()];
    // Adding a component that is already listed changes nothing, so the order of first adding
    // stays, and FindAreaComponent returns the earliest one with the name.
    if (std::find(list.begin(), list.end(), component) == list.end()) list.push_back(component);
}

CORVComponentBase* FindAreaComponent(const Area* area, const ORV::StrWrapper& name) {
    const Registry& registry = TheRegistry();
    auto it = registry.areaComponents.find(area->handle.GetId());
    if (it == registry.areaComponents.end()) return nullptr;
    for (CORVComponentBase* component : it->second)
        if (component->GetName() == name) return component;
    return nullptr;
}

// ---- inspection ----

void RecordComponentCall(const std::string& line) { Record(line); }
// Switching recording off keeps the lines gathered so far; ClearComponentCallLog empties them.
void RecordComponentCalls(bool on) { TheRegistry().recording = on; }
std::vector<std::string> ComponentCallLog() { return TheRegistry().log; }
void ClearComponentCallLog() { TheRegistry().log.clear(); }

}  // namespace orvengine

using orvengine::Area;
using orvengine::Control;
using orvengine::UIStateObject;

// ---- the component base ----

void CORVComponentBase::HandleMouseEvent(const ORV::ORVJSObject&, int, int, int) {}
void CORVComponentBase::SetComponentDisabled(const ORV::ORVJSObject&, bool) {}
// A component that keeps nothing per instance answers with its own handle, whatever instance is
// asked about. CUIStateComp gives a separate object for each control instead.
ORV::ORVJSObject CORVComponentBase::GetComponentObject(tagInstance*, bool) { return GetJSObject(); }

CORVValue CORVComponentBase::GetORVFun(const ORV::StrWrapper& name) {
    for (const orvengine::NamedFunction& known : orvengine::kLinkFunctions)
        if (name == known.name) return CORVValue(reinterpret_cast<void*>(known.function));
    return CORVValue();
}

// ---- links ----

void CPropComp::AddObjORVFun(const ORV::ORVJSObject& object, const CORVValue& function, bool, bool) {
    orvengine::LinkFunction run = orvengine::KnownFunction(function);
    UIStateObject* target = orvengine::FindObject(object);
    Control* control = target ? orvengine::FindControl(target->instance) : nullptr;
    if (!run || !control || !m_pValue) return;
    for (const auto& property : control->properties) {
        // The property is recognised by the address of its value, not by name, so m_pValue must
        // point at the value stored in a property of the object's own control. If none matches, no
        // link is made.
        if (&property->value != m_pValue) continue;
        auto& links = orvengine::TheRegistry().links;
        std::erase_if(links, [](const orvengine::Link& link) { return !orvengine::FindControl(link.control); });
        links.push_back(orvengine::Link{control->handle, property->name, object, run});
        // Run once now, so that the object agrees with the value the property already has; later
        // sets go through RunPropertyLinks.
        run(object, property->value);
        return;
    }
}

// ---- the UI-state component ----

struct CUIStateComp::Objects {
    // The first is the pattern: the object of the instance that made the component. It is kept
    // when its instance goes, so later clones still find their graphics by its names.
    std::vector<std::unique_ptr<UIStateObject>> list;
};

CUIStateComp::CUIStateComp(const ORV::ORVJSObject& owner, const ORV::StrWrapper& name)
    : CORVComponentBase(owner, MakeName(name), orvengine::SharedName("UIStateComponent")), m_pObjects(new Objects) {}

CUIStateComp::~CUIStateComp() { delete m_pObjects; }

ORV::ORVJSObject CUIStateComp::GetComponentObject(tagInstance* instance, bool existingOnly) {
    auto* control = static_cast<Control*>(instance);
    if (!control || !orvengine::FindControl(control->handle)) return ORV::ORVJSObject();
    auto& list = m_pObjects->list;
    // Objects of ended controls are removed from the second place on. The test for an empty list
    // is needed because begin() + 1 would not be valid there.
    if (!list.empty())
        list.erase(std::remove_if(list.begin() + 1, list.end(),
                                  [](const auto& object) { return !orvengine::FindControl(object->instance); }),
                   list.end());
    for (const auto& object : list)
        if (object->instance == control->handle) return object->handle;
    if (existingOnly) return ORV::ORVJSObject();
    auto object = std::make_unique<UIStateObject>(this, control->handle);
    // The first object has no pattern to adopt and becomes it. A later one is filled from the
    // front of the list before it is added.
    if (!list.empty()) orvengine::AdoptPattern(*object, *list.front(), control);
    list.push_back(std::move(object));
    return list.back()->handle;
}

ORV::ORVJSObject CUIStateComp::GetRectObj(const ORV::ORVJSObject& handle) {
    // Makes the control's object when it has none yet; an unknown handle gives an empty one.
    return GetComponentObject(handle.GetCtrlHandle(), false);
}

void CUIStateComp::HandleMouseEvent(const ORV::ORVJSObject& object, int type, int x, int y) {
    UIStateObject* target = orvengine::FindObject(object);
    if (!target || target->component != this) return;
    char line[160];
    std::snprintf(line, sizeof line, "HandleMouseEvent %s type=%d x=%d y=%d", GetName().GetText(), type, x, y);
    orvengine::Record(line);
    // The call is recorded before this test, so the log also shows events that a disabled object
    // ignores.
    if (target->disabled) return;
    const int before = target->state;
    orvengine::Step(*target, type, orvengine::RectOf(*target).PtInRect(x, y));
    // Moves within the same state end here without a refresh, which matters as they come often.
    if (target->state != before) orvengine::Refresh(*target);
}

void CUIStateComp::SetComponentDisabled(const ORV::ORVJSObject& object, bool disabled) {
    UIStateObject* target = orvengine::FindObject(object);
    if (!target || target->component != this) return;
    Control* control = orvengine::FindControl(target->instance);
    char line[160];
    std::snprintf(line, sizeof line, "SetComponentDisabled %s disabled=%d controlDisabled=%d", GetName().GetText(),
                  disabled ? 1 : 0, control && control->disabled ? 1 : 0);
    orvengine::Record(line);
    target->disabled = disabled;
    // The mouse state is reset both when disabling and when enabling. An object enabled under the
    // mouse therefore shows normal until the next mouse event, and a press from before is not
    // taken up again.
    target->pressed = false;
    target->state = ORV::UISTATE_NORMAL;
    orvengine::Refresh(*target);
}

void CUIStateComp::CreateGraphicBases(const ORV::ORVJSObject& object, const ORV::StrWrapper& type,
                                      const ORV::StrWrapper& shape, const ORV::StrWrapper& name, const int* states,
                                      int count, bool isIcon) {
    UIStateObject* target = orvengine::FindObject(object);
    Area* area = target && target->component == this ? orvengine::FindArea(target->area) : nullptr;
    const orvengine::GraphicType graphicType = orvengine::GraphicTypeFromName(type.ToStdString());
    // The object needs its area first, so AddRectObj must come before this call; without an area,
    // or with an unknown type, no graphics are made.
    if (!area || !states || count <= 0 || graphicType == orvengine::GraphicType::Unknown) return;
    orvengine::ValueStateGraphics& drawn = area->StatesFor("DefaultValue");
    for (int i = 0; i < count; ++i) {
        const int state = states[i];
        // A state already listed keeps its position. A call for states A and B followed by one for
        // B and C leaves A, B, C, while B has two graphics.
        if (std::find(target->states.begin(), target->states.end(), state) == target->states.end())
            target->states.push_back(state);
        auto* graphic = new orvengine::Graphic(area, graphicType, name.ToStdString());
        if (graphicType == orvengine::GraphicType::Color && !shape.IsEmpty()) graphic->WriteColorStyle().shape = shape.ToStdString();
        graphic->data.Write().isIcon = isIcon;
        // The area's entry for this state is reused when there is one, so graphics from several
        // calls gather in it. After an insertion, ui is taken from the result because the old
        // position may no longer be valid.
        auto ui = std::find_if(drawn.states.begin(), drawn.states.end(), [&](const auto& s) { return s.uiState == state; });
        if (ui == drawn.states.end()) ui = drawn.states.insert(drawn.states.end(), orvengine::UIStateGraphics{state, {}});
        ui->graphics.push_back(graphic);
        // The name is read back from the graphic itself, since it is what AdoptPattern will search
        // a clone's area for.
        target->graphics[state].push_back(orvengine::GraphicRef{graphic->handle, graphic->data->name, graphicType});
    }
    if (orvengine::SkinWindow* window = orvengine::WindowOf(area->owner)) window->needDraw = true;
}

namespace orvengine {
namespace {
ORV::CGraphicBase StateGraphicOf(const UIStateObject& object, int state, bool color) {
    ORV::CGraphicBase result;
    // With an empty kind, color alone chooses between the state's first colour graphic and its
    // first other one. If there is none, the wrapper returned names no graphic.
    if (Graphic* graphic = TargetGraphic(object, state, color, "")) WrapperAccess::SetHandle(result, graphic->handle);
    return result;
}
}  // namespace
}  // namespace orvengine

ORV::CGraphicBase CUIStateComp::GetGraphicBaseById(int state, bool color) {
    // Without an object the answer comes from the pattern, thus from the graphics of the instance
    // that made the component. Use the overload with an object to reach a clone's own graphics.
    if (m_pObjects->list.empty()) return ORV::CGraphicBase();
    return orvengine::StateGraphicOf(*m_pObjects->list.front(), state, color);
}

ORV::CGraphicBase CUIStateComp::GetGraphicBaseById(const ORV::ORVJSObject& object, int state, bool color) {
    const UIStateObject* target = orvengine::FindObject(object);
    if (!target || target->component != this) return ORV::CGraphicBase();
    return orvengine::StateGraphicOf(*target, state, color);
}

void CUIStateComp::SetPropNameAndValue(const ORV::ORVJSObject& object, CPropGroup*, const tagState_Group* items, int,
                                       bool) {
    UIStateObject* target = orvengine::FindObject(object);
    if (!target || target->component != this || !items) return;
    // Items are declared in order. An item bound to a property that an earlier one created takes
    // that property's value, not its own default.
    for (const tagState_PropItem& item : items->items) orvengine::DeclareItem(*target, item);
}

CORVValueEx* CUIStateComp::SetPropNameAndValue(const ORV::ORVJSObject& object, const ORV::StrWrapper& attr,
                                               const ORV::StrWrapper& prop, const ORV::StrWrapper&,
                                               const CORVValue& value, bool, CPropGroup*) {
    UIStateObject* target = orvengine::FindObject(object);
    Control* control = target && target->component == this ? orvengine::FindControl(target->instance) : nullptr;
    if (!control) return nullptr;
    // "stateDrawColor": whether the area draws its colour graphics or its pictures.
    std::string key = attr == "stateDrawColor" ? "drawColor" : attr.ToStdString();
    // With no area there is nothing to bind, so the property is only created. In either case an
    // existing value wins over the one passed in: with 7 stored and 5 declared, the property stays
    // 7, and a bound area is given 7.
    if (!orvengine::FindArea(target->area)) {
        std::string name = prop.ToStdString();
        if (!control->FindProperty(name)) control->SetProperty(name, value);
        return &control->FindProperty(name)->value;
    }
    return orvengine::DeclareBoundProperty(
        control, prop.ToStdString(), value,
        orvengine::Binding{prop.ToStdString(), orvengine::Binding::Target::AreaInfo, target->area, key});
}

void CUIStateComp::SetPropNameAndValue(const ORV::ORVJSObject& object, CPropGroup* group, const ORV::StrWrapper& names,
                                       int index, bool show, const ORV::StrWrapper& attr, const CORVValue& value,
                                       bool color) {
    // The single item is wrapped in a group of one, so it follows the same path as a full group.
    // Several states can still be served, as names may hold a list separated by semicolons.
    tagState_Group items;
    tagState_PropItem item;
    item.names = names;
    item.styleAttr = attr;
    item.colorGraphic = color;
    item.defaultValue = value;
    items.items.push_back(item);
    SetPropNameAndValue(object, group, &items, index, show);
}

// ---- areas ----

void ORV::CArea::AddRectObj(const ORVJSObject&, const ORVJSObject& rectObj) {
    Area* area = orvengine::FindArea(m_handle);
    UIStateObject* object = orvengine::FindObject(rectObj);
    if (!area || !object) return;
    orvengine::AttachToArea(*object, area);
    // The area may have to show another state now that this object decides it, so the control's UI
    // states are worked out again.
    orvengine::Refresh(*object);
}
