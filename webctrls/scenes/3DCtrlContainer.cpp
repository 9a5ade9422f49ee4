/*
 * Builds the container's script table and registers the control.
 */
#include "scenes/3DCtrlContainer.h"

#include "frame/WEQControlDefinition.h"

#define ORV_WEQ_CLASS CORVWEQ3DCtrlContainer

namespace {
// The method list is empty, so the initialiser expands to empty braces.
const ORV::WEQScriptTable<CORVWEQ3DCtrlContainer> s_3DCtrlContainerScripts{ORV_WEQ_3DCTRLCONTAINER_METHODS(ORV_WEQ_SCRIPT)};
}  // namespace

#undef ORV_WEQ_CLASS

ORV_WEQ_EXPORT_REGISTRATION(CORVWEQ3DCtrlContainer)
