#pragma once
// The one description of a browser-drawn class under test, written apart from the class so that
// the tests compare the two: its control name, template resource and property entries, its own
// script functions (by parameter codes, or as exact calls with the script each sends) and its
// template properties with the lines they replay. WebClassHarness.h drives a class from it.
#include <initializer_list>
#include <string>
#include <vector>

#include "orv/Value.h"

namespace webtest {

// One own script function. Declared by its parameters: codes in order (s text, i int, b bool,
// d double, p image path under the image folder, a array declared in front of the call as the
// next of the page variables in arrays) and its result (v none, b bool, i int, s text; w a
// result of a kind the table leaves open). A function with a result waits for the page.
// Given as an exact call: these arguments send exactly this script (the prefix, the element
// name, "." and the call).
struct MethodCase {
    const char* name;
    std::string params;
    std::vector<std::string> arrays;
    char result = 'v';
    std::vector<CORVValue> args;
    std::string script;

    MethodCase(const char* name, std::string params, std::vector<std::string> arrays = {}, char result = 'v')
        : name(name), params(std::move(params)), arrays(std::move(arrays)), result(result) {}
    MethodCase(const char* name, std::vector<CORVValue> args, std::string script, bool wait = false)
        : name(name), result(wait ? 'w' : 'v'), args(std::move(args)), script(std::move(script)) {}

    bool Waits() const { return result != 'v'; }
};

// A template property in template order: a value other than its default, the lines (without
// their four blanks and line feed) that the value replays at creation, and the script that its
// setter sends when it is set afterwards.
struct PropertyCase {
    const char* key;
    const char* setFun;
    CORVValue value;
    std::vector<const char*> replay;
    const char* script;
};

struct WebClass {
    const char* name;  // the control name N: class CORVWEQ<N>, type "ORVWEQ<N>", browser type "WEQ<N>"
    int templateId;    // its JSON resource
    int propertyCount = 0;  // the template's property entries, a repeated key counted each time
    std::vector<MethodCase> methods;        // in the order of the method table
    std::vector<PropertyCase> properties;   // in template order, where the table gives them
    int position = 0;  // 1-based in the plug-in's registration order, where the table fixes it

    std::string TypeName() const { return std::string("ORVWEQ") + name; }
    std::string BrowserType() const { return std::string("WEQ") + name; }
    std::string Element() const { return BrowserType() + "1"; }
    const MethodCase* Find(const std::string& method) const {
        for (const MethodCase& m : methods)
            if (method == m.name) return &m;
        return nullptr;
    }
};

// Argument values of the tables.
inline CORVValue T(const char* text) { return CORVValue(text); }
inline CORVValue I(int value) { return CORVValue(value); }
inline CORVValue B(bool value) { return CORVValue(value); }
inline CORVValue D(double value) { return CORVValue(value); }
inline CORVValue A(std::initializer_list<CORVValue> items) {
    ORV::ORVArray array;
    for (const CORVValue& item : items) array.push_back(item);
    return CORVValue(array);
}

}  // namespace webtest
