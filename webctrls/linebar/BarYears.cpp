/*
 * Expands the yearly bar chart's method list twice, into script table and method bodies, then
 * registers the class.
 */
#include "linebar/BarYears.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQBarYears

namespace {
const ORV::WEQScriptTable<CORVWEQBarYears> s_barYearsScripts{ORV_WEQ_BARYEARS_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_BARYEARS_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQBarYears)
