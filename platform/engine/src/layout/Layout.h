#pragma once
// Layout: places controls and their areas by their relative layouts. Every rectangle it writes
// is in the skin window's coordinates, the space that mouse positions and drawing share.
// The rules are described in README.md ("Layout"; long lists: "Long lists").
#include <cstdint>
#include <vector>

#include "LayoutHooks.h"
#include "LongList.h"
#include "orv/Handle.h"
#include "orv/Types.h"

namespace orvengine {

struct Control;
struct Area;
struct Room;
struct SkinWindow;

// What one layout pass changed. Handles rather than pointers: a "resize" handler run for one
// area may destroy others, so look each up (FindArea, FindControl) before use.
struct LayoutChanges {
    std::vector<ORV::ORVJSObject> areas;     // areas whose rectangle changed, parents first
    std::vector<ORV::ORVJSObject> controls;  // controls whose rectangle changed, parents first
    bool Any() const { return !areas.empty() || !controls.empty(); }
};

// Each function has a form that adds what the pass changed to `changes` and one without it.

// Places control inside parent by its layout, then its areas inside it and its child controls
// inside it, recursively. A control without a layout keeps its rectangle.
void LayoutControl(Control* control, const ORV::Rect& parent);
void LayoutControl(Control* control, const ORV::Rect& parent, LayoutChanges* changes);

// Lays the window's root control out over the whole window (0, 0, width, height), clears
// needLayout, and asks for a redraw when a rectangle changed.
void LayoutWindow(SkinWindow* window);
void LayoutWindow(SkinWindow* window, LayoutChanges* changes);

// Lays one control's subtree out again where it stands: inside its parent control's rectangle;
// the window's root over the window; a control with neither keeps its own rectangle.
void RelayoutControl(Control* control);
void RelayoutControl(Control* control, LayoutChanges* changes);

// Moves the placed children of area, and theirs, by (dx, dy) without laying anything out (what
// scrolling does), and places the controls attached to any of them again. The moved areas are
// not reported (a move is no resize); the attached controls that moved are.
void MoveContent(Area* area, int dx, int dy, LayoutChanges* changes);

// Lays only the control's areas out again inside the control's current rectangle (an area's
// place can depend on its siblings in a flow, so one area is never laid out alone).
void LayoutAreas(Control* control);
void LayoutAreas(Control* control, LayoutChanges* changes);

// Places one area with its subtree in the room given, apart from any pass (a row of a long list
// placed when it is read or filled): it is reported to no one, and the next pass compares it from
// where it stands then.
void PlaceApart(Area* area, const Room& x, const Room& y);

}  // namespace orvengine
