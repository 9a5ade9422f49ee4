/*
 * Derives the tab strip's script table and method definitions from one list, then exports its
 * registration.
 */
#include "widgets/Tab.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQTab

namespace {
const ORV::WEQScriptTable<CORVWEQTab> s_tabScripts{ORV_WEQ_TAB_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_TAB_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQTab)
