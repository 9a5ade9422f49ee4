#pragma once
// Test tables of the browser-drawn charts (ChartCases.cpp): what each script function and each
// template property of a chart class must send to the chart's page.
#include <vector>

#include "WebClassTable.h"

namespace charttest {

using webtest::A;
using webtest::B;
using webtest::D;
using webtest::I;
using webtest::MethodCase;
using webtest::PropertyCase;
using webtest::T;
using webtest::WebClass;

// The chart classes: the pie, polar and radar charts, the Anscombe quartet, then those of the
// other chart families' files (scatter charts, gauges, maps, 3D scenes and animations).
inline constexpr size_t kChartCount = 22 + 15;
const std::vector<WebClass>& ChartClasses();
// The fifteen maps, 3D scenes and animations (SceneCases.cpp).
std::vector<WebClass> SceneClasses();

// The base scatter chart, the bubble chart and the scatter map (ScatterCases.cpp).
std::vector<WebClass> ScatterChartClasses();

// The gauges and dashboards (GaugeCases.cpp).
std::vector<WebClass> GaugeClasses();

}  // namespace charttest
