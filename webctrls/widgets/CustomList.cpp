/*
 * Gives the custom list its script table and method definitions; a row added in the header reaches
 * both.
 */
#include "widgets/CustomList.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQCustomList

namespace {
const ORV::WEQScriptTable<CORVWEQCustomList> s_customListScripts{ORV_WEQ_CUSTOMLIST_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_CUSTOMLIST_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQCustomList)
