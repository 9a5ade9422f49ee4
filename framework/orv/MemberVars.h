#pragma once
// Member variables: named per-instance values of a control class, registered with the engine once
// per process and then read and written by the index the engine assigns.
//
// A class declares each variable as a typed handle, once, beside its table in its .cpp; the
// handle keeps the engine's index and knows the value's type:
//
//   namespace {
//   ORV::MemberVar<int> s_numberHeight;
//   ORV::MemberVar<ORV::StrWrapper> s_textHorAlign;
//   ORV::MemberVar<std::vector<int>> s_cellWidths;  // an object the variable holds
//   ORV::MemberVar<ORV::CArea> s_bgArea;
//   }  // namespace
//
//   ORV::MemberVarList& CORVLed::MemberVars() {
//       static ORV::MemberVarList vars{
//           {"NumberHeight", s_numberHeight, 48},
//           {"TextHorAlign", s_textHorAlign, "left"},
//           {"CellWidths", s_cellWidths},
//           {"bgArea", s_bgArea},
//       };
//       return vars;
//   }
//
// and reads and writes them for the instance a control (or a handle) names:
//
//   const int height = s_numberHeight.Get(*this);
//   s_numberHeight.Set(*this, 48);
//   s_cellWidths.Get(*this)->push_back(12);            // made empty on first use
//   if (const auto* widths = s_cellWidths.Find(*this))  // null while none was made
//
// Plain values are bool, int, int64_t, double, text (StrWrapper), Color, Rect, Point, an engine
// handle (ORVJSObject) and a pointer the instance does not own (V*): they are kept in the value
// itself and read back converted to the handle's type, the empty value of the type when there is
// none. A write takes what converts to the type and back unchanged (an int for a double, a text
// for a StrWrapper), never a narrowing one. A variable whose kind differs between the classes
// that share its code is a CORVValue, read and written as it stands. Every other type is an
// object the variable holds (a wrapper, a list, a record): the engine frees it with the
// instance, and a clone gets its own copy (see "Clones" below); the table entry takes the
// deleter and the copier from the type, or names a copier of its own.
//
// The handles stay inside the plug-in (a file's unnamed namespace, a class's detail header, a
// protected static of a shared base): a plug-in is linked -Bsymbolic, so a program that read a
// public static of an exported class would read a copy of its own that stays -1. A handle's index
// is -1 until the class's first object registers the table; a handle read then gives the empty
// value (an empty scratch object for a held object) and a write keeps nothing.
//
// The table registers its fields when the plug-in is loaded; the class's first object registers
// the list and keeps the definition index. The handles are constant-initialised, so a table may
// be built before or after them in any order of static initialisation.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "orv/CloneMap.h"
#include "orv/Components.h"
#include "orv/CtrlPlugIn.h"
#include "orv/Objects.h"
#include "orv/Platform.h"
#include "orv/Value.h"

namespace ORV {

template <class T>
class MemberVar;

// Whether a variable of type T keeps its value in itself (else it holds an object by pointer).
template <class T>
inline constexpr bool kPlainMemberValue =
    std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, double> || std::is_same_v<T, StrWrapper> || std::is_same_v<T, Color> ||
    std::is_same_v<T, Rect> || std::is_same_v<T, Point> || std::is_same_v<T, ORVJSObject> ||
    std::is_same_v<T, CORVValue> || std::is_pointer_v<T>;

// Whether a write of a V to a variable of type T keeps the value: a conversion without narrowing,
// or a number of at most 32 bits to a double (which holds every one of them exactly).
template <class V, class T>
concept ExactMemberValue =
    requires(V&& value) { T{std::forward<V>(value)}; } ||
    (std::is_same_v<T, double> && std::is_integral_v<std::remove_cvref_t<V>> &&
     !std::is_same_v<std::remove_cvref_t<V>, bool> && sizeof(std::remove_cvref_t<V>) <= 4);

template <class T>
bool DeleteVarValue(void* object, bool isArray);
template <class T>
void* CopyVarValue(const void* object, CloneMap& map);
bool DeleteObjectVarValue(void* object, bool isArray);
void* CopyObjectVarValue(const void* object, CloneMap& map);

// The deleter and the copier of a held object of type T: engine wrappers (CBase and derived) are
// freed through their virtual destructor and copied as the clone's counterpart, everything else
// is freed as a T and copied by CopyVarValue<T>.
template <class T>
constexpr MemberVarDeleter HeldDeleter() {
    if constexpr (std::is_base_of_v<CBase, T>)
        return DeleteObjectVarValue;
    else
        return DeleteVarValue<T>;
}
template <class T>
constexpr MemberVarCopier HeldCopier() {
    if constexpr (std::is_base_of_v<CBase, T>)
        return CopyObjectVarValue;
    else
        return CopyVarValue<T>;
}

// One entry of a class's table.
struct MemberVarDef {
    // A plain value and its default. A pointer value (V*) names a copier when clones share the
    // object it points at (CopyEngineObjectVarValue); without one a clone starts at null.
    template <class T>
        requires kPlainMemberValue<T>
    MemberVarDef(const char* name, MemberVar<T>& var, const std::type_identity_t<T>& defaultValue = T(),
                 MemberVarCopier copier = nullptr)
        : name(name), index(&var.m_index), defaultValue(MemberVar<T>::ToValue(defaultValue)), copier(copier) {}
    // A held object, starting as none; copier replaces the type's own (a value that owns records
    // other values point at notes its copies, orv/CloneMap.h).
    template <class T>
        requires(!kPlainMemberValue<T>)
    MemberVarDef(const char* name, MemberVar<T>& var, MemberVarCopier copier = HeldCopier<T>())
        : name(name),
          index(&var.m_index),
          defaultValue(static_cast<void*>(nullptr)),
          deleter(HeldDeleter<T>()),
          copier(copier) {}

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

    // The index of the variable of that name (-1 for none, and before registration); the plain
    // index only of one whose default is no pointer (a value a host may write as it stands).
    int IndexOf(std::string_view name) const;
    int PlainIndexOf(std::string_view name) const;

private:
    struct Named {
        std::string name;
        const int* index;
        bool plain;
    };
    const Named* Find(std::string_view name) const;

    CAutoVarPropRelease m_fields;
    std::vector<CAutoVarPropRelease*> m_sets;
    std::vector<Named> m_names;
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

// The typed handle of one member variable (see the top of this file). Get and Set act on the
// instance that a handle names, or on the one a control object acts for now.
template <class T>
class MemberVar {
public:
    constexpr MemberVar() = default;
    MemberVar(const MemberVar&) = delete;
    MemberVar& operator=(const MemberVar&) = delete;

    // The engine's index: -1 until the class's table is registered.
    int Index() const { return m_index; }

    // A plain value: the instance's value (the empty value of T when there is none).
    T Get(const ORVJSObject& instance) const
        requires kPlainMemberValue<T>
    {
        return FromValue(ReadMemberVar(instance, m_index));
    }
    // Takes what converts to T unchanged: a number that would be narrowed is converted by the
    // caller, so that no write changes a value unseen.
    template <class V>
        requires kPlainMemberValue<T> && ExactMemberValue<V, T>
    void Set(const ORVJSObject& instance, V&& value) const {
        WriteMemberVar(instance, m_index, ToValue(static_cast<T>(std::forward<V>(value))));
    }

    // A held object: the instance's own, made empty (or as its own copy) on first use; never null.
    T* Get(const ORVJSObject& instance) const
        requires(!kPlainMemberValue<T>)
    {
        return AccessPointerVar<T>(instance, m_index, true);
    }
    // The instance's object, or null while it has none; makes nothing.
    T* Find(const ORVJSObject& instance) const
        requires(!kPlainMemberValue<T>)
    {
        return AccessPointerVar<T>(instance, m_index, false);
    }

    decltype(auto) Get(IORVCtrlPlugIn& control) const { return Get(*control.GetJSObject()); }
    template <class V>
        requires kPlainMemberValue<T> && ExactMemberValue<V, T>
    void Set(IORVCtrlPlugIn& control, V&& value) const {
        Set(*control.GetJSObject(), std::forward<V>(value));
    }
    T* Find(IORVCtrlPlugIn& control) const
        requires(!kPlainMemberValue<T>)
    {
        return Find(*control.GetJSObject());
    }

private:
    friend struct MemberVarDef;

    static CORVValue ToValue(const T& value) {
        if constexpr (std::is_pointer_v<T>)
            return CORVValue(const_cast<void*>(static_cast<const void*>(value)));
        else if constexpr (std::is_same_v<T, int64_t>)
            return CORVValue(static_cast<long>(value));
        else
            return CORVValue(value);
    }
    static T FromValue(const CORVValue& value) {
        if constexpr (std::is_same_v<T, bool>) return value.AsBool();
        else if constexpr (std::is_same_v<T, int>) return value.AsInt();
        else if constexpr (std::is_same_v<T, int64_t>) return value.AsInt64();
        else if constexpr (std::is_same_v<T, double>) return value.AsDouble();
        else if constexpr (std::is_same_v<T, StrWrapper>) return value.AsString();
        else if constexpr (std::is_same_v<T, Color>) return value.AsColor();
        else if constexpr (std::is_same_v<T, Rect>) return value.AsRect();
        else if constexpr (std::is_same_v<T, Point>) return value.AsPoint();
        else if constexpr (std::is_same_v<T, ORVJSObject>) return value.AsObject();
        else if constexpr (std::is_same_v<T, CORVValue>) return value;
        else return static_cast<T>(value.AsPtr());
    }

    int m_index = -1;
};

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
