/*
 * Generates the pie-chart scene's script table and method bodies.
 */
#include "scenes/PieChartAnimation.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQPieChartAnimation

namespace {
// Holds the same four entries, in the same order, as the duty-system animation's list.
const ORV::WEQScriptTable<CORVWEQPieChartAnimation> s_pieChartAnimationScripts{ORV_WEQ_PIECHARTANIMATION_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_PIECHARTANIMATION_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQPieChartAnimation)
