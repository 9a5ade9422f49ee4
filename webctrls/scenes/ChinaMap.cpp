/*
 * Generates the China map's script table and method bodies.
 */
#include "scenes/ChinaMap.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQChinaMap

namespace {
const ORV::WEQScriptTable<CORVWEQChinaMap> s_chinaMapScripts{ORV_WEQ_CHINAMAP_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

// GetCheckAreaName alone returns a value; the other ten are void.
ORV_WEQ_CHINAMAP_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQChinaMap)
