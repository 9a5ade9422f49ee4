/*
 * Generates the list control's script table and member bodies from the rows in its header, then
 * registers the class.
 */
#include "indicators/KeyValuePairList.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQKeyValuePairList

namespace {
const ORV::WEQScriptTable<CORVWEQKeyValuePairList> s_keyValuePairListScripts{
    ORV_WEQ_KEYVALUEPAIRLIST_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_KEYVALUEPAIRLIST_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQKeyValuePairList)
