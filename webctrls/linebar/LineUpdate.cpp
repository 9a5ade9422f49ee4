/*
 * Generates the script table and the method definitions from the header's list, in that order, and
 * exports the registration.
 */
#include "linebar/LineUpdate.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLineUpdate

namespace {
const ORV::WEQScriptTable<CORVWEQLineUpdate> s_lineUpdateScripts{ORV_WEQ_LINEUPDATE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LINEUPDATE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLineUpdate)
