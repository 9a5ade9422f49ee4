#pragma once
// Layout that controls ask for waits until something needs its result.
//
// `CCtrlBase::ReSize` and `CArea::ReSize` only note the control; the pending layouts of a window
// run, with their "resize" events and `ReSize` operations, before the next paint, hit test or
// rectangle query of anything in that window (SettleLayout). So a control that asks for a layout
// after each of many changes (a list appending rows) pays for one pass, not one per change.
#include "LayoutHooks.h"
#include "orv/Handle.h"

namespace orvengine {

struct Control;
struct SkinWindow;

// Runs the window's pending layouts, then sends what they changed: "resize" events and ReSize
// operations, which may ask for more (run in the same call, a bounded number of rounds).
void SettleLayout(SkinWindow* window);
// The same, with the whole window's layout when it needs one (before a paint).
void SettleWindowLayout(SkinWindow* window);
// The same for the window of a control, or of the control that owns an area.
void SettleLayoutOf(const Control* control);
void SettleLayoutOf(const ORV::ORVJSObject& controlOrArea);

// A batch (ORV::CLayoutBatch): while one is open, the layouts that would run at once (of controls
// holding a live rectangle, or outside any window) wait, each control's once, and run when the
// outermost batch ends, or before any rectangle is read or any layout settled meanwhile.
void BeginLayoutBatch();
void EndLayoutBatch();

}  // namespace orvengine
