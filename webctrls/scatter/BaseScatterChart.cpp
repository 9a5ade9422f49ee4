/*
 * Produces the single-series scatter chart's scripts and methods from one list, so a new row needs
 * no edit here.
 */
#include "scatter/BaseScatterChart.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQBaseScatterChart

namespace {
const ORV::WEQScriptTable<CORVWEQBaseScatterChart> s_baseScatterChartScripts{ORV_WEQ_BASESCATTERCHART_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_BASESCATTERCHART_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQBaseScatterChart)
