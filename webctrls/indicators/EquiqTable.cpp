/*
 * Generates the table's script entries and method definitions, with ORV_WEQ_CLASS naming the class
 * during both expansions only.
 */
#include "indicators/EquiqTable.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQEquiqTable

namespace {
const ORV::WEQScriptTable<CORVWEQEquiqTable> s_equiqTableScripts{ORV_WEQ_EQUIQTABLE_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_EQUIQTABLE_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQEquiqTable)
