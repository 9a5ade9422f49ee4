/*
 * Registers the ring pie chart and its script table; a method added to the list would also need an
 * ORV_WEQ_DEFINE expansion here.
 */
#include "scenes/3DRingPieChart.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQ3DRingPieChart

namespace {
const ORV::WEQScriptTable<CORVWEQ3DRingPieChart> s_3DRingPieChartScripts{ORV_WEQ_3DRINGPIECHART_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQ3DRingPieChart)
