/*
 * Builds the button's script table and method definitions from one list, so the two cannot drift
 * apart.
 */
#include "widgets/Button.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQButton

namespace {
const ORV::WEQScriptTable<CORVWEQButton> s_buttonScripts{ORV_WEQ_BUTTON_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_BUTTON_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQButton)
