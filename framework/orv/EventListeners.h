#pragma once
// Whether anyone would hear a control's custom event, for controls whose event values are costly
// to make (the list hands out a copy of all its items with 353).
#include "orv/Export.h"
#include "orv/Objects.h"

namespace ORV {

// True when the control has a host handler or callback (they hear every event) or a
// subscription (SetEventHandle) to that event; false for a wrapper of nothing.
ORV_ENGINE_API bool HasCustomEventListeners(const CCtrlBase& control, int event);

}  // namespace ORV
