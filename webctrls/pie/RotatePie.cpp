/*
 * Turns the rotating pie's one method list into both its script table and its member function
 * definitions.
 */
#include "pie/RotatePie.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQRotatePie

namespace {
const ORV::WEQScriptTable<CORVWEQRotatePie> s_rotatePieScripts{ORV_WEQ_ROTATEPIE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_ROTATEPIE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQRotatePie)
