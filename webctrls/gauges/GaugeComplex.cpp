/*
 * Expands the twin list in this gauge's variant, which puts SetCenterMin and SetCenterMax straight
 * after SetRightWaterSize.
 */
#include "gauges/GaugeComplex.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQGaugeComplex

namespace {
const ORV::WEQScriptTable<CORVWEQGaugeComplex> s_gaugeComplexScripts{ORV_WEQ_GAUGECOMPLEX_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_GAUGECOMPLEX_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQGaugeComplex)
