/*
 * Creates the radar's script table and method bodies, getters included, from the rows in its
 * header.
 */
#include "pie/Radar.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQRadar

namespace {
const ORV::WEQScriptTable<CORVWEQRadar> s_radarScripts{ORV_WEQ_RADAR_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_RADAR_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQRadar)
