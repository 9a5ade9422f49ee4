#pragma once
// The declarative form of a kernel class: one list names once each method that is a script
// function, a flat function or both, as
//
//   M(kind, result, Name, (type, name)...)
//
// and the class's declarations, its script table, its flat functions (each with its exception
// guard), their declarations in the public C header and the export check's list (both written by
// flatgen/FlatGen.cpp) are generated from it:
//
//   // Button.h (each line of the list ends in a backslash)
//   #define ORV_KC_BUTTON_METHODS(M)
//       M(SF, void, SetText, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, text))
//       M(SF, (ORV::StrWrapper, text), GetText, (Enum<ORV::UISTATE>, state))
//       M(SF, void, SetBackColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color, const ORVColor*))
//       M(S, void, SetIconImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))
//
//   class ORVKERNEL_API CORVButton : public ORV::CORVCtrl<CORVButton> {
//   public:
//       ... constructors, overrides ...
//       ORV_KC_BUTTON_METHODS(ORV_KC_DECLARE)
//   };
//
//   // Button.cpp
//   #include "frame/Flat.h"
//   #define ORV_KC_CLASS CORVButton
//   const ORV::ScriptTable<CORVButton> s_buttonScripts{ORV_KC_BUTTON_METHODS(ORV_KC_SCRIPT)};
//   ... the methods' definitions, written as usual ...
//   ORV_FLAT_NEW_DELETE(Button, CORVButton)
//   #define ORV_KC_PREFIX Button
//   ORV_KC_BUTTON_METHODS(ORV_KC_FLAT)
//   #undef ORV_KC_PREFIX
//   #undef ORV_KC_CLASS
//
// which declares `void SetText(Enum<ORV::UISTATE> state, const ORV::StrWrapper& text);` in the
// class, registers the script function "SetText" and defines
//
//   extern "C" void Button_SetText(CORVButton* object, int32_t state, const ORVStrRecord* text)
//   extern "C" void Button_GetText(CORVButton* object, int32_t state, ORVOutStrRecord* text)
//   extern "C" void Button_SetBackColor(CORVButton* object, int32_t state, const ORVColor* color)
//
// Kinds:
//   S    a script function: the method, and its entry in the script table
//   F    a flat function: the method, and Prefix_Name, which converts, calls it and converts back
//   SF   both
//   SO, SFO  the same for a method that overrides a virtual method of the base (declared override)
//   SL   a script function that is the plug-in's own: not exported (ORVKERNEL_LOCAL)
//   X    a flat function whose body is written by hand (it does more than call the method of its
//        name, or the class has none)
//   SX   a script function, and a flat function of its name whose body is written by hand
// The list's order is the order of the class's declarations and of the public header's.
//
// Classes that share a base share a list with one macro per kind of entry (M(...) the methods
// whose code the base holds, DRAG(...) one class's own, ...), and each class's list names it with
// ORV_KC_NONE for the entries that are not its own; the list expanded with ORV_KC_FORWARD for the
// shared entries alone defines those methods as passing the call on to the base:
//
//   #define ORV_KC_LINECHART_METHODS(M, DRAG, ZOOM) ... M(...) DRAG(...) ZOOM(...) ...
//   #define ORV_KC_DRAGFOLDLINE_METHODS(M) ORV_KC_LINECHART_METHODS(M, M, ORV_KC_NONE)
//   #define ORV_KC_TARGET Core().
//   ORV_KC_DRAGFOLDLINE_METHODS(ORV_KC_FORWARD)
//
// A list that classes take in whole (ORV_KC_EDITLOOKS_METHODS) is named inside theirs as
// ORV_KC_EDITLOOKS_METHODS(M).
//
// A parameter is (type, name) or (type, name, C form): its C type and conversion are the type's
// default (Flat.h: bool and int as int32_t, Enum<E> as int32_t, texts as const ORVStrRecord*,
// colours as ORVColor, areas and controls as the address of their engine handle object, ...)
// unless the third element names another: a C type (const ORVColor*, const ORVEngineHandle*,
// int32_t, ...) or a form of Flat.h (ORV::flat::Texts, ORV::flat::Ints, ...). The result is a
// type, returned in its default C type, or (type, name) / (type, name, C form): with a name it is
// written into the flat function's last parameter, an output record of that name (a text, an
// array); with an empty name, (type, , C form), it is returned in the C form given. The flat
// functions take the parameters' names; the public header keeps them.
//
// A flat function's body written by hand is the function Flat<Name>(object, parameters...),
// defined in the .cpp before the list's flat functions, which gets the C parameters as the flat
// function has them (and the output record) and gives its C result. The generated function around
// it carries the guard, so every flat function of a list has one.
//
// Every flat function ends an exception in its neutral result (docs/plugins.md): no effect beyond
// what was done, 0, false or null, output records left as they are.
//
// The class header includes this file alone; the .cpp that expands ORV_KC_FLAT includes
// frame/Flat.h, whose forms the flat functions use.

namespace ORV::kc {

// The method of that signature among the class's methods of one name (a script table entry
// names it so that an overloaded name is no ambiguity).
template <class Class, class Signature>
constexpr Signature Class::*MethodOf(Signature Class::*method) {
    return method;
}

}  // namespace ORV::kc

// ---- what a list expands to ----

// The method's declaration inside the class.
#define ORV_KC_DECLARE(kind, result, name, ...) ORV_KC_DECLARE_##kind(result, name, __VA_ARGS__)
// The method's script-table entry, for the class named by ORV_KC_CLASS.
#define ORV_KC_SCRIPT(kind, result, name, ...) ORV_KC_SCRIPT_##kind(result, name, __VA_ARGS__)
// The flat function ORV_KC_PREFIX_Name over the class named by ORV_KC_CLASS.
#define ORV_KC_FLAT(kind, result, name, ...) ORV_KC_FLAT_##kind(result, name, __VA_ARGS__)

#define ORV_KC_DECLARE_S(result, name, ...) ORV_KC_METHOD(result, name, __VA_ARGS__);
#define ORV_KC_DECLARE_F ORV_KC_DECLARE_S
#define ORV_KC_DECLARE_SF ORV_KC_DECLARE_S
#define ORV_KC_DECLARE_SX ORV_KC_DECLARE_S
#define ORV_KC_DECLARE_SO(result, name, ...) ORV_KC_METHOD(result, name, __VA_ARGS__) override;
#define ORV_KC_DECLARE_SFO ORV_KC_DECLARE_SO
#define ORV_KC_DECLARE_SL(result, name, ...) ORVKERNEL_LOCAL ORV_KC_METHOD(result, name, __VA_ARGS__);
#define ORV_KC_DECLARE_X(...)

#define ORV_KC_SCRIPT_S(result, name, ...)                                                                 \
    {#name, ORV::script<ORV::kc::MethodOf<ORV_KC_CLASS, ORV_KC_RESULT_TYPE(result)(ORV_KC_PARAMETER_TYPES(__VA_ARGS__))>( \
                &ORV_KC_CLASS::name)>},
#define ORV_KC_SCRIPT_SF ORV_KC_SCRIPT_S
#define ORV_KC_SCRIPT_SO ORV_KC_SCRIPT_S
#define ORV_KC_SCRIPT_SFO ORV_KC_SCRIPT_S
#define ORV_KC_SCRIPT_SX ORV_KC_SCRIPT_S
#define ORV_KC_SCRIPT_SL ORV_KC_SCRIPT_S
#define ORV_KC_SCRIPT_F(...)
#define ORV_KC_SCRIPT_X(...)

#define ORV_KC_FLAT_F(result, name, ...) ORV_KC_FLAT_FUNCTION(object->name, result, name, __VA_ARGS__)
#define ORV_KC_FLAT_SF ORV_KC_FLAT_F
#define ORV_KC_FLAT_SFO ORV_KC_FLAT_F
#define ORV_KC_FLAT_X(result, name, ...) ORV_KC_FLAT_WRITTEN(result, name, __VA_ARGS__)
#define ORV_KC_FLAT_SX ORV_KC_FLAT_X
#define ORV_KC_FLAT_S(...)
#define ORV_KC_FLAT_SO(...)
#define ORV_KC_FLAT_SL(...)

// The method's definition in ORV_KC_CLASS that passes the call on to the method of that name
// that ORV_KC_TARGET reaches: an object and its member access (the line charts' core, Core().)
// or a shared base (CORVEditLooks::).
#define ORV_KC_FORWARD(kind, result, name, ...) ORV_KC_FORWARD_##kind(result, name, __VA_ARGS__)
#define ORV_KC_FORWARD_S(result, name, ...)                                                 \
    ORV_KC_RESULT_TYPE(result)                                                              \
    ORV_KC_CLASS::name(__VA_OPT__(ORV_KC_EACH(ORV_KC_PARAMETER, __VA_ARGS__))) {            \
        return ORV_KC_TARGET name(__VA_OPT__(ORV_KC_EACH(ORV_KC_PARAMETER_NAME, __VA_ARGS__))); \
    }
#define ORV_KC_FORWARD_F ORV_KC_FORWARD_S
#define ORV_KC_FORWARD_SF ORV_KC_FORWARD_S

// An entry that a list shared by several classes leaves out for this one.
#define ORV_KC_NONE(...)

// The list's flat functions alone, each as ORV_KC_FLAT_ENTRY(result, name, parameters...), a macro
// its user defines (the public header's generator, flatgen/FlatGen.cpp).
#define ORV_KC_FLAT_ONLY(kind, result, name, ...) ORV_KC_FLAT_ONLY_##kind(result, name, __VA_ARGS__)
#define ORV_KC_FLAT_ONLY_F(...) ORV_KC_FLAT_ENTRY(__VA_ARGS__)
#define ORV_KC_FLAT_ONLY_SF ORV_KC_FLAT_ONLY_F
#define ORV_KC_FLAT_ONLY_SFO ORV_KC_FLAT_ONLY_F
#define ORV_KC_FLAT_ONLY_X ORV_KC_FLAT_ONLY_F
#define ORV_KC_FLAT_ONLY_SX ORV_KC_FLAT_ONLY_F
#define ORV_KC_FLAT_ONLY_S(...)
#define ORV_KC_FLAT_ONLY_SO(...)
#define ORV_KC_FLAT_ONLY_SL(...)

// ---- the pieces ----

// "Result Name(T1 p1, T2 p2)".
#define ORV_KC_METHOD(result, name, ...) \
    ORV_KC_RESULT_TYPE(result) name(__VA_OPT__(ORV_KC_EACH(ORV_KC_PARAMETER, __VA_ARGS__)))

// The flat function's name: ORV_KC_PREFIX, "_" and the name.
#define ORV_KC_FLAT_NAME(name) ORV_KC_CAT(ORV_KC_CAT(ORV_KC_PREFIX, _), name)

// A flat function that converts its parameters, calls target with them and converts its result
// (returned, or written into the output record).
#define ORV_KC_FLAT_FUNCTION(target, result, name, ...) \
    ORV_KC_CAT(ORV_KC_FLAT_FUNCTION_, ORV_KC_HAS_RECORD(result))(target, result, name, __VA_ARGS__)
#define ORV_KC_FLAT_FUNCTION_(target, result, name, ...)                                                        \
    extern "C" ORV_EXPORT ORV_KC_C_RESULT(result) ORV_KC_FLAT_NAME(name)(                                       \
        ORV_KC_CLASS * object __VA_OPT__(, ORV_KC_EACH(ORV_KC_C_PARAMETER, __VA_ARGS__))) try {                \
        return ORV::flat::Returned<ORV_KC_RESULT_FORM(result)>(                                                 \
            object, [&]() -> ORV_KC_RESULT_TYPE(result) {                                                       \
                return target(__VA_OPT__(ORV_KC_EACH(ORV_KC_IN, __VA_ARGS__)));                                 \
            });                                                                                                 \
    } catch (...) {                                                                                             \
        return ORV::flat::Neutral<ORV_KC_C_RESULT(result)>();                                                   \
    }
#define ORV_KC_FLAT_FUNCTION_1(target, result, name, ...)                                                       \
    extern "C" ORV_EXPORT void ORV_KC_FLAT_NAME(name)(                                                          \
        ORV_KC_CLASS * object __VA_OPT__(, ORV_KC_EACH(ORV_KC_C_PARAMETER, __VA_ARGS__)),                       \
        ORV_KC_C_RECORD(result)) try {                                                                          \
        ORV::flat::Written<ORV_KC_RESULT_FORM(result)>(object, ORV_KC_RECORD_NAME(result),                      \
                                                       [&]() -> ORV_KC_RESULT_TYPE(result) {                    \
                                                           return target(                                       \
                                                               __VA_OPT__(ORV_KC_EACH(ORV_KC_IN, __VA_ARGS__))); \
                                                       });                                                      \
    } catch (...) {                                                                                             \
    }

// A flat function whose body is Flat<Name>(object, C parameters..., output record), written by hand.
#define ORV_KC_FLAT_WRITTEN(result, name, ...)                                                                  \
    extern "C" ORV_EXPORT ORV_KC_C_RESULT(result) ORV_KC_FLAT_NAME(name)(                                       \
        ORV_KC_CLASS * object __VA_OPT__(, ORV_KC_EACH(ORV_KC_C_PARAMETER, __VA_ARGS__))                        \
            ORV_KC_CAT(ORV_KC_WRITTEN_RECORD_, ORV_KC_HAS_RECORD(result))(result)) try {                        \
        return ORV_KC_CAT(Flat, name)(object __VA_OPT__(, ORV_KC_EACH(ORV_KC_PARAMETER_NAME, __VA_ARGS__))              \
                                          ORV_KC_CAT(ORV_KC_WRITTEN_RECORD_NAME_, ORV_KC_HAS_RECORD(result))(result)); \
    } catch (...) {                                                                                             \
        return ORV::flat::Neutral<ORV_KC_C_RESULT(result)>();                                                   \
    }
#define ORV_KC_WRITTEN_RECORD_(result)
#define ORV_KC_WRITTEN_RECORD_1(result) , ORV_KC_C_RECORD(result)
#define ORV_KC_WRITTEN_RECORD_NAME_(result)
#define ORV_KC_WRITTEN_RECORD_NAME_1(result) , ORV_KC_RECORD_NAME(result)

// ---- parameters: (type, name) or (type, name, C form) ----

#define ORV_KC_PARAMETER(parameter) ORV_KC_APPLY(ORV_KC_PARAMETER_, parameter)
#define ORV_KC_PARAMETER_(type, name, ...) type name
#define ORV_KC_PARAMETER_TYPES(...) __VA_OPT__(ORV_KC_EACH(ORV_KC_PARAMETER_TYPE, __VA_ARGS__))
#define ORV_KC_PARAMETER_TYPE(parameter) ORV_KC_APPLY(ORV_KC_FIRST, parameter)
#define ORV_KC_PARAMETER_FORM(parameter) ORV_KC_APPLY(ORV_KC_PARAMETER_FORM_, parameter)
#define ORV_KC_PARAMETER_FORM_(type, name, ...) type __VA_OPT__(, ) __VA_ARGS__
// "CType name", the argument of the flat function.
#define ORV_KC_C_PARAMETER(parameter) ORV_KC_C_TYPE(parameter) ORV_KC_PARAMETER_NAME(parameter)
#define ORV_KC_C_TYPE(parameter) ORV::flat::CParameter<ORV_KC_PARAMETER_FORM(parameter)>
#define ORV_KC_PARAMETER_NAME(parameter) ORV_KC_APPLY(ORV_KC_SECOND, parameter)
// The value the method gets.
#define ORV_KC_IN(parameter) \
    ORV::flat::ParameterForm<ORV_KC_PARAMETER_FORM(parameter)>::In(ORV_KC_PARAMETER_NAME(parameter))

// ---- the result: type, (type, record name) or (type, record name or nothing, C form) ----

#define ORV_KC_RESULT(result) ORV_KC_CAT(ORV_KC_RESULT_, ORV_KC_IS_TUPLE(result))(result)
#define ORV_KC_RESULT_0(result) (result, )
#define ORV_KC_RESULT_1(result) result
#define ORV_KC_RESULT_TYPE(result) ORV_KC_APPLY(ORV_KC_FIRST, ORV_KC_RESULT(result))
#define ORV_KC_RECORD_NAME(result) ORV_KC_APPLY(ORV_KC_SECOND, ORV_KC_RESULT(result))
// 1 when the result goes into an output record, else nothing.
#define ORV_KC_HAS_RECORD(result) ORV_KC_APPLY(ORV_KC_NOT_EMPTY, (ORV_KC_RECORD_NAME(result)))
#define ORV_KC_RESULT_FORM(result) ORV_KC_APPLY(ORV_KC_PARAMETER_FORM_, ORV_KC_RESULT(result))
#define ORV_KC_C_RESULT(result) ORV::flat::CResult<ORV_KC_RESULT_FORM(result)>
#define ORV_KC_C_RECORD(result) ORV_KC_C_RECORD_TYPE(result) ORV_KC_RECORD_NAME(result)
#define ORV_KC_C_RECORD_TYPE(result) ORV::flat::CRecord<ORV_KC_RESULT_FORM(result)>

// ---- preprocessor tools ----

#define ORV_KC_CAT(a, b) ORV_KC_CAT_(a, b)
#define ORV_KC_CAT_(a, b) a##b
#define ORV_KC_STRING(x) ORV_KC_STRING_(x)
#define ORV_KC_STRING_(x) #x
#define ORV_KC_APPLY(macro, arguments) macro arguments
#define ORV_KC_FIRST(first, ...) first
#define ORV_KC_SECOND(first, second, ...) second
// 1 for a parenthesised argument, 0 for any other.
#define ORV_KC_IS_TUPLE(x) ORV_KC_APPLY(ORV_KC_SECOND, (ORV_KC_IS_TUPLE_PROBE x, 0, ~))
#define ORV_KC_IS_TUPLE_PROBE(...) ~, 1
// 1 when the arguments hold a token, else nothing.
#define ORV_KC_NOT_EMPTY(...) __VA_OPT__(1)

// macro(a), macro(b), ... for up to 8 arguments.
#define ORV_KC_EACH(macro, ...) ORV_KC_CAT(ORV_KC_EACH_, ORV_KC_COUNT(__VA_ARGS__))(macro, __VA_ARGS__)
#define ORV_KC_COUNT(...) ORV_KC_COUNT_(__VA_ARGS__, 8, 7, 6, 5, 4, 3, 2, 1, ~)
#define ORV_KC_COUNT_(a1, a2, a3, a4, a5, a6, a7, a8, count, ...) count
#define ORV_KC_EACH_1(m, a) m(a)
#define ORV_KC_EACH_2(m, a, ...) m(a), ORV_KC_EACH_1(m, __VA_ARGS__)
#define ORV_KC_EACH_3(m, a, ...) m(a), ORV_KC_EACH_2(m, __VA_ARGS__)
#define ORV_KC_EACH_4(m, a, ...) m(a), ORV_KC_EACH_3(m, __VA_ARGS__)
#define ORV_KC_EACH_5(m, a, ...) m(a), ORV_KC_EACH_4(m, __VA_ARGS__)
#define ORV_KC_EACH_6(m, a, ...) m(a), ORV_KC_EACH_5(m, __VA_ARGS__)
#define ORV_KC_EACH_7(m, a, ...) m(a), ORV_KC_EACH_6(m, __VA_ARGS__)
#define ORV_KC_EACH_8(m, a, ...) m(a), ORV_KC_EACH_7(m, __VA_ARGS__)
