/*
 * Feeds the header's list to the script macro and then to the defining macro, and exports the
 * chart's registration.
 */
#include "linebar/StackedBarChart.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQStackedBarChart

namespace {
const ORV::WEQScriptTable<CORVWEQStackedBarChart> s_stackedBarChartScripts{ORV_WEQ_STACKEDBARCHART_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_STACKEDBARCHART_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQStackedBarChart)
