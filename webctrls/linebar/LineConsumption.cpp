/*
 * Expands the consumption line chart's method list into script table and method bodies, then
 * registers the class for export.
 */
#include "linebar/LineConsumption.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLineConsumption

namespace {
const ORV::WEQScriptTable<CORVWEQLineConsumption> s_lineConsumptionScripts{ORV_WEQ_LINECONSUMPTION_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LINECONSUMPTION_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLineConsumption)
