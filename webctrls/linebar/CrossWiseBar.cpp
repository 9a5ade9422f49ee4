/*
 * Generates the cross-wise bar chart's script table and method bodies from one list, then
 * registers the class.
 */
#include "linebar/CrossWiseBar.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQCrossWiseBar

namespace {
const ORV::WEQScriptTable<CORVWEQCrossWiseBar> s_crossWiseBarScripts{ORV_WEQ_CROSSWISEBAR_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_CROSSWISEBAR_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQCrossWiseBar)
