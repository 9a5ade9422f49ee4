/*
 * Registered fields live in one process-wide registry, and a definition is an ordered list of
 * pointers to them. A field's position in its definition is also the position of its value in a
 * control's memberVars, so registration, instance creation and index look-ups must agree on that
 * order. Register fields first, then their definitions, then make instances. A value frees its
 * pointer through the field's deleter only while its ownership flags say so, so code that replaces
 * a value calls ReleaseValue first and sets the flags afterwards.
 */
#include "MemberVars.h"

#include "Control.h"
#include "orv/Platform.h"

namespace orvengine {

namespace {

struct Registry {
    // Owns the fields. Entries are only added here, so the plain pointers in definitions stay
    // good.
    std::vector<std::unique_ptr<MemberField>> fields;
    std::vector<std::vector<MemberField*>> definitions;
};

Registry& TheRegistry() {
    // Never destroyed: plug-ins release their lists during their own static teardown.
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

MemberField::MemberField(const char* name, int* index, const CORVValue& defaultValue, MemberVarDeleter d)
    : CPropFieldBase(ORV::StrWrapper(name), defaultValue, defaultValue.GetDataType()), indexVariable(index), deleter(d) {}

MemberField* RegisterField(const char* name, int* index, const CORVValue* defaultValue, MemberVarDeleter deleter) {
    // A null name becomes an empty one and a null default an empty value. The field's data type is
    // taken from this default.
    auto field = std::make_unique<MemberField>(name ? name : "", index, defaultValue ? *defaultValue : CORVValue(), deleter);
    MemberField* raw = field.get();
    TheRegistry().fields.push_back(std::move(field));
    return raw;
}

int RegisterDefinitions(const std::vector<CAutoVarPropRelease*>& sets) {
    std::vector<MemberField*> fields;
    for (CAutoVarPropRelease* list : sets) {
        if (!list) continue;
        for (int i = 0; i < list->size(); ++i) {
            auto* field = static_cast<MemberField*>((*list)[i]);
            // Numbering runs on across the lists: with lists of two and three fields, the second
            // list's fields get 2, 3 and 4. A null list takes no numbers.
            if (field->indexVariable) *field->indexVariable = static_cast<int>(fields.size());
            fields.push_back(field);
        }
    }
    Registry& registry = TheRegistry();
    registry.definitions.push_back(std::move(fields));
    return static_cast<int>(registry.definitions.size() - 1);
}

const std::vector<MemberField*>& DefinitionFields(int definitionIndex) {
    // The result is a reference into the registry, or to this shared empty list. Registering a
    // further definition can move the lists, so don't hold the reference across that.
    static const std::vector<MemberField*> none;
    const Registry& registry = TheRegistry();
    if (definitionIndex < 0 || definitionIndex >= static_cast<int>(registry.definitions.size())) return none;
    return registry.definitions[definitionIndex];
}

PoolVector<std::unique_ptr<CORVValueEx>> MakeInstanceValues(int definitionIndex, CORVComponentBase* storage) {
    PoolVector<std::unique_ptr<CORVValueEx>> values;
    for (MemberField* field : DefinitionFields(definitionIndex)) {
        auto value = std::make_unique<CORVValueEx>(field->GetDefault());
        value->SetField(field);
        value->AssignComponent(storage);
        values.push_back(std::move(value));
    }
    return values;
}

void ReleaseValue(CORVValueEx& value) {
    void* pointer = value.AsPtr();
    auto* field = static_cast<MemberField*>(value.GetDesignPropField());
    // The pointer is freed only if the value is flagged to free it, is not marked as a copied
    // value and has a component. Clearing the flag below keeps a second call from freeing it
    // again, though the value still holds the old pointer until it is overwritten.
    bool own = pointer && value.ShouldDelPtr() && !value.IsCopyedValue() && value.GetComponent();
    if (own && field && field->deleter) field->deleter(pointer, false);
    value.SetShouldDelPtr(false);
}

void CopyMemberValue(const CORVValueEx& from, CORVValueEx& to, CORVComponentBase* storage, ORV::CloneMap& map) {
    if (!from.IsValueCopy()) return;  // the clone keeps its default
    auto* field = static_cast<MemberField*>(from.GetDesignPropField());
    ReleaseValue(to);
    if (from.GetDataType() == CORVValue::DT_POINTER) {
        void* source = from.AsPtr();
        void* copy = source && field && field->copier ? field->copier(source, map) : nullptr;
        to = CORVValue(copy);
        // A copier that hands back the object itself shares an engine object that no instance owns.
        to.SetShouldDelPtr(copy && copy != source && field->deleter);
    } else {
        to = from;
        ORV::RemapValue(to, map);
        to.SetShouldDelPtr(false);
    }
    // ReleaseValue tests the copied mark and the component, so both are set here after the
    // assignment; otherwise the clone's own pointer would not be freed.
    to.SetCopyedValue(false);
    to.SetValueCopy(true, true);
    to.AssignComponent(storage);
}

}  // namespace orvengine

// ---- exported engine functions ----

void SetMemberVarCopier(CPropFieldBase* field, ORV::MemberVarCopier copier) {
    if (auto* registered = dynamic_cast<orvengine::MemberField*>(field)) registered->copier = copier;
}

void ORV::RemapValue(CORVValue& value, CloneMap& map) {
    switch (value.GetDataType()) {
        case CORVValue::DT_OBJECT: value = CORVValue(map.Map(value.AsObject())); break;
        case CORVValue::DT_INSTANCE: value = CORVValue(map.Map(value.AsObject()).GetCtrlHandle()); break;
        case CORVValue::DT_ARRAY: {
            ORVArray& items = *value.AsArray();
            for (int i = 0; i < items.GetCount(); ++i) RemapValue(items[i], map);
            break;
        }
        case CORVValue::DT_POINTER:
            if (value.AsPtr())
                map.AfterCopies([](void* place, CloneMap& m) {
                    auto& target = *static_cast<CORVValue*>(place);
                    target = CORVValue(m.CopyOf(target.AsPtr()));
                }, &value);
            break;
        default: break;
    }
}

CORVValueEx* GetMemberVarValue(const ORV::ORVJSObject& handle, CORVComponentBase*, int index) {
    orvengine::Control* control = orvengine::FindControl(handle);
    if (!control || index < 0 || index >= static_cast<int>(control->memberVars.size())) return nullptr;
    return control->memberVars[index].get();
}

CORVComponentBase* GetMemberVarComponent(const ORV::ORVJSObject& handle) {
    orvengine::Control* control = orvengine::FindControl(handle);
    return control ? control->memberVarStorage.get() : nullptr;
}

CORVValueEx* CORVComponentBase::SetVarPropValue(const ORV::ORVJSObject& handle, int index, const CORVValue& value,
                                                bool, bool) {
    orvengine::Control* control = orvengine::FindControl(handle);
    if (!control || index < 0 || index >= static_cast<int>(control->memberVars.size())) return nullptr;
    CORVValueEx& stored = *control->memberVars[index];
    CORVValue copy(value);  // value may be the stored one
    orvengine::ReleaseValue(stored);
    stored = copy;
    stored.SetCopyedValue(false);
    // A pointer set this way is not the instance's to free: ReleaseValue leaves it alone while
    // this flag is off.
    stored.SetShouldDelPtr(false);
    stored.AssignComponent(control->memberVarStorage.get());
    return &stored;
}
