#pragma once
// What the model asks of layout (implemented in layout/Pending.cpp and layout/LongList.cpp): a
// control or area changed in a way that moves its areas, so its layout is to run again; whether
// one waits; and what the long lists are told and asked.
#include "orv/Handle.h"

namespace orvengine {

struct Area;
struct Control;
struct Origin;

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

// Long lists (layout/LongList.h). What the model tells them: an area's own settings changed (it
// is placed again at the next layout); its list of children changed (child: the entry that came
// in, if any). Each reaches the area's own long list and those of the lists above it.
void NoteChangeForLongLists(const Area& area);
void NoteListChangeForLongLists(const Area& area, const Area* child);
// The area's listed children were reordered, each keeping its advance: a long flow placed on
// demand places them again where they now stand, without giving the advances again.
void NoteReorderForLongLists(const Area& area);
// A rectangle was set on area from outside (not by a layout pass), so the ends its parent's flow
// placed whole keeps no longer hold.
void NoteRectSetForLongLists(const Area& area);
// What the model asks of the long list of a child's parent: when the child's rectangle is read,
// a flow placed on demand places it if it has not since the flow last changed; the origin the
// child counts its place from (its parent's content origin) moves along such a flow by the
// advances before it.
void SettleInLongList(const Area& child);
void PlaceAlongLongList(const Area& child, Origin& origin);

}  // namespace orvengine
