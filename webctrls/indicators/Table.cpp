/*
 * Builds the table's script table and member bodies from its method list, then registers the
 * class.
 */
#include "indicators/Table.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQTable

namespace {
const ORV::WEQScriptTable<CORVWEQTable> s_tableScripts{ORV_WEQ_TABLE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_TABLE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQTable)
