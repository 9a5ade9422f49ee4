#pragma once
// The scroll bars the engine makes for areas with "useScrollBar": controls of the registered
// scroll bar types, built like any other (layout/Scrolling.h keeps them in step with their areas).

namespace orvengine {

struct Control;

// Makes the scroll bars of the control's areas with "useScrollBar" (templates left out), as
// children of the control, bound to their areas through the bars' own script functions.
void CreateAreaScrollBars(Control* control);

}  // namespace orvengine
