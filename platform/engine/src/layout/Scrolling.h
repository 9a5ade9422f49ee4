#pragma once
// Scrolling of areas: the children's displacement, the events that report its changes, and the
// scroll bars the engine makes for areas with "useScrollBar". The rules are described in
// README.md ("Scrolling and the engine's scroll bars").
#include <vector>

#include "orv/Handle.h"

namespace orvengine {

struct Area;
struct Control;
struct LayoutChanges;

// Custom events raised on an area's control when its displacement changes.
constexpr int kVerScrollEvent = 149;
constexpr int kHorScrollEvent = 150;
// Pixels a wheel notch (120) scrolls an area with "useScrollBar".
constexpr int kWheelStep = 30;

// How far an area's content reaches and how much of it shows, in one direction: the content
// from the children's unscrolled origin to the far edge of the farthest placed child, the
// visible length the area less the other direction's bar.
struct ScrollExtent {
    int content = 0;
    int visible = 0;
    // The lowest displacement that still shows content: min(0, visible - content).
    int Lowest() const { return visible - content < 0 ? visible - content : 0; }
};
ScrollExtent ExtentOf(const Area* area, bool vertical);

// Sets an area's displacement. A change raises 149 or 150 on its control with the new value and
// tells the area's bar (SetScrollPos) unless that bar's own code is running; with layoutNow the
// control is laid out at once.
void SetDisplacement(Area* area, bool vertical, int value, bool layoutNow);
// One wheel notch over an area with "useScrollBar" that handles no wheel itself: 30 px per 120
// of delta (at least 30), kept from 0 down to the lowest displacement, along the axis whose bar
// shows (the vertical one when both do); nothing moves while neither shows.
void WheelScroll(Area* area, int delta);

// The bar of area (vertical or horizontal) when it exists and shows.
Control* ShownBar(const Area* area, bool vertical);
// After a layout pass: tells the bars of the areas it placed what changed (SetScrollInfo),
// keeping each displacement in range, and lays a control out once more when a bar appeared or
// went away.
void SyncScrollBars(const std::vector<ORV::ORVJSObject>& areas, LayoutChanges* changes);

}  // namespace orvengine
