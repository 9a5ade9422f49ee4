/*
 * Makes the radio box's script table and method definitions from its header's list, then exports
 * the registration.
 */
#include "widgets/Radiobox.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQRadiobox

namespace {
const ORV::WEQScriptTable<CORVWEQRadiobox> s_radioboxScripts{ORV_WEQ_RADIOBOX_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_RADIOBOX_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQRadiobox)
