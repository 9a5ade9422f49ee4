/*
 * Turns the header's method list into a script table and member definitions, then exports the
 * control's registration.
 */
#include "linebar/LineLogar.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLineLogar

namespace {
const ORV::WEQScriptTable<CORVWEQLineLogar> s_lineLogarScripts{ORV_WEQ_LINELOGAR_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LINELOGAR_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLineLogar)
