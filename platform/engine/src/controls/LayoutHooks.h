#pragma once
// What the model asks of layout (implemented in layout/Pending.cpp and layout/Layout.cpp): a
// control or area changed in a way that moves its areas, so its layout is to run again; whether
// one waits; and a row of a long flow placed when its rectangle is read.
#include "orv/Handle.h"

namespace orvengine {

struct Area;
struct Control;

// Notes that the control's subtree (areasOnly: only its areas and the controls attached to them)
// is to be laid out again. A control outside any window, or one that holds a live rectangle
// (CObjectBase::GetRectObject), is laid out at once.
void RequestLayout(Control* control, bool areasOnly);
// The same for a change of the control's areas or properties; outside a window it waits for the
// layout that placing the control in one runs.
void NoteLayoutChange(Control* control);
// The same for the control a changed layout belongs to (its own, or one of its areas').
void NoteLayoutChangeOf(const ORV::ORVJSObject& controlOrArea);

// A pending layout will place the control's areas: its own or an ancestor's whole subtree.
bool LayoutPending(const Control* control);

// A child came into area's list: when area's children form a long flow placed on demand (or
// have just grown into one), the child gets its advance along the flow now. False when the next
// pass is to give it.
bool GiveFlowAdvance(Area* area, Area* child);
// A layout value of child changed: a child of such a flow not placed since it came in gets its
// advance again now rather than at the next pass.
void GiveChangedFlowAdvance(Area* child);

// Places a child of a long flow placed on demand (Area::lazyFlow) with its subtree where the flow
// puts it now: what a read of its rectangle does when the flow has not placed it yet.
void PlaceInFlow(Area* child);

}  // namespace orvengine
