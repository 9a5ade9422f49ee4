/*
 * Generates the broken-line chart's script table and definitions from its rows, with ORV_WEQ_CLASS
 * set only around those expansions.
 */
#include "pie/PolarBrokenLine.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQPolarBrokenLine

namespace {
const ORV::WEQScriptTable<CORVWEQPolarBrokenLine> s_polarBrokenLineScripts{ORV_WEQ_POLARBROKENLINE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_POLARBROKENLINE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQPolarBrokenLine)
