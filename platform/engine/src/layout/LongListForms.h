#pragma once
// What an area's long list holds in each of its forms (LongList.h), in the area's AreaExtras.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "Area.h"
#include "orv/Handle.h"
#include "orv/Types.h"

namespace orvengine {

// A long flow placed whole. The pass gives each child it placed the advance from the end of the
// placed child before it to its own end along the flow (the first: none), so the sum of the
// advances up to a child is how far its end lies past the first child's: the children a
// rectangle meets are found by offset as in a flow placed on demand, and the sums end where the
// last child ends. Kept only while the placed children's ends and starts never go back along
// the flow (the rows of a both-side flow count downwards), and valid while the area's children
// are the ones it was made of.
struct PlacedFlow {
    uint64_t childrenVersion = 0;  // AreaExtras::childrenVersion when the pass placed them
    bool vertical = true;
    int64_t firstEnd = 0;  // where the first placed child ends, from the content's near edge
};

// A long flow placed on demand. The pass gives every child of the flow its advance in the child
// list (its offset along the flow plus its extent plus the gap, computed from its own layout
// without visiting its subtree), so a child's place along the flow is the sum of the advances
// before it: a child counts its origin from there, and a change of one child moves those after
// it without touching them. A child is placed (with its subtree) when something reads its
// rectangle and it has not been placed since the flow last changed as a whole (generation; the
// child keeps the one it was placed in as EngineObject::placedGeneration); the children that
// changed since (dirty, each marked AreaInfo::flowDirty) get their advance again at the next pass.
struct LazyFlow {
    bool active = false;
    bool allStale = true;  // every advance is to be computed again
    uint32_t generation = 1;
    FlowType flow = FlowType::None;
    int gap = 0;
    int64_t roomWidth = -1, roomHeight = -1;  // the content's size the advances hold for
    // The room across changed at the last pass: the reaches are computed for reachContent when
    // the extent across is next read.
    bool reachStale = false;
    // Some child's length along the flow is a share of the content's: the advances follow the
    // room along it.
    bool alongShare = false;
    // Some child's place or length across the flow follows the room across it (a share, a
    // margin, a centred or far alignment); without one a change of that room moves no child.
    bool acrossShare = false;
    // In rows: the least width (offset included) of a child given since the flow was last given
    // whole (never more than the true least), which keeps every child alone in its row.
    int64_t leastWide = INT64_MAX / 4;
    ORV::Rect content;  // the content the advances hold for
    ORV::Rect reachContent;
    std::vector<ORV::ORVJSObject> dirty;
};

// Rows made on demand (CArea::SetVirtualRows): the area stands for a vertical list of count
// rows, each as high as its template row's layout makes it, and holds areas only for the rows
// in view (and one on either side): copies of the template, each showing the model position
// the control's script function fill last gave it. Rows that leave the view are given other
// positions or hidden for later, so scrolling makes no areas once the view is filled.
struct VirtualRows {
    ORV::ORVJSObject rowTemplate;  // an area of the same control
    std::string fill;              // fill(row, position), a script function of the control
    int64_t count = 0;
    int64_t advance = 0;  // a row's height plus the gap, as the last pass placed them
    int64_t reach = 0;    // across: how far a row reaches from the content's left edge
    struct Row {
        ORV::ORVJSObject area;
        int64_t position = -1;  // -1: a spare row, hidden
    };
    std::vector<Row> rows;
};

struct LongList {
    std::variant<PlacedFlow, LazyFlow, VirtualRows> form;
};

}  // namespace orvengine
