#include "Control.h"

#include <algorithm>
#include <array>

#include "Area.h"
#include "ComponentHooks.h"
#include "Components.h"
#include "Graphic.h"
#include "DestroyHooks.h"
#include "Skin.h"
#include "Template.h"
#include "MemberVars.h"
#include "LayoutHooks.h"

namespace orvengine {

Control::Control(IORVCtrlPlugIn* object, std::string type)
    : EngineObject(ObjectKind::Control), plugIn(object), typeName(std::move(type)), wrapper(handle) {
    attached = true;
    memberVarStorage = std::make_unique<MemberVarStorage>(handle);
    if (plugIn) {
        definitionIndex = plugIn->GetMemberVarDefIndex();
        memberVars = MakeInstanceValues(definitionIndex, memberVarStorage.get());
    }
}

Control::~Control() {
    for (auto& value : memberVars) ReleaseValue(*value);
    std::vector<Area*> owned = std::move(areas);
    owned.insert(owned.end(), parkedAreas.begin(), parkedAreas.end());
    parkedAreas.clear();
    for (Area* area : owned) delete area;
}

bool Control::CallScript(const std::string& function, std::vector<CORVValue> args, CORVValue* result) {
    return Invoke(function, args.data(), args.size(), result);
}

bool Control::CallScript(const std::string& function, std::initializer_list<CORVValue> args, CORVValue* result) {
    // The function gets arguments of its own to read (and, as scripts may, to change).
    constexpr size_t kInline = 4;
    if (args.size() > kInline) return CallScript(function, std::vector<CORVValue>(args), result);
    std::array<CORVValue, kInline> copies;
    std::copy(args.begin(), args.end(), copies.begin());
    return Invoke(function, copies.data(), args.size(), result);
}

bool Control::Invoke(const std::string& function, CORVValue* args, size_t count, CORVValue* result) {
    if (!scripts || !plugIn) return false;
    ORV::ScriptFunctionMap* map = scripts();
    auto it = map ? map->find(function) : ORV::ScriptFunctionMap::iterator();
    if (!map || it == map->end()) return false;
    CORVValue ignored;
    WithPlugIn([&](IORVCtrlPlugIn* object) {
        it->second(object, static_cast<int>(count), args, result ? result : &ignored);
    });
    return true;
}

Property* Control::FindProperty(const std::string& propertyName) {
    for (auto& property : properties)
        if (property->name == propertyName) return property.get();
    return nullptr;
}

void Control::SetProperty(const std::string& propertyName, const CORVValue& value, bool callSetter) {
    Property* property = FindProperty(propertyName);
    if (!property) {
        properties.push_back(std::make_unique<Property>());
        property = properties.back().get();
        property->name = propertyName;
    }
    property->value = property->def ? ConvertToPropertyType(*property->def, value) : value;
    CORVValue current = property->value;  // the bindings or the setter may change the property
    ApplyBindings(propertyName, current);
    if (callSetter && property->def && !property->def->setFun.empty() && !property->inSetter) {
        ORV::ORVJSObject self = handle;
        property->inSetter = true;
        CallScript(property->def->setFun, {current});
        if (FindControl(self)) property->inSetter = false;
    }
}

void Control::AddBinding(const Binding& binding) {
    if (binding.object.GetId()) bindingIndex.emplace(binding.object.GetId(), bindings.size());
    bindings.push_back(binding);
}

namespace {
// The positions of the references to object in the original's order.
std::vector<size_t> BindingsOf(const Control& control, uint64_t object) {
    auto [first, last] = control.bindingIndex.equal_range(object);
    std::vector<size_t> positions;
    for (auto it = first; it != last; ++it) positions.push_back(it->second);
    std::sort(positions.begin(), positions.end());
    return positions;
}
}  // namespace

void Control::CopyBindings(const IdMap& idMap, const SharedBoundList* bound) {
    if (bindingIndex.empty()) return;
    for (const auto& [from, to] : idMap)
        for (size_t position : BindingsOf(*this, from)) {
            Binding copy = bindings[position];
            copy.object = ORV::ORVJSObject(to);
            AddBinding(copy);
        }
    if (!bound) return;
    for (const SharedBound& shared : *bound)
        for (size_t position : BindingsOf(*this, shared.graphic)) {
            Binding copy = bindings[position];
            copy.target = Binding::Target::AreaGraphic;
            copy.object = ORV::ORVJSObject(shared.area);
            copy.slot = shared.slot;
            AddBinding(copy);
        }
}

void Control::CopyBindingsOf(const Control& from, const IdMap& idMap, const SharedBoundList& bound) {
    // By original graphic, to find a reference's shared graphic by binary search.
    std::vector<SharedBound> byGraphic(bound.begin(), bound.end());
    std::sort(byGraphic.begin(), byGraphic.end(), [](const SharedBound& a, const SharedBound& b) { return a.graphic < b.graphic; });
    bindings.reserve(bindings.size() + from.bindings.size() + 1);
    bindingIndex.reserve(bindingIndex.size() + from.bindings.size() + 1);
    for (Binding binding : from.bindings) {
        const uint64_t original = binding.object.GetId();
        if (const uint64_t copy = IdMapFind(idMap, original)) {
            binding.object = ORV::ORVJSObject(copy);
            AddBinding(binding);
            continue;
        }
        auto shared = std::lower_bound(byGraphic.begin(), byGraphic.end(), original,
                                       [](const SharedBound& entry, uint64_t id) { return entry.graphic < id; });
        if (shared == byGraphic.end() || shared->graphic != original || !original) continue;
        binding.target = Binding::Target::AreaGraphic;
        binding.object = ORV::ORVJSObject(shared->area);
        binding.slot = shared->slot;
        AddBinding(binding);
    }
}

void Control::ForgetBindings(uint64_t objectId) {
    auto [first, last] = bindingIndex.equal_range(objectId);
    if (first == last) return;
    for (auto it = first; it != last; ++it) {
        bindings[it->second].property.clear();
        bindings[it->second].object.SetNull();
        ++deadBindings;
    }
    bindingIndex.erase(first, last);
    if (deadBindings < 256 || deadBindings * 2 < bindings.size()) return;
    // The live references close up in place, in their order, and the index follows them: nothing
    // is copied or allocated but the table of new positions.
    std::vector<size_t> moved(bindings.size());
    size_t kept = 0;
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].property.empty()) continue;
        if (kept != i) bindings[kept] = std::move(bindings[i]);
        moved[i] = kept++;
    }
    bindings.erase(bindings.begin() + static_cast<std::ptrdiff_t>(kept), bindings.end());
    for (auto& entry : bindingIndex) entry.second = moved[entry.second];
    deadBindings = 0;
}

void Control::ApplyBindings(const std::string& propertyName, const CORVValue& value) {
    for (size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i].property != propertyName) continue;  // most bindings name another property
        const Binding binding = bindings[i];  // an attribute's effect may add references
        switch (binding.target) {
            case Binding::Target::RootDisable: disabled = value.AsBool(); break;
            case Binding::Target::AreaInfo:
                if (Area* area = FindArea(binding.object)) area->SetInfoAttr(binding.key, value);
                break;
            case Binding::Target::Graphic:
                if (Graphic* graphic = FindGraphic(binding.object)) graphic->SetAttr(binding.key, value);
                break;
            case Binding::Target::AreaGraphic:
                if (Area* area = FindArea(binding.object))
                    if (Graphic* graphic = area->OwnAt(binding.slot)) graphic->SetAttr(binding.key, value);
                break;
        }
    }
    RunPropertyLinks(this, propertyName, value);
    NoteLayoutChange(this);
}

Control* FindControl(const ORV::ORVJSObject& handle) {
    return ObjectTable::Instance().Find<Control>(handle, ObjectKind::Control);
}

Control& NullControl() {
    // Never destroyed, like the object table it is not part of.
    static Control* none = [] {
        auto* control = new Control(nullptr, "");
        ObjectTable::Instance().Remove(control);
        control->handle.SetNull();
        control->wrapper = ORV::CCtrlBase();
        return control;
    }();
    return *none;
}

Control* CreateControl(IORVCtrlPlugIn* object, const std::string& typeName, const std::string& name,
                       Control* parent, ORV::ScriptFunctionMapGetter scripts) {
    auto* control = new Control(object, typeName);
    control->name = name;
    control->scripts = scripts;
    control->layout = std::make_unique<CRelativeLayout>(control->handle);
    if (parent) {
        control->parent = parent;
        parent->children.push_back(control);
    }
    // The instance's own handle is the bottom of the object's handle stack, so every later
    // push and pop returns to it.
    if (object) {
        object->PushJSObject(control->handle);
        object->InitComponents();
    }
    return control;
}

namespace {
// A popup goes with the control that opened it: the popups opened by the control or by a
// control under it are hidden before the subtree goes (their handlers still find it whole).
void HidePopupsOpenedWithin(Control* control) {
    std::vector<ORV::ORVJSObject> subtree{control->handle};
    for (size_t i = 0; i < subtree.size(); ++i)
        if (const Control* c = FindControl(subtree[i]))
            for (const Control* child : c->children) subtree.push_back(child->handle);
    for (const ORV::ORVJSObject& opener : subtree) HidePopupsOpenedBy(opener);
}

// Destroys the control with its subtree, children first. A child is looked up again before it
// goes: the plug-in's Destroy of one may have destroyed another.
void DestroyTree(Control* control) {
    std::vector<ORV::ORVJSObject> children;
    children.reserve(control->children.size());
    for (const Control* child : control->children) children.push_back(child->handle);
    for (const ORV::ORVJSObject& child : children)
        if (Control* alive = FindControl(child)) DestroyTree(alive);
    if (control->parent) {
        auto& siblings = control->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), control), siblings.end());
    }
    control->WithPlugIn([control](IORVCtrlPlugIn* object) { object->Destroy(control); });
    delete control;
}
}  // namespace

void DestroyControl(Control* control) {
    if (!control) return;
    const ORV::ORVJSObject self = control->handle;
    ReleaseFocusBeforeDestroy(control);  // its handlers may destroy controls, this one too
    if ((control = FindControl(self))) HidePopupsOpenedWithin(control);
    if ((control = FindControl(self))) DestroyTree(control);
}

}  // namespace orvengine
