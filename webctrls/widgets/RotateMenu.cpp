/*
 * Forms the rotating menu's script table and method definitions from its list, with registration
 * following after ORV_WEQ_CLASS is undefined.
 */
#include "widgets/RotateMenu.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQRotateMenu

namespace {
const ORV::WEQScriptTable<CORVWEQRotateMenu> s_rotateMenuScripts{ORV_WEQ_ROTATEMENU_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

ORV_WEQ_ROTATEMENU_METHODS(ORV_WEQ_DEFINE)

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQRotateMenu)
