/*
 * Generates the polar chart's script table and method bodies; ORV_WEQ_CLASS names the class
 * because the list rows do not carry it.
 */
#include "pie/SinglePolarBrokenLine.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQSinglePolarBrokenLine

namespace {
const ORV::WEQScriptTable<CORVWEQSinglePolarBrokenLine> s_singlePolarBrokenLineScripts{ORV_WEQ_SINGLEPOLARBROKENLINE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_SINGLEPOLARBROKENLINE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQSinglePolarBrokenLine)
