#pragma once
// What goes with a control that is destroyed in the layers above the model: the focus among its
// subtree (input/Input.cpp) and the popups it opened (native/Popups.cpp). DestroyControl calls
// them.
#include "orv/Handle.h"

namespace orvengine {

struct Control;

// The control and its subtree are about to be destroyed: when the window's focus is among them,
// it moves to none first, with the events of a focus move ("editLoseFocus", then "killFocus"),
// while everything still stands. The handlers may destroy controls (this one too) or focus again;
// a focus that is among them afterwards goes quietly. The root of a window goes only with its
// window, and quietly.
void ReleaseFocusBeforeDestroy(Control* control);
// Hides every shown popup whose events go to the control (the opener that asked for it last,
// whose subscriptions it holds): a popup goes with its opener, and so with the opener's window.
void HidePopupsOpenedBy(const ORV::ORVJSObject& opener);
// What an object kept elsewhere goes with it, not at some later look (ids; drawing/ and input/):
// a control's cached regions of custom drawing, an area's drag limits.
void ForgetCacheImages(uint64_t control);
void ForgetDragLimits(uint64_t area);

}  // namespace orvengine
