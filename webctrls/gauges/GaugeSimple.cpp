/*
 * Builds the script table and definitions from the gauge's own list, where SetCenterTitleSize
 * carries text, not an int.
 */
#include "gauges/GaugeSimple.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQGaugeSimple

namespace {
const ORV::WEQScriptTable<CORVWEQGaugeSimple> s_gaugeSimpleScripts{ORV_WEQ_GAUGESIMPLE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_GAUGESIMPLE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQGaugeSimple)
