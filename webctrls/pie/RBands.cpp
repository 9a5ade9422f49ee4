/*
 * Produces the picture band's script entries and method bodies from its row list and registers the
 * control.
 */
#include "pie/RBands.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQRBands

namespace {
const ORV::WEQScriptTable<CORVWEQRBands> s_rBandsScripts{ORV_WEQ_RBANDS_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_RBANDS_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQRBands)
