/*
 * Builds the polar bar's script table and method bodies from one row list and registers the
 * control's export.
 */
#include "pie/PolarBar.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQPolarBar

namespace {
const ORV::WEQScriptTable<CORVWEQPolarBar> s_polarBarScripts{ORV_WEQ_POLARBAR_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_POLARBAR_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQPolarBar)
