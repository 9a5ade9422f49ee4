/*
 * Expands the histogram's method list into its script table and its method bodies, then registers
 * the class.
 */
#include "linebar/Histogram.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQHistogram

namespace {
const ORV::WEQScriptTable<CORVWEQHistogram> s_histogramScripts{ORV_WEQ_HISTOGRAM_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_HISTOGRAM_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQHistogram)
