#pragma once
// Helpers of the flat function interface, whose records and declarations are the plug-in's public
// C header, OrvelleKernelCtrls.h. A flat function is a short extern "C" wrapper over a class
// method, generated from the class's method list (MethodList.h), which also writes its declaration
// into that header; the plug-in is built with -Werror=missing-declarations (GCC; clang's
// counterpart is -Werror=missing-prototypes, kernelctrls/CMakeLists.txt), so a flat function the
// header lacks does not compile, and one that differs from its declaration conflicts with it.
//
// A C host cannot catch a C++ exception, and one that leaves an extern "C" function ends the
// process; so each flat function ends any exception in its neutral result (docs/plugins.md): no
// effect beyond what was done, 0, false or null, output records left as they are. The generated
// function carries that guard around every body, also one written by hand. Counts and indices
// that a control cannot hold are refused before anything is allocated, so the guard is the last
// line, not the way a bad value is handled.
//
// The forms below give each C++ parameter and result type its C type and conversion: the
// method list names a type, and the wrapper takes and gives the C form (ParameterForm,
// ResultForm). The In and Out helpers are also what a body written by hand uses.
//
// A null output record is accepted and left alone; the object argument is not tested (a null
// object is the caller's error) unless its class says so (kNullObjectDoesNothing).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "OrvelleKernelCtrls.h"
#include "plugin/CtrlObject.h"
#include "orv/Export.h"
#include "orv/Handle.h"
#include "orv/Objects.h"
#include "orv/StrWrapper.h"
#include "orv/Types.h"

namespace ORV::flat {

// ---- input ----

// The record's UTF-8 text; the empty text for a null record or a null text.
StrWrapper InText(const ORVStrRecord* record);

inline bool InBool(int32_t value) { return value != 0; }

inline Color InColor(ORVColor color) { return Color(color); }
// A null pointer reads as 0 (transparent black).
inline Color InColor(const ORVColor* color) { return Color(color ? *color : ORVColor{0}); }

// The count elements of an input array; empty for a null record or null data.
template <class Element>
std::span<const Element> InArray(const ORVArrayRecord* record) {
    if (!record || !record->data) return {};
    return {static_cast<const Element*>(record->data), record->count};
}

// An area or a control named by the address of its engine handle object: a wrapper of it (not
// owned) when the address is that of a live object, else a wrapper of nothing. The address is
// only compared, never read through.
inline CArea InArea(const ORVJSObject* address) { return CArea(CORVValue(CObjectBase::FromHandleObject(address))); }
inline CCtrlBase InControl(const ORVJSObject* address) { return CCtrlBase(CObjectBase::FromHandleObject(address)); }

// ---- output ----

inline int32_t OutBool(bool value) { return value ? 1 : 0; }

inline ORVColor OutColor(const Color& color) { return color.ToORVColor(); }
inline void OutColor(const Color& color, ORVColor* out) {
    if (out) *out = color.ToORVColor();
}

// The engine's handle object of the wrapped area or control (null when it names nothing).
inline ORVJSObject* OutHandle(const CBase& object) {
    return const_cast<ORVJSObject*>(CObjectBase().GetHandleObject(object.GetJSObject()));
}

// Grows the record's buffer to the text's length + 1 bytes and writes the text and its NUL.
void OutText(ORVOutStrRecord* record, std::string_view text);
inline void OutText(ORVOutStrRecord* record, const StrWrapper& text) {
    OutText(record, std::string_view(text.GetText(), text.GetLength()));
}
inline void OutText(ORVOutStrRecord* record, const std::string& text) { OutText(record, std::string_view(text)); }
inline void OutText(ORVOutStrRecord* record, const char* text) { OutText(record, std::string_view(text ? text : "")); }

// Output arrays: data grown to the values' count, every element written, count set.
void OutInts(ORVArrayRecord* record, std::span<const int32_t> values);
void OutPointers(ORVArrayRecord* record, std::span<void* const> values);
// Elements are ORVOutStrRecord. Slots dropped when the array shrinks have their texts freed.
void OutTexts(ORVArrayRecord* record, std::span<const std::string> texts);
void OutTexts(ORVArrayRecord* record, std::span<const StrWrapper> texts);

// ---- results ----

// The neutral result of a flat function of the C result type C: 0, 0.0, false (0) or null;
// nothing for void.
template <class C>
C Neutral() noexcept {
    if constexpr (!std::is_void_v<C>) return C{};
}

// ---- forms: the C type of a method's parameter or result and its conversion ----

// Forms a method list names for engine arrays (ORVArray), whose elements the C side sees as:
struct Texts {};     // string records: ORVStrRecord in, ORVOutStrRecord out
struct Ints {};      // 32-bit integers
struct Pointers {};  // out: each element's raw pointer (the records a control hands out)
struct Handles {};   // out: each element's engine handle object, null for one that names nothing

// ParameterForm<T, As>: C, the flat function's parameter type for a method parameter of type T
// (const and reference dropped), and In(C), the value the method gets. As is the C type or form
// the list names; void takes T's default.
template <class T, class As = void>
struct ParameterFormOf;
template <class T, class As = void>
using ParameterForm = ParameterFormOf<std::remove_cvref_t<T>, As>;
template <class T, class As = void>
using CParameter = typename ParameterForm<T, As>::C;

// As itself, for a C type the method takes as it is (a record pointer, a count).
template <class T>
struct SameForm {
    using C = T;
    static T In(T value) { return value; }
};

template <> struct ParameterFormOf<bool> {
    using C = int32_t;
    static bool In(int32_t value) { return InBool(value); }
};
template <> struct ParameterFormOf<int> : SameForm<int32_t> {};
template <> struct ParameterFormOf<uint64_t> : SameForm<uint64_t> {};
template <> struct ParameterFormOf<double> : SameForm<double> {};
template <> struct ParameterFormOf<unsigned, int32_t> {
    using C = int32_t;
    static unsigned In(int32_t value) { return static_cast<unsigned>(value); }
};
template <class E> struct ParameterFormOf<Enum<E>> {
    using C = int32_t;
    static Enum<E> In(int32_t value) { return Enum<E>(value); }
};
template <class T> struct ParameterFormOf<T*> : SameForm<T*> {};
template <> struct ParameterFormOf<StrWrapper> {
    using C = const ORVStrRecord*;
    static StrWrapper In(const ORVStrRecord* record) { return InText(record); }
};
template <> struct ParameterFormOf<Color> {
    using C = ORVColor;
    static Color In(ORVColor color) { return InColor(color); }
};
template <> struct ParameterFormOf<Color, const ORVColor*> {
    using C = const ORVColor*;
    static Color In(const ORVColor* color) { return InColor(color); }
};
template <class Handle> struct AreaForm {
    using C = Handle;
    static CArea In(Handle address) { return InArea(address); }
};
template <> struct ParameterFormOf<CArea> : AreaForm<ORVJSObject*> {};
template <> struct ParameterFormOf<CArea, const ORVJSObject*> : AreaForm<const ORVJSObject*> {};
template <class Handle> struct ControlForm {
    using C = Handle;
    static CCtrlBase In(Handle address) { return InControl(address); }
};
template <> struct ParameterFormOf<CCtrlBase> : ControlForm<ORVJSObject*> {};
template <> struct ParameterFormOf<CCtrlBase, const ORVJSObject*> : ControlForm<const ORVJSObject*> {};
// An array of string records, one text value each.
template <> struct ParameterFormOf<ORVArray, Texts> {
    using C = const ORVArrayRecord*;
    static ORVArray In(const ORVArrayRecord* record);
};
// An array of 32-bit integers, one integer value each.
template <> struct ParameterFormOf<ORVArray, Ints> {
    using C = const ORVArrayRecord*;
    static ORVArray In(const ORVArrayRecord* record);
};

// ResultForm<R, As>: how the flat function gives a method's result of type R. Returned: C, the
// flat function's result type, and Out(R) (C void: nothing). Into a record: Record, the output
// record's type, and Out(Record, R); the function then returns nothing.
template <class R, class As = void>
struct ResultFormOf;
template <class R, class As = void>
using ResultForm = ResultFormOf<R, As>;

template <class Form>
concept IntoRecord = requires { typename Form::Record; };
template <class Form>
struct CResultOf {
    using type = typename Form::C;
};
template <IntoRecord Form>
struct CResultOf<Form> {
    using type = void;
};
template <class R, class As = void>
using CResult = typename CResultOf<ResultForm<R, As>>::type;
template <class R, class As = void>
using CRecord = typename ResultForm<R, As>::Record;

template <class T>
struct ReturnedAsItIs {
    using C = T;
    static T Out(T value) { return value; }
};

template <> struct ResultFormOf<void> {
    using C = void;
};
template <> struct ResultFormOf<bool> {
    using C = int32_t;
    static int32_t Out(bool value) { return OutBool(value); }
};
template <> struct ResultFormOf<int> : ReturnedAsItIs<int32_t> {};
template <> struct ResultFormOf<uint64_t> : ReturnedAsItIs<uint64_t> {};
template <> struct ResultFormOf<double> : ReturnedAsItIs<double> {};
template <> struct ResultFormOf<uint64_t, int32_t> {
    using C = int32_t;
    static int32_t Out(uint64_t value) { return static_cast<int32_t>(value); }
};
template <class E> struct ResultFormOf<Enum<E>> : ReturnedAsItIs<int32_t> {};
template <class T> struct ResultFormOf<T*> : ReturnedAsItIs<T*> {};
// A record the control keeps, handed out by its address.
template <class T> struct ResultFormOf<T&> {
    using C = T*;
    static T* Out(T& record) { return &record; }
};
template <> struct ResultFormOf<Color> {
    using C = ORVColor;
    static ORVColor Out(const Color& color) { return OutColor(color); }
};
template <> struct ResultFormOf<StrWrapper> {
    using Record = ORVOutStrRecord*;
    static void Out(ORVOutStrRecord* record, const StrWrapper& text) { OutText(record, text); }
};
template <class Handle> struct HandleForm {
    using C = Handle;
    static Handle Out(const CBase& object) { return OutHandle(object); }
};
template <> struct ResultFormOf<CArea> : HandleForm<ORVJSObject*> {};
template <> struct ResultFormOf<CArea&> : HandleForm<ORVJSObject*> {};
template <> struct ResultFormOf<CArea, void*> : HandleForm<void*> {};
template <> struct ResultFormOf<CCtrlBase> : HandleForm<ORVJSObject*> {};
// A control the object keeps (null: none).
template <> struct ResultFormOf<CCtrlBase*> {
    using C = ORVJSObject*;
    static ORVJSObject* Out(const CCtrlBase* control) { return control ? OutHandle(*control) : nullptr; }
};
struct ArrayRecordForm {
    using Record = ORVArrayRecord*;
};
template <> struct ResultFormOf<ORVArray, Texts> : ArrayRecordForm {
    static void Out(ORVArrayRecord* record, const ORVArray& texts);
};
template <> struct ResultFormOf<ORVArray, Ints> : ArrayRecordForm {
    static void Out(ORVArrayRecord* record, const ORVArray& ints);
};
template <> struct ResultFormOf<ORVArray, Pointers> : ArrayRecordForm {
    static void Out(ORVArrayRecord* record, const ORVArray& pointers);
};
template <> struct ResultFormOf<ORVArray, Handles> : ArrayRecordForm {
    static void Out(ORVArrayRecord* record, const ORVArray& objects);
};
template <class As> struct ResultFormOf<ORVArray&, As> : ResultFormOf<ORVArray, As> {};
template <class As> struct ResultFormOf<const ORVArray&, As> : ResultFormOf<ORVArray, As> {};

// ---- calling the method ----

// A class whose flat functions take a null object as no object: they do nothing, return their
// neutral result and write the empty value into their output record.
template <class T>
inline constexpr bool kNullObjectDoesNothing = false;

// The C result of call(), the method called on object with the converted parameters.
template <class R, class As = void, class Object, class Call>
CResult<R, As> Returned(Object* object, Call call) {
    using Form = ResultForm<R, As>;
    if constexpr (kNullObjectDoesNothing<Object>) {
        if (!object) return Neutral<CResult<R, As>>();
    }
    if constexpr (std::is_void_v<R>) call();
    else return Form::Out(call());
}

// call()'s result written into the output record.
template <class R, class As = void, class Object, class Call>
void Written(Object* object, CRecord<R, As> record, Call call) {
    using Form = ResultForm<R, As>;
    if constexpr (kNullObjectDoesNothing<Object>) {
        if (!object) return Form::Out(record, std::remove_cvref_t<R>());
    }
    Form::Out(record, call());
}

// ---- _New and _Delete ----

// A new T acting for the engine control that handle names: the engine's handle object or a copy
// of the host's own, read as it is (a null pointer: no control). Null for a handle object that the
// engine handed out for a control that is gone, which is known by its address and not read.
template <class T>
T* NewControl(const ORVJSObject* handle) {
    if (CObjectBase::IsGoneHandleObject(handle)) return nullptr;
    const CCtrlBase control(handle ? *handle : ORVJSObject());
    return new T(control);
}

// Frees an object from NewControl<T>, through T's virtual destructor. Null does nothing.
template <class T>
void DeleteControl(void* object) {
    static_assert(std::has_virtual_destructor_v<T>,
                  "a class without a virtual destructor uses ORV_FLAT_NEW_DELETE_PLAIN");
    DeleteCtrlObject(static_cast<T*>(object));
}

// The same for a class without a virtual destructor: T's destructor, then the memory.
template <class T>
void DeletePlainControl(void* object) {
    DeleteCtrlObject(static_cast<T*>(object));
}

}  // namespace ORV::flat

// Name_New(handle) and Name_Delete(object) of one control class with a virtual destructor, each
// guarded as the generated flat functions are.
#define ORV_FLAT_NEW_DELETE(Name, Class) ORV_FLAT_NEW_DELETE_BY(Name, Class, DeleteControl)
// The same for a class without a virtual destructor (the form).
#define ORV_FLAT_NEW_DELETE_PLAIN(Name, Class) ORV_FLAT_NEW_DELETE_BY(Name, Class, DeletePlainControl)

#define ORV_FLAT_NEW_DELETE_BY(Name, Class, deleter)                        \
    extern "C" ORV_EXPORT Class* Name##_New(ORV::ORVJSObject* handle) try { \
        return ORV::flat::NewControl<Class>(handle);                        \
    } catch (...) {                                                         \
        return nullptr;                                                     \
    }                                                                       \
    extern "C" ORV_EXPORT void Name##_Delete(void* object) try {            \
        ORV::flat::deleter<Class>(object);                                  \
    } catch (...) {                                                         \
    }
