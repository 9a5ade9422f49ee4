/*
 * Creates the labelled pie's script table and method definitions from the header's list, and
 * exports the registration.
 */
#include "pie/LabelRoundPie.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLabelRoundPie

namespace {
const ORV::WEQScriptTable<CORVWEQLabelRoundPie> s_labelRoundPieScripts{ORV_WEQ_LABELROUNDPIE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LABELROUNDPIE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLabelRoundPie)
