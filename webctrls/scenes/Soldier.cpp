/*
 * Generates the soldier scene's script table and method bodies.
 */
#include "scenes/Soldier.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQSoldier

namespace {
// Entries follow the list's order, so a method inserted midway shifts those after it.
const ORV::WEQScriptTable<CORVWEQSoldier> s_soldierScripts{ORV_WEQ_SOLDIER_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_SOLDIER_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQSoldier)
