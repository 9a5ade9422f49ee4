#pragma once
// Test tables of the browser-drawn charts (ChartCases.cpp): what each script function and each
// template property of a chart class must send to the chart's page.
#include <initializer_list>
#include <string>
#include <vector>

#include "orv/Value.h"

namespace charttest {

// A script function called with these arguments sends exactly this script (the prefix, the
// element name, "." and the call), waiting only when the method has a result.
struct MethodCase {
    const char* name;
    std::vector<CORVValue> args;
    const char* script;
    bool wait = false;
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

struct ChartClass {
    const char* name;  // the control name: class CORVWEQ<name>, type "ORVWEQ<name>"
    int templateId;
    std::vector<MethodCase> methods;        // in the order of the method table
    std::vector<PropertyCase> properties;   // in template order

    std::string TypeName() const { return std::string("ORVWEQ") + name; }
    std::string BrowserType() const { return std::string("WEQ") + name; }
    std::string Element() const { return BrowserType() + "1"; }
};

// The chart classes: the pie, polar and radar charts, the Anscombe quartet, then those of the
// other chart families' files (scatter charts, gauges, maps, 3D scenes and animations).
inline constexpr size_t kChartCount = 22 + 15;
const std::vector<ChartClass>& ChartClasses();
// The fifteen maps, 3D scenes and animations (SceneCases.cpp).
std::vector<ChartClass> SceneClasses();

// The base scatter chart, the bubble chart and the scatter map (ScatterCases.cpp).
std::vector<ChartClass> ScatterChartClasses();

// The gauges and dashboards (GaugeCases.cpp).
std::vector<ChartClass> GaugeClasses();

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

}  // namespace charttest
