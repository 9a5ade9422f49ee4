#include "orv/MemberVars.h"

#include "orv/Objects.h"

namespace ORV {

MemberVarList::MemberVarList(std::initializer_list<MemberVarDef> defs) {
    for (const MemberVarDef& def : defs) {
        CORVValue defaultValue(def.defaultValue);
        m_fields.push_back(GetPlatform()->RegisterMemberVar(def.name, def.index, &defaultValue, false, 0, 0, "",
                                                            def.deleter, false));
        *def.index = -1;
    }
    m_sets.push_back(&m_fields);
    m_definitionIndex = -1;
}

void MemberVarList::RegisterDefinitionsOnce() {
    if (m_definitionIndex == -1) m_definitionIndex = GetPlatform()->RegisterMemberVarDefs(&m_sets);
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

namespace detail {

bool StoreOwnedPointer(const ORVJSObject& handle, int index, void* object) {
    CORVComponentBase* storage = GetMemberVarComponent(handle);
    CORVValueEx* stored = storage ? storage->SetVarPropValue(handle, index, CORVValue(object), false, true) : nullptr;
    if (!stored) return false;
    stored->SetCopyedValue(false);
    stored->SetShouldDelPtr(true);
    if (!stored->IsPropFieldInherit()) stored->SetValueCopy(true, true);
    return true;
}

}  // namespace detail

}  // namespace ORV
