#pragma once
// Inspection of the calls that reach UI-state components and of the controls' configuration
// calls, for tests and tools only; kept apart from the engine interface that the system uses.
#include <string>
#include <vector>

#include "orv/Export.h"

namespace orvengine {

// Recording of the calls that reach UI-state components while on: one line per call,
// "HandleMouseEvent <component> type=<code> x=<x> y=<y>" and
// "SetComponentDisabled <component> disabled=<0|1> controlDisabled=<the control's own flag then>";
// and of the configuration calls of controls (CObjectBase::AccessConfig),
// "AccessConfig <control> write=<0|1> full=<0|1> value=<null | pointer 0x... | int <n> | type <code>>".
ORV_EXPORT void RecordComponentCalls(bool on);
ORV_EXPORT std::vector<std::string> ComponentCallLog();
ORV_EXPORT void ClearComponentCallLog();

}  // namespace orvengine
