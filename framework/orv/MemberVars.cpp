/*
 * Builds a class's table of member variables and moves their values between instances and the
 * engine. The constructor registers the fields and RegisterDefinitionsOnce then registers the set;
 * both must have run before reads and writes by index can reach a variable. The remaining
 * functions free, copy and store the objects that variables hold by pointer.
 */
#include "orv/MemberVars.h"

#include "orv/Objects.h"

namespace ORV {

MemberVarList::MemberVarList(std::span<const MemberVarDef> defs) {
    for (const MemberVarDef& def : defs) {
        CORVValue defaultValue(def.defaultValue);
        CPropFieldBase* field =
            GetPlatform()->RegisterMemberVar(def.name, def.index, &defaultValue, false, 0, 0, "", def.deleter, false);
        m_fields.push_back(field);
        if (def.copier) SetMemberVarCopier(field, def.copier);
        *def.index = -1;
        // Keeps the address of the index, not its value, so lookups see the number the engine
        // fills in later. A pointer default, as every held object has, makes the entry not plain,
        // and PlainIndexOf then answers -1 for it.
        m_names.push_back({def.name, def.index, def.defaultValue.GetDataType() != CORVValue::DT_POINTER});
    }
    m_sets.push_back(&m_fields);
    m_definitionIndex = -1;
}

void MemberVarList::RegisterDefinitionsOnce() {
    // An answer of -1 leaves the guard open, so the next call tries again.
    if (m_definitionIndex == -1) m_definitionIndex = GetPlatform()->RegisterMemberVarDefs(&m_sets);
}

const MemberVarList::Named* MemberVarList::Find(std::string_view name) const {
    // With duplicate names the first table row wins.
    for (const Named& entry : m_names)
        if (entry.name == name) return &entry;
    return nullptr;
}

int MemberVarList::IndexOf(std::string_view name) const {
    const Named* entry = Find(name);
    return entry ? *entry->index : -1;
}

int MemberVarList::PlainIndexOf(std::string_view name) const {
    const Named* entry = Find(name);
    return entry && entry->plain ? *entry->index : -1;
}

CORVValue ReadMemberVar(const ORVJSObject& handle, int index) {
    CORVValueEx* value = GetMemberVarValue(handle, GetMemberVarComponent(handle), index);
    return value ? CORVValue(*value) : CORVValue();
}

void WriteMemberVar(const ORVJSObject& handle, int index, const CORVValue& value) {
    if (CORVComponentBase* storage = GetMemberVarComponent(handle))
        storage->SetVarPropValue(handle, index, value, false, true);
}

bool DeleteObjectVarValue(void* object, bool isArray) {
    // Wrappers are stored one by one; an array of them has no single type to destroy it with.
    if (!object || isArray) return false;
    delete static_cast<CBase*>(object);
    return true;
}

void* CopyObjectVarValue(const void* object, CloneMap& map) {
    const auto* wrapper = static_cast<const CBase*>(object);
    // The wrapper is dereferenced here, so object must not be null.
    const ORVJSObject mapped = map.Map(wrapper->GetJSObject());
    if (dynamic_cast<const CArea*>(wrapper)) return new CArea(CORVValue(mapped));
    if (dynamic_cast<const CCtrlBase*>(wrapper)) return new CCtrlBase(mapped);
    return nullptr;  // no other wrapper is kept in a variable: the clone starts without one
}

void* CopyEngineObjectVarValue(const void* object, CloneMap&) { return const_cast<void*>(object); }

namespace detail {

// On false the caller still owns object and must free it, as AccessPointerVar does.
bool StoreOwnedPointer(const ORVJSObject& handle, int index, void* object) {
    CORVComponentBase* storage = GetMemberVarComponent(handle);
    CORVValueEx* stored = storage ? storage->SetVarPropValue(handle, index, CORVValue(object), false, true) : nullptr;
    if (!stored) return false;
    // While marked as copied, the next AccessPointerVar with create true would duplicate the
    // object again instead of returning it.
    stored->SetCopyedValue(false);
    stored->SetShouldDelPtr(true);
    if (!stored->IsPropFieldInherit()) stored->SetValueCopy(true, true);
    return true;
}

}  // namespace detail

}  // namespace ORV
