/*
 * Runs the ring pie's method list through the script and defining macros, then exports the
 * control's registration.
 */
#include "pie/AnnularPie.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQAnnularPie

namespace {
const ORV::WEQScriptTable<CORVWEQAnnularPie> s_annularPieScripts{ORV_WEQ_ANNULARPIE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_ANNULARPIE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQAnnularPie)
