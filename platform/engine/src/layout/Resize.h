#pragma once
// What a layout pass tells the areas and controls it placed: "resize" events and ReSize
// operations.

namespace orvengine {

struct Control;
struct LayoutChanges;

// Sends "resize" to every area a layout pass moved or resized, then calls the ReSize operation of
// every control it moved or resized.
void SendResizeEvents(const LayoutChanges& changes);
// Sends "resize" to every area of the control's subtree (its first size, after completion).
void SendInitialResize(Control* control);

}  // namespace orvengine
