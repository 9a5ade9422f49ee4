/*
 * Builds a script table from an empty list, so unlike its siblings it expands no definitions.
 */
#include "pie/HighBasicPie.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQHighBasicPie

namespace {
const ORV::WEQScriptTable<CORVWEQHighBasicPie> s_highBasicPieScripts{ORV_WEQ_HIGHBASICPIE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQHighBasicPie)
