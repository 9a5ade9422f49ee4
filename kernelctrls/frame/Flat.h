#pragma once
// The shared conversions of the flat function interface, whose records and declarations are the
// plug-in's public C header, OrvelleKernelCtrls.h. A flat function is a short extern "C" wrapper
// over a class method, written from the class's method list (frame/MethodList.h) by
// kernelctrls/flatgen into flat/<Prefix>Flat.cpp, which also writes its declaration into that
// header: it converts each argument with one function below (InBool, InText, ...), calls the
// method and converts its result (OutBool, OutText, ...). The plug-in is built with
// -Werror=missing-declarations (GCC; clang's counterpart is -Werror=missing-prototypes,
// kernelctrls/CMakeLists.txt), so a flat function the header lacks does not compile, and one that
// differs from its declaration conflicts with it.
//
// A C host cannot catch a C++ exception, and one that leaves an extern "C" function ends the
// process; so each flat function ends any exception in its neutral result (docs/plugins.md): no
// effect beyond what was done, 0, false or null, output records left as they are. The generated
// function carries that guard around every body, also one written by hand. Counts and indices
// that a control cannot hold are refused before anything is allocated, so the guard is the last
// line, not the way a bad value is handled.
//
// A null output record is accepted and left alone; the object argument is not tested (a null
// object is the caller's error) unless its class's flat functions say so (flatgen).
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

// The engine's handle object of a control the object keeps (null: none).
inline ORVJSObject* OutHandle(const CCtrlBase* control) { return control ? OutHandle(*control) : nullptr; }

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

// Forms a method list names for engine arrays (ORVArray), whose elements the C side sees as:
struct Texts {};     // string records: ORVStrRecord in, ORVOutStrRecord out
struct Ints {};      // 32-bit integers
struct Pointers {};  // out: each element's raw pointer (the records a control hands out)
struct Handles {};   // out: each element's engine handle object, null for one that names nothing

// An engine array of one text value per string record of the input array.
ORVArray InTexts(const ORVArrayRecord* record);
// An engine array of one integer value per 32-bit integer of the input array.
ORVArray InInts(const ORVArrayRecord* record);

// An engine array into an output array: each element's text, integer, raw pointer or engine
// handle object.
void OutTexts(ORVArrayRecord* record, const ORVArray& texts);
void OutInts(ORVArrayRecord* record, const ORVArray& ints);
void OutPointers(ORVArrayRecord* record, const ORVArray& pointers);
void OutHandles(ORVArrayRecord* record, const ORVArray& objects);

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

// Frees an object from NewControl<T> through its exact class (CtrlObject.h). Null does nothing.
template <class T>
void DeleteControl(void* object) {
    DeleteCtrlObject(static_cast<T*>(object));
}

}  // namespace ORV::flat
