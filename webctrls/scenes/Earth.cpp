/*
 * Generates the globe's script table and method bodies.
 */
#include "scenes/Earth.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQEarth

namespace {
const ORV::WEQScriptTable<CORVWEQEarth> s_earthScripts{ORV_WEQ_EARTH_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

// Must stay outside the unnamed namespace, since a global class's members cannot be defined inside
// it.
ORV_WEQ_EARTH_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQEarth)
