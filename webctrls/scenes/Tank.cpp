/*
 * Generates the tank scene's script table and method bodies.
 */
#include "scenes/Tank.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQTank

namespace {
// The sixth entry is SetBackgroundImage, where the rotating platform's list has SetBgDrawColor, so
// the two orders are not interchangeable.
const ORV::WEQScriptTable<CORVWEQTank> s_tankScripts{ORV_WEQ_TANK_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_TANK_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQTank)
