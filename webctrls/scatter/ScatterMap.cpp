/*
 * Expands the scatter map's single method list twice, into its script table and its method bodies,
 * then registers the control.
 */
#include "scatter/ScatterMap.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQScatterMap

namespace {
const ORV::WEQScriptTable<CORVWEQScatterMap> s_scatterMapScripts{ORV_WEQ_SCATTERMAP_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_SCATTERMAP_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQScatterMap)
