#pragma once
// The declarative form of a kernel class: one list names once each method that is a script
// function, a flat function or both, as
//
//   M(kind, result, Name, (type, name)...)
//
// and the class's declarations and its script table are expanded from it here, while
// kernelctrls/flatgen writes from it the flat functions (flat/<Prefix>Flat.cpp, each with its
// exception guard), their declarations in the public C header and the export check's list:
//
//   // Button.h (each line of the list ends in a backslash)
//   #define ORV_KC_BUTTON_METHODS(M)
//       M(script_flat, void, SetText, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, text))
//       M(script_flat, OUT(ORV::StrWrapper, text), GetText, (Enum<ORV::UISTATE>, state))
//       M(script_flat, void, SetBackColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color, const ORVColor*))
//       M(script, void, SetIconImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))
//
//   class ORVKERNEL_API CORVButton : public ORV::CORVCtrl<CORVButton> {
//   public:
//       ... constructors, overrides ...
//       ORV_KC_BUTTON_METHODS(ORV_KC_DECLARE)
//   };
//
//   // Button.cpp
//   #define ORV_KC_CLASS CORVButton
//   const ORV::ScriptTable<CORVButton> s_buttonScripts{ORV_KC_BUTTON_METHODS(ORV_KC_SCRIPT)};
//   ... the methods' definitions, written as usual ...
//   #undef ORV_KC_CLASS
//
//   // flat/ButtonFlat.cpp, written by flatgen
//   ORVKC_API void Button_SetBackColor(CORVButton* button, int32_t state, const ORVColor* color) try {
//       button->SetBackColor(Enum<ORV::UISTATE>(state), InColor(color));
//   } catch (...) {
//   }
//
// which declares `void SetText(Enum<ORV::UISTATE> state, const ORV::StrWrapper& text);` in the
// class, registers the script function "SetText" and defines Button_SetText, Button_GetText
// (which writes the text into its last parameter, ORVOutStrRecord* text) and Button_SetBackColor.
//
// Kinds:
//   script                a script function: the method, and its entry in the script table
//   flat                  a flat function: the method, and Prefix_Name, which converts, calls it
//                         and converts back
//   script_flat           both
//   script_override, script_flat_override
//                         the same for a method that overrides a virtual method of the base
//                         (declared override)
//   script_local          a script function that is the plug-in's own: not exported
//                         (ORVKERNEL_LOCAL)
//   flat_by_hand          a flat function whose body is written by hand (it does more than call
//                         the method of its name, or the class has none)
//   script_flat_by_hand   a script function, and a flat function of its name whose body is
//                         written by hand
// and, for script functions whose name is not their method's:
//   script_as             M(script_as, result, Method, "Name", parameters...): the method, and its
//                         entry in the script table under that name
//   script_also_as        the same entry for a method declared by another entry or in the class
//                         (one method, two names)
//   script_shared         M(script_shared, function, "Name"): the entry of a script function that
//                         a plain function of the frame answers (ORV::ReturnTrue, ORV::CallOnFinishCreate)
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
// default (flatgen/FlatWriter.h: bool and int as int32_t, Enum<E> as int32_t, texts as
// const ORVStrRecord*, colours as ORVColor, areas and controls as the address of their engine
// handle object, ...) unless the third element names another: a C type (const ORVColor*,
// const ORVEngineHandle*, int32_t, ...) or a form of Flat.h (ORV::flat::Texts, ORV::flat::Ints,
// ...). The result is one of
//   type                      returned in the type's default C type
//   OUT(type, name)           written into the flat function's last parameter, an output record
//                             of that name (a text; an array with its form, OUT(type, name, form))
//   AS(type, C form)          returned in the C form given
// The flat functions take the parameters' names; the public header keeps them.
//
// A flat function's body written by hand is the function Flat<Name>(object, parameters...),
// declared in flat/FlatBodies.h (written by flatgen) and defined in the class's .cpp, which gets
// the C parameters as the flat function has them (and the output record) and gives its C result.
// The generated function around it carries the guard, so every flat function of a list has one.
//
// Every flat function ends an exception in its neutral result (docs/plugins.md): no effect beyond
// what was done, 0, false or null, output records left as they are.
//
// The class header includes this file alone.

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

#define ORV_KC_DECLARE_script(result, name, ...) ORV_KC_METHOD(result, name, __VA_ARGS__);
#define ORV_KC_DECLARE_flat ORV_KC_DECLARE_script
#define ORV_KC_DECLARE_script_flat ORV_KC_DECLARE_script
#define ORV_KC_DECLARE_script_flat_by_hand ORV_KC_DECLARE_script
#define ORV_KC_DECLARE_script_override(result, name, ...) ORV_KC_METHOD(result, name, __VA_ARGS__) override;
#define ORV_KC_DECLARE_script_flat_override ORV_KC_DECLARE_script_override
#define ORV_KC_DECLARE_script_local(result, name, ...) ORVKERNEL_LOCAL ORV_KC_METHOD(result, name, __VA_ARGS__);
#define ORV_KC_DECLARE_flat_by_hand(...)
#define ORV_KC_DECLARE_script_as(result, name, scriptName, ...) ORV_KC_METHOD(result, name, __VA_ARGS__);
#define ORV_KC_DECLARE_script_also_as(...)
#define ORV_KC_DECLARE_script_shared(...)

#define ORV_KC_SCRIPT_script(result, name, ...) ORV_KC_SCRIPT_ENTRY(#name, result, name, __VA_ARGS__)
#define ORV_KC_SCRIPT_script_flat ORV_KC_SCRIPT_script
#define ORV_KC_SCRIPT_script_override ORV_KC_SCRIPT_script
#define ORV_KC_SCRIPT_script_flat_override ORV_KC_SCRIPT_script
#define ORV_KC_SCRIPT_script_flat_by_hand ORV_KC_SCRIPT_script
#define ORV_KC_SCRIPT_script_local ORV_KC_SCRIPT_script
#define ORV_KC_SCRIPT_flat(...)
#define ORV_KC_SCRIPT_flat_by_hand(...)
#define ORV_KC_SCRIPT_script_as(result, name, scriptName, ...) ORV_KC_SCRIPT_ENTRY(scriptName, result, name, __VA_ARGS__)
#define ORV_KC_SCRIPT_script_also_as ORV_KC_SCRIPT_script_as
#define ORV_KC_SCRIPT_script_shared(function, scriptName, ...) {scriptName, function},

// The method's definition in ORV_KC_CLASS that passes the call on to the method of that name
// that ORV_KC_TARGET reaches: an object and its member access (the line charts' core, Core().)
// or a shared base (CORVEditLooks::).
#define ORV_KC_FORWARD(kind, result, name, ...) ORV_KC_FORWARD_##kind(result, name, __VA_ARGS__)
#define ORV_KC_FORWARD_script(result, name, ...)                                                \
    ORV_KC_RESULT_TYPE(result)                                                                  \
    ORV_KC_CLASS::name(__VA_OPT__(ORV_KC_EACH(ORV_KC_PARAMETER, __VA_ARGS__))) {                \
        return ORV_KC_TARGET name(__VA_OPT__(ORV_KC_EACH(ORV_KC_PARAMETER_NAME, __VA_ARGS__))); \
    }
#define ORV_KC_FORWARD_flat ORV_KC_FORWARD_script
#define ORV_KC_FORWARD_script_flat ORV_KC_FORWARD_script
// Script functions under other names, which the class defines itself.
#define ORV_KC_FORWARD_script_as(...)
#define ORV_KC_FORWARD_script_also_as(...)
#define ORV_KC_FORWARD_script_shared(...)

// An entry that a list shared by several classes leaves out for this one.
#define ORV_KC_NONE(...)

// The list's flat functions alone, each as ORV_KC_FLAT_ENTRY(by_hand, result, name, parameters...)
// with by_hand 1 for a body written by hand, else 0: a macro its user defines (the generator of
// the flat functions and the public header, flatgen/FlatGen.cpp).
#define ORV_KC_FLAT_ONLY(kind, result, name, ...) ORV_KC_FLAT_ONLY_##kind(result, name, __VA_ARGS__)
#define ORV_KC_FLAT_ONLY_flat(...) ORV_KC_FLAT_ENTRY(0, __VA_ARGS__)
#define ORV_KC_FLAT_ONLY_script_flat ORV_KC_FLAT_ONLY_flat
#define ORV_KC_FLAT_ONLY_script_flat_override ORV_KC_FLAT_ONLY_flat
#define ORV_KC_FLAT_ONLY_flat_by_hand(...) ORV_KC_FLAT_ENTRY(1, __VA_ARGS__)
#define ORV_KC_FLAT_ONLY_script_flat_by_hand ORV_KC_FLAT_ONLY_flat_by_hand
#define ORV_KC_FLAT_ONLY_script(...)
#define ORV_KC_FLAT_ONLY_script_override(...)
#define ORV_KC_FLAT_ONLY_script_local(...)
#define ORV_KC_FLAT_ONLY_script_as(...)
#define ORV_KC_FLAT_ONLY_script_also_as(...)
#define ORV_KC_FLAT_ONLY_script_shared(...)

// ---- the pieces ----

// The script table's entry of the method of that signature under scriptName.
#define ORV_KC_SCRIPT_ENTRY(scriptName, result, name, ...)                                                         \
    {scriptName,                                                                                                   \
     ORV::script<ORV::kc::MethodOf<ORV_KC_CLASS, ORV_KC_RESULT_TYPE(result)(ORV_KC_PARAMETER_TYPES(__VA_ARGS__))>( \
         &ORV_KC_CLASS::name)>},

// "Result Name(T1 p1, T2 p2)".
#define ORV_KC_METHOD(result, name, ...) \
    ORV_KC_RESULT_TYPE(result) name(__VA_OPT__(ORV_KC_EACH(ORV_KC_PARAMETER, __VA_ARGS__)))

// ---- parameters: (type, name) or (type, name, C form) ----

#define ORV_KC_PARAMETER(parameter) ORV_KC_APPLY(ORV_KC_PARAMETER_, parameter)
#define ORV_KC_PARAMETER_(type, name, ...) type name
#define ORV_KC_PARAMETER_TYPES(...) __VA_OPT__(ORV_KC_EACH(ORV_KC_PARAMETER_TYPE, __VA_ARGS__))
#define ORV_KC_PARAMETER_TYPE(parameter) ORV_KC_APPLY(ORV_KC_FIRST, parameter)
#define ORV_KC_PARAMETER_NAME(parameter) ORV_KC_APPLY(ORV_KC_SECOND, parameter)
// "type" or "type, C form".
#define ORV_KC_PARAMETER_FORM(parameter) ORV_KC_APPLY(ORV_KC_TYPE_AND_FORM, parameter)
#define ORV_KC_TYPE_AND_FORM(type, name, ...) type __VA_OPT__(, ) __VA_ARGS__

// ---- the result: type, OUT(type, name), OUT(type, name, C form) or AS(type, C form) ----

// A result written into the flat function's last parameter, an output record of that name (a
// text, an array), in the type's default form or the one given.
#define OUT(type, name, ...) (type, name __VA_OPT__(, ) __VA_ARGS__)
// A result returned in the C form given instead of the type's default.
#define AS(type, form) (type, , form)

// Each result as (type, record name or nothing, C form or nothing).
#define ORV_KC_RESULT(result) ORV_KC_CAT(ORV_KC_RESULT_, ORV_KC_IS_TUPLE(result))(result)
#define ORV_KC_RESULT_0(result) (result, )
#define ORV_KC_RESULT_1(result) result
#define ORV_KC_RESULT_TYPE(result) ORV_KC_APPLY(ORV_KC_FIRST, ORV_KC_RESULT(result))
#define ORV_KC_RECORD_NAME(result) ORV_KC_APPLY(ORV_KC_SECOND, ORV_KC_RESULT(result))
// "type" or "type, C form".
#define ORV_KC_RESULT_FORM(result) ORV_KC_APPLY(ORV_KC_TYPE_AND_FORM, ORV_KC_RESULT(result))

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
