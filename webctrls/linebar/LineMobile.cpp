/*
 * Expands the mobile chart's method list twice, with ORV_WEQ_CLASS naming the class meanwhile, and
 * exports the registration.
 */
#include "linebar/LineMobile.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLineMobile

namespace {
const ORV::WEQScriptTable<CORVWEQLineMobile> s_lineMobileScripts{ORV_WEQ_LINEMOBILE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LINEMOBILE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLineMobile)
