#pragma once
// The declarative form of a browser-drawn class: one list names each method once, as
//
//   M(result, Name, (parameters), (call arguments))
//
// and the class's declarations, its one-line bodies and its script table are generated from the
// list, so the list read against the control's method table is the class:
//
//   // Label.h (each line of the list ends in a backslash)
//   #define ORV_WEQ_LABEL_METHODS(M)
//       M(void, SetText, (const ORV::StrWrapper& text), (text))
//       M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path)))
//       M(void, SetItems, (const ORV::ORVArray& items), (array("itemArr", items)))
//       M(ORV::StrWrapper, GetText, (), ())
//
//   class ORVWEQ_API CORVWEQLabel : public CORVWEQControlBase<CORVWEQLabel> {
//   public:
//       ... kControlName, kTemplateIds, constructors ...
//       ORV_WEQ_LABEL_METHODS(ORV_WEQ_DECLARE)
//   };
//
//   // Label.cpp
//   #include "frame/WEQControlDefinition.h"
//   #define ORV_WEQ_CLASS CORVWEQLabel
//   ORV_WEQ_LABEL_METHODS(ORV_WEQ_DEFINE)
//   const ORV::WEQScriptTable<CORVWEQLabel> s_labelScripts{ORV_WEQ_LABEL_METHODS(ORV_WEQ_SCRIPT)};
//   #undef ORV_WEQ_CLASS
//
// Each body is `return call<result>("Name", arguments...);` (WEQControlBase.h): the call
// arguments are the parameters, `image(p)` for an image path under the image folder, or
// `array("variable", items)` for an array declared in front of the call. The methods stay out of
// line (and so exported with their class) for hosts that link the plug-in.

// Declares one method inside the class.
#define ORV_WEQ_DECLARE(result, name, parameters, arguments) result name parameters;

// Defines one method of the class named by ORV_WEQ_CLASS as one script call.
#define ORV_WEQ_DEFINE(result, name, parameters, arguments) \
    result ORV_WEQ_CLASS::name parameters { return call<result>(#name ORV_WEQ_CALL_ARGUMENTS_ arguments); }

// One script-table entry: the script function of the method's name, for the class named by
// ORV_WEQ_CLASS.
#define ORV_WEQ_SCRIPT(result, name, parameters, arguments) {#name, ORV::script<&ORV_WEQ_CLASS::name>},

// ", a, b" for (a, b); nothing for ().
#define ORV_WEQ_CALL_ARGUMENTS_(...) __VA_OPT__(, ) __VA_ARGS__
