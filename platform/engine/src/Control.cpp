/*
 * Creates, completes, clones and destroys controls, the engine's records that stand beside plug-in
 * objects. A new control is linked to its parent before its object builds its components;
 * completion then runs from parents to children, and destruction from children to parents. A clone
 * shares its source's plug-in object but has a handle, areas and a list of member values of its
 * own.
 */
#include "Control.h"

#include <algorithm>

#include "Area.h"
#include "Components.h"
#include "MemberVars.h"

namespace orvengine {

Control::Control(IORVCtrlPlugIn* object, std::string type)
    : EngineObject(ObjectKind::Control), plugIn(object), typeName(std::move(type)), wrapper(handle) {
    attached = true;
    memberVarStorage = std::make_unique<MemberVarStorage>(handle);
    if (plugIn) {
        // Without an object there are no definitions to make values from, so memberVars stays
        // empty.
        definitionIndex = plugIn->GetMemberVarDefIndex();
        memberVars = MakeInstanceValues(definitionIndex, memberVarStorage.get());
    }
}

Control::~Control() {
    // This runs before the members are destroyed, so memberVarStorage still exists while the
    // values are released.
    for (auto& value : memberVars) ReleaseValue(*value);
    for (Area* area : areas) delete area;
}

// Looks the name up in the map that scripts returns. The result tells whether a function was found
// and called, not how it fared; without a map, an object or a match it is false and result is left
// untouched.
bool Control::CallScript(const std::string& function, std::vector<CORVValue> args, CORVValue* result) {
    if (!scripts || !plugIn) return false;
    ORV::ScriptFunctionMap* map = scripts();
    // A null map gives a default iterator that belongs to no map, so the next line must test map
    // before it compares.
    auto it = map ? map->find(function) : ORV::ScriptFunctionMap::iterator();
    if (!map || it == map->end()) return false;
    CORVValue ignored;
    WithPlugIn([&](IORVCtrlPlugIn* object) {
        it->second(object, static_cast<int>(args.size()), args.data(), result ? result : &ignored);
    });
    return true;
}

Property* Control::FindProperty(const std::string& propertyName) {
    for (auto& property : properties)
        if (property->name == propertyName) return property.get();
    return nullptr;
}

// Adds the property the first time and overwrites its value after that, so repeated calls with one
// name make a single entry.
void Control::SetProperty(const std::string& propertyName, const CORVValue& value) {
    Property* property = FindProperty(propertyName);
    if (!property) {
        properties.push_back(std::make_unique<Property>());
        property = properties.back().get();
        property->name = propertyName;
    }
    property->value = value;
}

Control* FindControl(const ORV::ORVJSObject& handle) {
    return ObjectTable::Instance().Find<Control>(handle, ObjectKind::Control);
}

Control& NullControl() {
    // Never destroyed, like the object table it is not part of.
    static Control* none = [] {
        // Having no plug-in object, it gets no member variables and CallScript returns false for
        // it. Out of the table and with a null handle, it cannot be reached by a handle lookup.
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
    control->layout = std::make_unique<CRelativeLayout>(control->handle, ORV::StrWrapper("layout"));
    if (parent) {
        control->parent = parent;
        parent->children.push_back(control);
    }
    // The instance's own handle is the bottom of the object's handle stack, so every later
    // push and pop returns to it.
    if (object) {
        object->PushJSObject(control->handle);
        // By now the control has its layout, its parent link and its pushed handle, so components
        // are built for a control already in place.
        object->InitComponents();
    }
    return control;
}

void FinishCreate(Control* control) {
    control->WithPlugIn([](IORVCtrlPlugIn* object) { object->OnFinishCreate(); });
    // Copied after the control's own completion, so children added there are completed too, and
    // later changes to the list do not disturb the loop.
    std::vector<Control*> children = control->children;
    for (Control* child : children) FinishCreate(child);
}

void DestroyControl(Control* control) {
    if (!control) return;
    // Each child erases itself from control->children as it is destroyed, so the loop needs a copy
    // of the list.
    std::vector<Control*> children = control->children;
    for (Control* child : children) DestroyControl(child);
    if (control->parent) {
        auto& siblings = control->parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), control), siblings.end());
    }
    // The record still exists during this call; passing it tells an object that clones share which
    // instance is ending.
    control->WithPlugIn([control](IORVCtrlPlugIn* object) { object->Destroy(control); });
    delete control;
}

}  // namespace orvengine

namespace orvengine {

namespace {

Area* CloneAreaTree(const Area* source, Control* owner) {
    auto* copy = new Area(owner, source->name);
    copy->attached = true;
    copy->rect = source->rect;
    copy->visible = source->visible;
    copy->drawColor = source->drawColor;
    copy->mouseState = source->mouseState;
    if (source->layout) {
        // The new layout is bound to the copy's handle and takes only the name and relayout from
        // the source.
        copy->layout = std::make_unique<CRelativeLayout>(copy->handle, source->layout->GetName());
        copy->layout->SetRelayout(source->layout->GetRelayout());
    }
    for (const Area* child : source->children) copy->AddChild(CloneAreaTree(child, owner));
    return copy;
}

}  // namespace

Control* CloneControl(Control* source, Control* parent, const std::string& name, bool withChildren) {
    auto* clone = new Control(source->plugIn, source->typeName);
    clone->name = name;
    clone->scripts = source->scripts;
    clone->rect = source->rect;
    clone->minWidth = source->minWidth;
    clone->minHeight = source->minHeight;
    clone->maxWidth = source->maxWidth;
    clone->maxHeight = source->maxHeight;
    clone->visible = source->visible;
    clone->disabled = source->disabled;
    clone->disposeMouse = source->disposeMouse;
    clone->tooltip = source->tooltip;
    clone->cursor = source->cursor;
    clone->layout = std::make_unique<CRelativeLayout>(clone->handle, ORV::StrWrapper("layout"));
    clone->layout->SetRelayout(source->layout->GetRelayout());
    for (const auto& property : source->properties) clone->SetProperty(property->name, property->value);
    // Member variables start as copies of the source's; pointer values stay the source's to free
    // until the clone's accessor makes its own.
    for (size_t i = 0; i < clone->memberVars.size() && i < source->memberVars.size(); ++i) {
        const CORVValueEx& from = *source->memberVars[i];
        CORVValueEx& to = *clone->memberVars[i];
        // A value that is not a value copy is skipped, so the clone keeps the one its constructor
        // made.
        if (!from.IsValueCopy()) continue;
        to = from;
        to.SetCopyedValue(from.AsPtr() != nullptr);
    }
    for (const Area* area : source->areas) clone->areas.push_back(CloneAreaTree(area, clone));
    // With no parent given, the clone is appended beside its source. The recursion below passes
    // the clone as parent, which keeps copied children out of the source's own list.
    Control* home = parent ? parent : source->parent;
    if (home) {
        clone->parent = home;
        home->children.push_back(clone);
    }
    if (withChildren) {
        std::vector<Control*> children = source->children;
        for (Control* child : children) CloneControl(child, clone, child->name, true);
    }
    return clone;
}

}  // namespace orvengine
