/*
 * Expands the multiple pie's method list into its script table and its method bodies, then
 * registers the export.
 */
#include "pie/MultiPie.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQMultiPie

namespace {
const ORV::WEQScriptTable<CORVWEQMultiPie> s_multiPieScripts{ORV_WEQ_MULTIPIE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_MULTIPIE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQMultiPie)
