#pragma once
// Long lists: for an area with many children, which of them are there, where each stands along
// the list, and which meet a rectangle (a view, a clip, a point), so that a list of 100,000 rows
// costs what shows of it. The rules are described in README.md ("Long lists").
//
// An area's long list (held in its AreaExtras) takes one of three forms (LongListForms.h):
// - a long flow placed whole: the pass places every child, and the child list's sums keep where
//   each ends along the flow;
// - a long flow placed on demand: the sums hold each child's advance along the flow, a child
//   counts its place from them and is placed when its rectangle is read;
// - rows made on demand (CArea::SetVirtualRows): areas only for the rows in view, made from a
//   template row and filled by the control.
// Layout asks which children it is to place (LayOutRowsMade, LayOutOnDemand, NoteFlowPlaced);
// drawing, hit testing, the refresh of UI states and the area wrapper ask which children meet a
// rectangle (FindFlowSpan); scrolling asks how far the list reaches (LongListFarEdge). The model
// tells the list of changes and asks where a child stands through controls/LayoutHooks.h.
#include <cstdint>
#include <string>
#include <vector>

#include "LayoutHooks.h"
#include "LongListForms.h"
#include "orv/Types.h"

namespace orvengine {

struct Area;
struct Room;

// ---- which children meet a rectangle ----

struct FlowSpan {
    std::vector<Area*> areas;
};
// The children of area's long list that may meet rect (its span along the list: top to bottom
// of a vertical flow or of rows, left to right of a horizontal one), in list order, found by
// offset in the child list's sums (a flow placed on demand places them). False when the area's
// children are to be walked: it holds no long list to search (short lists, rows made on demand,
// which are only the rows in view, a flow placed whole whose children changed since its pass or
// had a rectangle set from outside).
bool FindFlowSpan(const Area& area, const ORV::Rect& rect, FlowSpan& span);
// The same for what of the area shows (its rectangle cut by its ancestors').
bool FindFlowSpanInView(const Area& area, FlowSpan& span);
// In a walk of the children FindFlowSpan leaves to walk, in list order: whether child and every
// child after it start past rect, so the walk may stop there (a flow whose children never go
// back along it: not a negative gap, nor rows made on demand, which hold their rows in any order).
bool WalkEndsAt(const Area& area, const Area* child, const ORV::Rect& rect);

// ---- how far a list reaches ----

// How far area's long list reaches along an axis (vertical: downwards), raising far to the far
// edge in window coordinates; origin is the content's near edge (unscrolled). False when the
// children are to be measured.
bool LongListFarEdge(const Area& area, bool vertical, int64_t origin, int64_t& far);

// ---- what layout asks ----

// The layout pass at work, as a long list asks it (Layout.cpp).
class PassAtWork {
public:
    // Places child with its subtree in the room given; the pass reports it.
    virtual void Place(Area* child, const Room& x, const Room& y) = 0;
    // The area's rows made on demand are to be refreshed once the pass is done (RefreshVirtualRows).
    virtual void RefreshRowsAfter(Area* area) = 0;

protected:
    ~PassAtWork() = default;
};
// Rows made on demand: places the rows made, each at its position's place (the pass refreshes
// them once it is done). False for an area whose rows are not made on demand.
bool LayOutRowsMade(Area* area, PassAtWork& pass);
// A long flow whose children's extents follow from their own layouts is placed on demand: the
// children that changed get their advances, and each child is placed when its rectangle is read.
// False when the pass is to place the flow whole, and then to call NoteFlowPlaced.
bool LayOutOnDemand(Area* area);
// The pass placed area's flow whole (placed: the children it placed, in flow order): a long one
// keeps where its children end, for FindFlowSpan and LongListFarEdge.
void NoteFlowPlaced(Area* area, const std::vector<Area*>& placed);
// A layout value of child changed: a child of a flow placed on demand not placed since it came in
// gets its advance again now rather than at the next pass.
void GiveChangedFlowAdvance(Area* child);

// ---- rows made on demand ----

// The area becomes (or stays) a list of count rows made from rowTemplate and filled by the
// control's script function fill; every row made is filled again. Its children at the first
// call become its spare rows.
void SetVirtualRows(Area* area, Area* rowTemplate, int64_t count, const std::string& fill);
// The area's rows are made on demand no longer: the rows made stay as ordinary children.
void StopVirtualRows(Area* area);
// Makes, gives other positions to, fills and places the rows so that every row in view (and one
// on either side) has an area; the rows no longer needed are hidden. What a layout pass that
// placed the area and a vertical scroll of it end with.
void RefreshVirtualRows(Area* area);
// The position a row made on demand shows; -1 for a spare row or any other area.
int64_t VirtualRowPosition(const Area* row);

}  // namespace orvengine
