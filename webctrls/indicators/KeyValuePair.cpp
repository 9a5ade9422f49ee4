/*
 * Expands the key/value pair's method list twice, into the script table and the member bodies,
 * then registers the class.
 */
#include "indicators/KeyValuePair.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQKeyValuePair

namespace {
const ORV::WEQScriptTable<CORVWEQKeyValuePair> s_keyValuePairScripts{
    ORV_WEQ_KEYVALUEPAIR_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_KEYVALUEPAIR_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQKeyValuePair)
