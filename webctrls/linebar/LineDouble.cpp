/*
 * Generates the double line chart's script table and method bodies from one list, then registers
 * the class.
 */
#include "linebar/LineDouble.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLineDouble

namespace {
const ORV::WEQScriptTable<CORVWEQLineDouble> s_lineDoubleScripts{ORV_WEQ_LINEDOUBLE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LINEDOUBLE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLineDouble)
