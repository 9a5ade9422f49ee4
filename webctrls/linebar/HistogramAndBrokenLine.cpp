/*
 * Expands the method list of the columns-and-line chart into its script table and method bodies,
 * then registers the class for export.
 */
#include "linebar/HistogramAndBrokenLine.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQHistogramAndBrokenLine

namespace {
const ORV::WEQScriptTable<CORVWEQHistogramAndBrokenLine> s_histogramAndBrokenLineScripts{ORV_WEQ_HISTOGRAMANDBROKENLINE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_HISTOGRAMANDBROKENLINE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQHistogramAndBrokenLine)
