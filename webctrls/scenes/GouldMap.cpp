/*
 * Registers the Gould map and its script table, with no method bodies to generate.
 */
#include "scenes/GouldMap.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQGouldMap

namespace {
const ORV::WEQScriptTable<CORVWEQGouldMap> s_gouldMapScripts{ORV_WEQ_GOULDMAP_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQGouldMap)
