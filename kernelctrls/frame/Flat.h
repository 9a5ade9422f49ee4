#pragma once
// Helpers of the flat function interface, whose records and declarations are the plug-in's public
// C header, OrvelleKernelCtrls.h. A flat function is a short extern "C" wrapper over the class
// method, declared in that header (the plug-in is built with -Werror=missing-declarations, so an
// undeclared one does not compile, and one that differs from its declaration conflicts with it).
// Its body is a function-try-block that ends in ORV_FLAT_CATCH (a function without a result) or
// ORV_FLAT_CATCH_RESULT (one with a result):
//
//   ORV_FLAT_NEW_DELETE(Button, CORVButton)
//   extern "C" ORV_EXPORT void Button_SetText(CORVButton* object, int32_t state, const ORVStrRecord* text) try {
//       object->SetText(state, ORV::flat::InText(text));
//   } ORV_FLAT_CATCH
//   extern "C" ORV_EXPORT int32_t Button_IsDrawColor(CORVButton* object) try {
//       return ORV::flat::OutBool(object->IsDrawColor());
//   } ORV_FLAT_CATCH_RESULT
//
// A C host cannot catch a C++ exception, and one that leaves an extern "C" function ends the
// process; so each flat function ends any exception in its neutral result (docs/plugins.md): no
// effect beyond what was done, 0, false or null, output records left as they are. The test
// kernel_flat_guard_test reads every definition and fails on one without its guard. Counts and
// indices that a control cannot hold are refused before anything is allocated, so the guard is the
// last line, not the way a bad value is handled.
//
// A null output record is accepted and left alone; the object argument is not tested (a null
// object is the caller's error).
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

// The neutral result of a flat function, of whatever type it returns: 0, 0.0, false (0) or null.
struct NeutralResult {
    template <class T>
    constexpr operator T() const noexcept {
        return T{};
    }
};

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

// The end of a flat function without a result: an exception ends the call, with the effects made
// up to it.
#define ORV_FLAT_CATCH \
    catch (...) {      \
    }
// The end of a flat function with a result: an exception ends the call with the neutral result.
#define ORV_FLAT_CATCH_RESULT             \
    catch (...) {                         \
        return ORV::flat::NeutralResult(); \
    }

// Name_New(handle) and Name_Delete(object) of one control class with a virtual destructor.
#define ORV_FLAT_NEW_DELETE(Name, Class)                                                                  \
    extern "C" ORV_EXPORT Class* Name##_New(ORV::ORVJSObject* handle) try {                               \
        return ORV::flat::NewControl<Class>(handle);                                                      \
    } ORV_FLAT_CATCH_RESULT                                                                               \
    extern "C" ORV_EXPORT void Name##_Delete(void* object) try {                                          \
        ORV::flat::DeleteControl<Class>(object);                                                          \
    } ORV_FLAT_CATCH

// The same for a class without a virtual destructor (the form).
#define ORV_FLAT_NEW_DELETE_PLAIN(Name, Class)                                                            \
    extern "C" ORV_EXPORT Class* Name##_New(ORV::ORVJSObject* handle) try {                               \
        return ORV::flat::NewControl<Class>(handle);                                                      \
    } ORV_FLAT_CATCH_RESULT                                                                               \
    extern "C" ORV_EXPORT void Name##_Delete(void* object) try {                                          \
        ORV::flat::DeletePlainControl<Class>(object);                                                     \
    } ORV_FLAT_CATCH
