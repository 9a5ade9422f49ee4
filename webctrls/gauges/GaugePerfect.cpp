/*
 * Generates a separate full set of twin-gauge methods for this class; no definition is shared with
 * the complex gauge.
 */
#include "gauges/GaugePerfect.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQGaugePerfect

namespace {
const ORV::WEQScriptTable<CORVWEQGaugePerfect> s_gaugePerfectScripts{ORV_WEQ_GAUGEPERFECT_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_GAUGEPERFECT_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQGaugePerfect)
