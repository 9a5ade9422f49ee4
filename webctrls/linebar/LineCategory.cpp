/*
 * Generates the category line chart's script table and method bodies from its list, then registers
 * the class.
 */
#include "linebar/LineCategory.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQLineCategory

namespace {
const ORV::WEQScriptTable<CORVWEQLineCategory> s_lineCategoryScripts{ORV_WEQ_LINECATEGORY_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_LINECATEGORY_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQLineCategory)
