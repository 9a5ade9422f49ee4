#pragma once
// Member variables: named per-instance values of a control class, registered with the engine once
// per process and then read and written by the index the engine assigns.
//
// A class declares its variables as one table next to the class, in its .cpp:
//
//   int CORVLed::s_numberHeight = -1;
//   ORV::MemberVarList& CORVLed::MemberVars() { return s_ledVars; }
//   static ORV::MemberVarList s_ledVars{
//       {"NumberHeight", &CORVLed::s_numberHeight, CORVValue(48)},
//       {"TextHorAlign", &CORVLed::s_textHorAlign, CORVValue("left")},
//   };
//
// Keep the index variables private to the class: a plug-in is linked -Bsymbolic, so a program
// that read a public static of an exported class would read a copy of its own that stays -1.
//
// The table registers its fields when the plug-in is loaded; the class's first object registers
// the list and keeps the definition index.
#include <initializer_list>
#include <vector>

#include "orv/Components.h"
#include "orv/Platform.h"
#include "orv/Value.h"

namespace ORV {

struct MemberVarDef {
    const char* name;
    int* index;  // the class's index variable: -1 until the engine fills it in
    CORVValue defaultValue;
    MemberVarDeleter deleter = nullptr;
};

class MemberVarList {
public:
    MemberVarList(std::initializer_list<MemberVarDef> defs);
    MemberVarList(const MemberVarList&) = delete;
    MemberVarList& operator=(const MemberVarList&) = delete;

    // Registers the set list with the engine while the definition index is -1.
    void RegisterDefinitionsOnce();
    int DefinitionIndex() const { return m_definitionIndex; }

private:
    CAutoVarPropRelease m_fields;
    std::vector<CAutoVarPropRelease*> m_sets;
    int m_definitionIndex = -1;
};

// Reaches a class's list when it declares one (static MemberVarList& MemberVars()).
template <class T>
struct MemberVarRegistration {
    static void RegisterDefinitionsOnce() {
        if constexpr (requires { T::MemberVars(); }) T::MemberVars().RegisterDefinitionsOnce();
    }
    static int DefinitionIndex() {
        if constexpr (requires { T::MemberVars(); })
            return T::MemberVars().DefinitionIndex();
        else
            return -1;
    }
};

// Plain member-variable values of the instance that handle names.
CORVValue ReadMemberVar(const ORVJSObject& handle, int index);
void WriteMemberVar(const ORVJSObject& handle, int index, const CORVValue& value);

// The copy-on-write accessor of a pointer-valued member variable. Returns the instance's object,
// creating it (empty, or as a copy of a value the engine copied from another instance) when
// needed; with create false returns the current object or null and makes nothing. V is copied
// from a copied source by its assignment (areas move ownership, containers copy content).
template <class V>
V* AccessPointerVar(const ORVJSObject& handle, int index, bool create = true);

// Deleters. DeleteVarValue<T> frees a T made by new or new[]; DeleteObjectVarValue frees a single
// engine wrapper (CBase and derived) through its virtual destructor.
template <class T>
bool DeleteVarValue(void* object, bool isArray) {
    if (!object) return false;
    if (isArray)
        delete[] static_cast<T*>(object);
    else
        delete static_cast<T*>(object);
    return true;
}
bool DeleteObjectVarValue(void* object, bool isArray);

// ---- implementation of the accessor ----

namespace detail {
// Stores a freshly made object in the variable and marks it as this instance's own. False when
// the handle or the index names no variable (the object is then not stored).
bool StoreOwnedPointer(const ORVJSObject& handle, int index, void* object);
}  // namespace detail

template <class V>
V* AccessPointerVar(const ORVJSObject& handle, int index, bool create) {
    CORVValueEx* value = GetMemberVarValue(handle, GetMemberVarComponent(handle), index);
    V* current = value ? static_cast<V*>(value->AsPtr()) : nullptr;
    if (!create) return current;
    V* source = nullptr;
    if (value && value->IsCopyedValue()) {
        value->AssignComponent(nullptr);
        source = current;
    } else if (current) {
        return current;
    }
    V* object = new V;
    if (source) *object = *source;
    if (!detail::StoreOwnedPointer(handle, index, object)) {
        // Nowhere to keep it (no instance, or no such variable): callers still get an empty
        // object to act on, one scratch object per type, rather than a leak.
        delete object;
        static V scratch;
        scratch = V();
        return &scratch;
    }
    return object;
}

}  // namespace ORV
