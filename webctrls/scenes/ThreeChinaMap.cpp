/*
 * Expands the map's method list into a file-local script table and the method definitions, then
 * exports the registration.
 */
#include "scenes/ThreeChinaMap.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQThreeChinaMap

namespace {
const ORV::WEQScriptTable<CORVWEQThreeChinaMap> s_threeChinaMapScripts{ORV_WEQ_THREECHINAMAP_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_THREECHINAMAP_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQThreeChinaMap)
