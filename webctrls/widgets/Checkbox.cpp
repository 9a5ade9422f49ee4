/*
 * Generates the check box's script table and method definitions from its header's list, then
 * exports its registration.
 */
#include "widgets/Checkbox.h"

#include "frame/WEQControlDefinition.h"

// Must stand before the list expansions below.
#define ORV_WEQ_CLASS CORVWEQCheckbox

namespace {
const ORV::WEQScriptTable<CORVWEQCheckbox> s_checkboxScripts{ORV_WEQ_CHECKBOX_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_CHECKBOX_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQCheckbox)
