/*
 * Expands the bubble chart's list into scripts and definitions, with ORV_WEQ_CLASS defined only
 * around those two expansions.
 */
#include "scatter/BubbleChart.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQBubbleChart

namespace {
const ORV::WEQScriptTable<CORVWEQBubbleChart> s_bubbleChartScripts{ORV_WEQ_BUBBLECHART_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_BUBBLECHART_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQBubbleChart)
