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
//
// A pointer-valued variable whose object the engine frees names its deleter, and the copier that
// gives a clone its own copy of the object (see "Clones" below):
//
//   {"AllItems", &s_allItems, none, ORV::DeleteVarValue<ORV::ORVArray>, ORV::CopyVarValue<ORV::ORVArray>},
//   {"bgArea", &s_bgArea, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "orv/CloneMap.h"
#include "orv/Components.h"
#include "orv/Objects.h"
#include "orv/Platform.h"
#include "orv/Value.h"

namespace ORV {

struct MemberVarDef {
    const char* name;
    int* index;  // the class's index variable: -1 until the engine fills it in
    CORVValue defaultValue;
    MemberVarDeleter deleter = nullptr;
    // Without one a clone starts at the default (a null pointer), which the accessor fills anew.
    MemberVarCopier copier = nullptr;
};

class MemberVarList {
public:
    MemberVarList(std::initializer_list<MemberVarDef> defs) : MemberVarList(std::span(defs.begin(), defs.end())) {}
    // A list made at run time: the rows of a table that several classes share, as one class has them.
    explicit MemberVarList(std::span<const MemberVarDef> defs);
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
// creating it (empty, or as a copy of a value marked as copied from another instance) when
// needed; with create false returns the current object or null and makes nothing. V is copied
// from a copied source by its assignment (areas move ownership, containers copy content). The
// engine marks no value as copied: a clone's values are its own from the start (below).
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

// ---- clones ----
//
// When the engine clones a control it gives the clone a copy of each pointer value, made by the
// field's copier with the engine objects it names mapped to the clone's own (orv/CloneMap.h):
// - CopyVarValue<T>: a copy of the T (new T(source)), whose handles RemapHandles maps. Every
//   element type needs a RemapHandles of its own; plain values (numbers, texts, colours) have
//   one that does nothing, so a record that holds a wrapper does not compile until it says how
//   its wrappers map.
// - CopyObjectVarValue: an area or control wrapper naming the clone's counterpart.
// - CopyEngineObjectVarValue: the same pointer, for an object the engine keeps for the whole
//   process (a UI-state component) and that clones share by design.
// A record that other values point at (an item of a list) is copied by the value that owns it,
// which notes the copy (CloneMap::NoteCopy); the pointers to it map with RemapPointer.

template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void RemapHandles(T&, CloneMap&) {}
inline void RemapHandles(std::string&, CloneMap&) {}
inline void RemapHandles(StrWrapper&, CloneMap&) {}
inline void RemapHandles(Color&, CloneMap&) {}
inline void RemapHandles(Rect&, CloneMap&) {}
inline void RemapHandles(ORVFont&, CloneMap&) {}

inline void RemapHandles(ORVJSObject& handle, CloneMap& map) { handle = map.Map(handle); }
// The wrappers stay unowned: a copy never owns its engine object.
inline void RemapHandles(CArea& area, CloneMap& map) { area = CArea(CORVValue(map.Map(area.GetJSObject()))); }
inline void RemapHandles(CCtrlBase& control, CloneMap& map) { control = CCtrlBase(map.Map(control.GetJSObject())); }
inline void RemapHandles(CORVValue& value, CloneMap& map) { RemapValue(value, map); }
inline void RemapHandles(ORVArray& array, CloneMap& map) {
    for (int i = 0; i < array.GetCount(); ++i) RemapValue(array[i], map);
}

template <class T>
void RemapHandles(std::vector<T>& list, CloneMap& map) {
    for (T& element : list) RemapHandles(element, map);
}
template <class T>
void RemapHandles(std::unique_ptr<T>& owned, CloneMap& map) {
    if (owned) RemapHandles(*owned, map);
}
template <class T>
void RemapHandles(std::optional<T>& value, CloneMap& map) {
    if (value) RemapHandles(*value, map);
}

// A pointer to a record that another value owns: the clone's copy of the record once every value
// is copied; null when the clone has none.
template <class T>
void RemapPointer(T*& pointer, CloneMap& map) {
    if (!pointer) return;
    map.AfterCopies([](void* place, CloneMap& m) {
        T*& target = *static_cast<T**>(place);
        target = static_cast<T*>(m.CopyOf(target));
    }, &pointer);
}

template <class T>
void* CopyVarValue(const void* object, CloneMap& map) {
    auto* copy = new T(*static_cast<const T*>(object));
    RemapHandles(*copy, map);
    return copy;
}
void* CopyObjectVarValue(const void* object, CloneMap& map);
void* CopyEngineObjectVarValue(const void* object, CloneMap& map);

// The copy of an array of addresses of records that the value owns: copyRecord(original) makes
// the clone's record (its handles mapped), which is noted for the values that point at it.
template <class R, class CopyRecord>
void* CopyOwnedRecordArray(const void* object, CloneMap& map, CopyRecord copyRecord) {
    auto* copy = new ORVArray(*static_cast<const ORVArray*>(object));
    for (int i = 0; i < copy->GetCount(); ++i) {
        const auto* original = static_cast<const R*>((*copy)[i].AsPtr());
        R* record = original ? copyRecord(*original) : nullptr;
        if (record) map.NoteCopy(original, record);
        (*copy)[i] = CORVValue(static_cast<void*>(record));
    }
    return copy;
}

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
