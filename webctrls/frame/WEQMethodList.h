#pragma once
// The declarative form of a browser-drawn class: one list names each method once, as
//
//   M(result, Name, (parameters), (call arguments))
//
// and the class's declarations, its one-line bodies and its script table are generated from the
// list, so the list read against the control's method table is the class. Entries of real
// lists: the label's SetText and SetBgImage, the label carousel's SetItemArrData, the button's
// GetText:
//
//   M(void, SetText, (const ORV::StrWrapper& text), (text))
//   M(void, SetBgImage, (const ORV::StrWrapper& path), (image(path)))
//   M(void, SetItemArrData, (const ORV::ORVArray& items), (array("itemArr", items)))
//   M(ORV::StrWrapper, GetText, (), ())
//
// A class's header defines its list as ORV_WEQ_<CLASS>_METHODS(M) and declares the methods in
// the class with ORV_WEQ_<CLASS>_METHODS(ORV_WEQ_DECLARE); its .cpp names the class in
// ORV_WEQ_CLASS and applies the list to ORV_WEQ_SCRIPT (in its script table) and to
// ORV_WEQ_DEFINE (the bodies), as the label shows in full in WEQControlBase.h.
//
// Each body is `return call<result>("Name", arguments...);` (WEQControlBase.h): the call
// arguments are the parameters, `image(p)` for an image path under the image folder, or
// `array("variable", items)` for an array declared in front of the call. The methods stay out of
// line (and so exported with their class) for hosts that link the plug-in.

// An entry that is not this class's, in a list that two classes share (the twin gauges' list,
// gauges/GaugeComplex.h, names each entry that only one of them has by a parameter of its own).
#define ORV_WEQ_NONE(result, name, parameters, arguments)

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
