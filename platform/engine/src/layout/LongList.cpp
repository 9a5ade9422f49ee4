// Long lists (LongList.h): the three forms an area's many children take, how layout gives them
// their places, where a child stands, and how the children a rectangle meets are found.
#include "LongList.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>
#include <vector>

#include "Area.h"
#include "Control.h"
#include "Geometry.h"
#include "Layout.h"
#include "Scrolling.h"
#include "Skin.h"

namespace orvengine {

void LongListDeleter::operator()(LongList* list) const { delete list; }

namespace {

// A flow of this many children or more is a long list.
constexpr size_t kLongFrom = 32;

template <class Form>
Form* FormOf(const Area& area) {
    LongList* list = area.Extras().longList.get();
    return list ? std::get_if<Form>(&list->form) : nullptr;
}

LazyFlow* ActiveFlow(const Area& area) {
    LazyFlow* flow = FormOf<LazyFlow>(area);
    return flow && flow->active ? flow : nullptr;
}

bool CountsAlong(const Area& child) { return child.entryInParent && child.entryInParent->inFlow; }

// ---- the forms ----

// Takes the flow's dirty list (its children's marks cleared; one that went elsewhere keeps the
// mark its new parent gave it).
std::vector<ORV::ORVJSObject> ClearDirty(const Area* area, LazyFlow& lazy) {
    std::vector<ORV::ORVJSObject> dirty = std::move(lazy.dirty);
    lazy.dirty.clear();
    for (const ORV::ORVJSObject& handle : dirty)
        if (Area* child = FindArea(handle); child && child->parent == area) child->flowDirty = false;
    return dirty;
}

// The area's long list ends. A flow placed on demand is placed as a whole from then on; its
// children count from the area again. They forget the generation they were last placed in: a
// flow placed on demand made later counts its generations from the start again, and must not
// take a child the whole flow placed (counting from the area, in the room of then) for one it
// placed itself.
void DropList(Area* area) {
    LongList* list = area->Extras().longList.get();
    if (!list) return;
    LazyFlow* lazy = std::get_if<LazyFlow>(&list->form);
    if (lazy) ClearDirty(area, *lazy);
    area->OwnExtras().longList.reset();
    if (lazy)
        for (Area* child : area->children) child->placedGeneration = 0;
}

// The area's long list in a form: the one it has, else a new one in its first state (the list
// it had before ends).
template <class Form>
Form& Keep(Area* area) {
    if (Form* form = FormOf<Form>(*area)) return *form;
    DropList(area);
    auto& list = area->OwnExtras().longList;
    list.reset(new LongList{Form{}});
    return std::get<Form>(list->form);
}

void DropLazyFlow(Area* area) {
    if (FormOf<LazyFlow>(*area)) DropList(area);
}

// ---- a long flow placed on demand: the advances ----

// The flow's control holds a live rectangle that a child placed on demand could leave stale: its
// own, or one of an area below the flow (a pointer to the flow's area or one above it is not).
bool PointerBelow(const Area& flow) {
    const Control& owner = *flow.owner;
    if (owner.holdsOwnRectPointer) return true;
    for (const ORV::ORVJSObject& handle : owner.pointedAreas) {
        const Area* pointed = FindArea(handle);
        for (const Area* up = pointed ? pointed->parent : nullptr; up; up = up->parent)
            if (up == &flow) return true;
    }
    return false;
}

bool CanFlowOnDemand(const Area& area) {
    return area.flow != FlowType::None && !area.autoResize && area.Gap() >= 0 && area.children.size() >= kLongFrom;
}

// How far a child moves its flow on: its offset, its extent and the gap along the flow, when
// they follow from its own layout alone (whole offsets, sizes fixed or a share of the content, no
// fitting to its own children) and, in rows, when every child stands alone in its row; false for
// any other child. A child with scroll bars or a "resize" event is placed by the pass, as are the
// children of its flow.
struct Extent {
    int64_t advance = 0;
    int64_t reach = INT64_MIN;  // the far edge across the flow, from the content's near edge
};

bool SizedByOwnLayout(const Area& child) {
    static const std::string kResizeEvent = "resize";
    return !(child.autoResize || child.Extras().verBar.GetId() || child.Extras().horBar.GetId() || child.Events().count(kResizeEvent));
}

// Across the flow the child follows its own alignment in the content (in rows: it starts at the
// content's near edge).
int64_t ReachOfAxes(const Area& area, const Axis& x, const Axis& y, const ORV::Rect& content) {
    if (area.flow == FlowType::BothSide) {
        const int32_t width = Length(x, HorizontalRoom(content));
        return int64_t(MakeRect(ToPixel(content.left + x.offset), width, 0, 0).right) - content.left;
    }
    if (area.flow == FlowType::Horizontal) {
        const int32_t height = Length(y, VerticalRoom(content));
        return int64_t(MakeRect(0, 0, Start(y, VerticalRoom(content), height), height).bottom) - content.top;
    }
    const int32_t width = Length(x, HorizontalRoom(content));
    return int64_t(MakeRect(Start(x, HorizontalRoom(content), width), width, 0, 0).right) - content.left;
}

bool ExtentOfAxes(const Area& area, const Axis& x, const Axis& y, const ORV::Rect& content, Extent& extent) {
    const auto fixed = [](const Axis& axis) {
        const bool sized = axis.spaceType == CRelativeLayout::SPACE_FASTNESS || axis.spaceType == CRelativeLayout::SPACE_PERCENT;
        return sized && axis.offset >= 0 && axis.offset == std::trunc(axis.offset) && axis.offset < 1e9;
    };
    const bool horizontal = area.flow == FlowType::Horizontal;
    const Axis& along = horizontal ? x : y;
    if (!fixed(along)) return false;
    const int32_t length = horizontal ? Length(x, HorizontalRoom(content)) : Length(y, VerticalRoom(content));
    if (area.flow == FlowType::BothSide) {
        // Two children side by side never fit: each starts a row of its own.
        if (!fixed(x)) return false;
        const int64_t wide = int64_t(x.offset) + Length(x, HorizontalRoom(content));
        if (2 * wide + area.Gap() <= int64_t(content.right) - content.left) return false;
    }
    extent.advance = int64_t(along.offset) + length + area.Gap();
    extent.reach = ReachOfAxes(area, x, y, content);
    return true;
}

bool ExtentInFlow(const Area& area, const Area& child, const ORV::Rect& content, Extent& extent) {
    return SizedByOwnLayout(child) &&
           ExtentOfAxes(area, HorizontalAxis(*child.layout), VerticalAxis(*child.layout), content, extent);
}

// Whether the child's length along the flow is a share of the content's.
bool TakesShareAlong(const Area& area, const Axis& x, const Axis& y) {
    return (area.flow == FlowType::Horizontal ? x : y).spaceType == CRelativeLayout::SPACE_PERCENT;
}
// Whether the child's place or length across the flow follows the content's length across it
// (in rows a child starts at the content's near edge whatever its alignment).
bool TakesShareAcross(const Area& area, const Axis& x, const Axis& y) {
    const Axis& across = area.flow == FlowType::Horizontal ? y : x;
    const bool aligned = area.flow == FlowType::BothSide || across.align == CRelativeLayout::ALIGN_NEAR;
    return across.spaceType != CRelativeLayout::SPACE_FASTNESS || !aligned;
}

// What a child given its advance tells of the flow: whether its extent follows the room along
// or across the flow, and in rows how wide it is.
void NoteShape(Area* area, const Axis& x, const Axis& y, const ORV::Rect& content) {
    LazyFlow& lazy = *FormOf<LazyFlow>(*area);
    lazy.alongShare |= TakesShareAlong(*area, x, y);
    lazy.acrossShare |= TakesShareAcross(*area, x, y);
    if (area->flow == FlowType::BothSide)
        lazy.leastWide = std::min<int64_t>(lazy.leastWide, int64_t(x.offset) + Length(x, HorizontalRoom(content)));
}

// A child's advance along the flow and its reach across it. An area that leaves the flow stays
// where it stands (a hidden area keeps its rectangle): its origin moves with the sums.
void SetFlowAdvance(Area* child, int64_t advance, int64_t reach, bool inFlow) {
    Area* area = child->parent;
    if (!area || !child->entryInParent) return;
    const LazyFlow* lazy = ActiveFlow(*area);
    const auto along = [&] { return lazy && CountsAlong(*child) ? area->children.AdvanceBefore(child->entryInParent) : 0; };
    const int64_t before = along();
    area->children.SetAdvance(child->entryInParent, advance, reach, inFlow);
    const int64_t moved = along() - before;
    Origin placed = child->placedOrigin.Get();
    (lazy && lazy->flow == FlowType::Horizontal ? placed.x : placed.y) += moved;
    child->placedOrigin.Set(placed);
}

// Every child's advance (O(n), no subtree visited); every child is placed again on demand. Rows
// of one list mostly share their layout values: a child with the same values as the one before
// takes its extent.
bool GiveAllAdvances(Area* area, const ORV::Rect& content, const Area* except = nullptr) {
    LazyFlow& lazy = *FormOf<LazyFlow>(*area);
    lazy.active = false;  // while the advances are given, the children count from the area
    lazy.reachStale = false;
    lazy.alongShare = false;
    lazy.acrossShare = false;
    lazy.leastWide = INT64_MAX / 4;
    ClearDirty(area, lazy);
    struct {
        bool valid = false;
        Axis x{}, y{};
        Extent extent;
    } last;
    const bool given = area->children.SetAdvances([&](ChildList::Node& node) {
        Extent extent;
        const bool inFlow = node.first && node.area != except && IsPlaced(*node.area);
        if (inFlow) {
            const Area& child = *node.area;
            if (!SizedByOwnLayout(child)) return false;
            const Axis x = HorizontalAxis(*child.layout), y = VerticalAxis(*child.layout);
            if (!last.valid || !(last.x == x && last.y == y)) {
                if (!ExtentOfAxes(*area, x, y, content, last.extent)) return false;
                NoteShape(area, x, y, content);
                last.valid = true;
                last.x = x;
                last.y = y;
            }
            extent = last.extent;
        }
        node.SetFlow(extent.advance, extent.reach, inFlow);
        return true;
    });
    if (!given) return false;
    ++lazy.generation;
    lazy.allStale = false;
    lazy.active = true;
    return true;
}

// The advances of the children that changed since the last pass; they are placed again on
// demand, the others move with the sums.
bool GiveChangedAdvances(Area* area, const ORV::Rect& content) {
    LazyFlow& lazy = *FormOf<LazyFlow>(*area);
    for (const ORV::ORVJSObject& handle : ClearDirty(area, lazy)) {
        Area* child = FindArea(handle);
        if (!child || child->parent != area || !child->entryInParent) continue;
        Extent extent;
        const bool inFlow = IsPlaced(*child);
        if (inFlow && !ExtentInFlow(*area, *child, content, extent)) return false;
        if (inFlow) NoteShape(area, HorizontalAxis(*child->layout), VerticalAxis(*child->layout), content);
        SetFlowAdvance(child, extent.advance, extent.reach, inFlow);
        child->placedGeneration = 0;
    }
    return true;
}

// Only the room across a line changed: the advances hold, every child is placed again on
// demand, and the reaches are computed for this content when the extent across is read.
void ReachesToCome(LazyFlow& lazy, const ORV::Rect& content) {
    lazy.reachStale = true;
    lazy.reachContent = content;
    ++lazy.generation;
}

// The reaches of a flow whose room across changed, for the content of that pass.
void GiveReaches(const Area* area) {
    LazyFlow& lazy = *FormOf<LazyFlow>(*area);
    lazy.reachStale = false;
    struct {
        bool valid = false;
        Axis x{}, y{};
        int64_t reach = INT64_MIN;
    } last;
    const_cast<Area*>(area)->children.SetReaches([&](const ChildList::Node& node) {
        const Axis x = HorizontalAxis(*node.area->layout), y = VerticalAxis(*node.area->layout);
        if (!last.valid || !(last.x == x && last.y == y)) last = {true, x, y, ReachOfAxes(*area, x, y, lazy.reachContent)};
        return last.reach;
    });
}

// What the flow's advances now hold for.
void KeepRoom(Area* area, const ORV::Rect& content) {
    LazyFlow& lazy = *FormOf<LazyFlow>(*area);
    lazy.flow = area->flow;
    lazy.gap = area->Gap();
    lazy.roomWidth = int64_t(content.right) - content.left;
    lazy.roomHeight = int64_t(content.bottom) - content.top;
    lazy.content = content;
}

// A flow that an insertion makes long enough to be placed on demand, in an area that shows (one
// that a pass places): every child but the one that came in gets its advance now. Tried at each
// doubling of the list (a row still being set up may keep its flow from it), so an insertion
// costs O(1) amortised.
bool StartOnDemand(Area* area, const Area* child) {
    const size_t count = area->children.size();
    if (count < kLongFrom || (count & (count - 1)) || !CanFlowOnDemand(*area) || FormOf<VirtualRows>(*area)) return false;
    for (const Area* up = area; up; up = up->parent)
        if (!IsPlaced(*up)) return false;
    Keep<LazyFlow>(area);
    const ORV::Rect content = ContentRect(*area);
    if (!GiveAllAdvances(area, content, child)) {
        DropLazyFlow(area);
        return false;
    }
    KeepRoom(area, content);
    return true;
}

// A child that came into the list of area gets its advance at once when the area's flow is
// placed on demand (against the content the flow's advances hold for), so the pass after a fill
// visits no child of it; a flow that has just grown long enough starts here, in the content its
// area stands in now. False when the next pass is to give it (or place the flow).
bool TakeChild(Area* area, Area* child) {
    if (!FormOf<LazyFlow>(*area) && !StartOnDemand(area, child)) return false;
    LazyFlow& lazy = *FormOf<LazyFlow>(*area);
    if (!lazy.active || lazy.allStale || lazy.flow != area->flow || lazy.gap != area->Gap() || !CanFlowOnDemand(*area) ||
        child->parent != area || !child->entryInParent)
        return false;
    Extent extent;
    const bool inFlow = IsPlaced(*child);
    if (inFlow && !ExtentInFlow(*area, *child, lazy.content, extent)) return false;
    if (inFlow) NoteShape(area, HorizontalAxis(*child->layout), VerticalAxis(*child->layout), lazy.content);
    SetFlowAdvance(child, extent.advance, extent.reach, inFlow);
    child->placedGeneration = 0;
    return true;
}

// Each long flow placed on demand on the way up has the child on that way placed again
// (ownSettings: the area's own settings changed, else its children or an area below it). A
// change of this area's children, or of an area below it, leaves the extent of a child of such a
// flow as it is (it follows from its own layout): one that the flow has not placed since it came
// in or since the flow last changed as a whole is placed when read anyway, and needs no mark (so
// filling the rows of a list marks none).
void MarkForPlacement(const Area& area, bool ownSettings) {
    for (const Area* child = &area; child->parent; child = child->parent) {
        LazyFlow* flow = FormOf<LazyFlow>(*child->parent);
        if (!flow || child->flowDirty) continue;
        const bool extentKept = child != &area || !ownSettings;
        if (extentKept && flow->active && child->placedGeneration != flow->generation) continue;
        const_cast<Area*>(child)->flowDirty = true;
        flow->dirty.push_back(child->handle);
    }
}

// A child of a long flow placed on demand, where the flow puts it now.
void PlaceInFlow(Area* child) {
    Area* area = child->parent;
    child->placedGeneration = FormOf<LazyFlow>(*area)->generation;  // first: reads below see it placed
    const ORV::Rect content = ContentRect(*area);
    const double start = double((area->flow == FlowType::Horizontal ? content.left : content.top) +
                                area->children.AdvanceBefore(child->entryInParent));
    switch (area->flow) {
        case FlowType::Horizontal: PlaceApart(child, InFlow(HorizontalRoom(content), start), VerticalRoom(content)); break;
        case FlowType::BothSide:
            PlaceApart(child, InFlow(HorizontalRoom(content), content.left), InFlow(VerticalRoom(content), start));
            break;
        default: PlaceApart(child, HorizontalRoom(content), InFlow(VerticalRoom(content), start)); break;
    }
}

// ---- rows made on demand ----

// A copy of the template row, listed last in area (as CArea::Clone makes one); null when the
// area refuses it.
Area* MakeRow(Area* area, Area* rowTemplate) {
    Control* control = area->owner;
    IdMap copied;
    SharedBoundList bound;
    Area* row = rowTemplate->CloneTree(control, &copied, Area::CopyGraphics::Shared, &bound);
    row->attached = false;
    row->templateArea = false;
    row->isClone = true;
    row->needResize = true;
    control->CopyBindings(copied, &bound, rowTemplate, row);
    area->InsertListed(row, -1);
    if (!row->attached) {
        delete row;
        return nullptr;
    }
    return row;
}

void Show(Area* row, bool visible) {
    if (row->visible == visible) return;
    row->visible = visible;
    row->NoteChange();
}

// The most rows an area holds at a time: rows of no height in a tall area make no more.
constexpr int64_t kMostRowsInView = 4096;

// The positions [first, last) in view, with one row on either side.
std::pair<int64_t, int64_t> PositionsInView(const Area& area, const VirtualRows& rows) {
    const int64_t advance = std::max<int64_t>(rows.advance, 1);
    const int64_t top = -int64_t(area.Offset(true));
    const int64_t visible = ExtentOf(&area, true).visible;
    const int64_t first = std::clamp<int64_t>(top / advance - 1, 0, rows.count);
    const int64_t last = std::clamp<int64_t>((top + visible + advance - 1) / advance + 1, first, rows.count);
    return {first, std::min(last, first + kMostRowsInView)};
}

struct Filling {
    ORV::ORVJSObject row;
    int64_t position;
};

// Gives every position in view a row (keeping the rows that show one already, then reusing spare
// rows, then making rows) and hides the rows left over. The rows to fill, in order.
std::vector<Filling> AssignRows(Area* area) {
    VirtualRows& rows = *FormOf<VirtualRows>(*area);
    std::erase_if(rows.rows, [&](const VirtualRows::Row& row) {
        const Area* made = FindArea(row.area);
        return !made || made->parent != area;
    });
    const auto [first, last] = PositionsInView(*area, rows);
    std::vector<bool> covered(static_cast<size_t>(last - first), false);
    std::vector<size_t> spare;
    for (size_t k = 0; k < rows.rows.size(); ++k) {
        VirtualRows::Row& row = rows.rows[k];
        if (row.position >= first && row.position < last && !covered[row.position - first])
            covered[row.position - first] = true;
        else
            spare.push_back(k);
    }
    std::vector<Filling> filling;
    Area* rowTemplate = FindArea(rows.rowTemplate);
    size_t nextSpare = 0;
    for (int64_t position = first; position < last; ++position) {
        if (covered[position - first]) continue;
        Area* made = nullptr;
        if (nextSpare < spare.size()) {
            VirtualRows::Row& row = rows.rows[spare[nextSpare++]];
            row.position = position;
            made = FindArea(row.area);
        } else if (rowTemplate && rowTemplate->owner == area->owner && (made = MakeRow(area, rowTemplate))) {
            rows.rows.push_back({made->handle, position});
        }
        if (!made) break;
        Show(made, true);
        filling.push_back({made->handle, position});
    }
    for (size_t i = nextSpare; i < spare.size(); ++i) {
        rows.rows[spare[i]].position = -1;
        if (Area* row = FindArea(rows.rows[spare[i]].area)) Show(row, false);
    }
    return filling;
}

// The rooms of a row made on demand at its position's place in its area.
std::pair<Room, Room> RowRooms(const Area& row, int64_t position) {
    const Area& area = *row.parent;
    const ORV::Rect content = ContentRect(area);
    const double start = double(content.top) + double(position) * double(FormOf<VirtualRows>(area)->advance);
    return {HorizontalRoom(content), InFlow(VerticalRoom(content), start)};
}

// The rows' advance and reach from the template row's layout, then each row made, at its
// position's place.
void PlaceVirtualRows(Area* area, PassAtWork& pass) {
    pass.RefreshRowsAfter(area);
    VirtualRows& rows = *FormOf<VirtualRows>(*area);
    const ORV::Rect content = ContentRect(*area);
    rows.advance = rows.reach = 0;
    if (const Area* row = FindArea(rows.rowTemplate); row && row->layout) {
        const Axis x = HorizontalAxis(*row->layout), y = VerticalAxis(*row->layout);
        const int64_t advance = int64_t(ToPixel(y.offset)) + Length(y, VerticalRoom(content)) + area->Gap();
        rows.advance = std::clamp<int64_t>(advance, 0, INT32_MAX);
        const int32_t width = Length(x, HorizontalRoom(content));
        rows.reach = int64_t(MakeRect(Start(x, HorizontalRoom(content), width), width, 0, 0).right) - content.left;
    }
    for (const VirtualRows::Row& made : rows.rows) {
        Area* child = FindArea(made.area);
        if (child && child->parent == area && made.position >= 0 && IsPlaced(*child)) {
            const auto [x, y] = RowRooms(*child, made.position);
            pass.Place(child, x, y);
        }
    }
}

// Set while an area's rows are refreshed: a fill that scrolls or refills the area asks for no
// refresh inside this one (its changes are placed by the next pass).
std::vector<uint64_t> g_refreshing;

}  // namespace

// ---- what the model tells and asks ----

void NoteChangeForLongLists(const Area& area) {
    if (LazyFlow* lazy = FormOf<LazyFlow>(area)) lazy->allStale = true;  // its own settings: every child may move
    MarkForPlacement(area, true);
}

// The ends a flow placed whole keeps were read at its pass: until the next one, its children are
// walked, so that a child placed from outside (a drag moving it) is found where it now is.
void NoteRectSetForLongLists(const Area& area) {
    if (area.parent && FormOf<PlacedFlow>(*area.parent)) DropList(area.parent);
}

void NoteReorderForLongLists(const Area& area) {
    if (LazyFlow* lazy = FormOf<LazyFlow>(area)) ++lazy->generation;
}

void NoteListChangeForLongLists(const Area& area, const Area* child) {
    LazyFlow* lazy = FormOf<LazyFlow>(area);
    // An area listed twice moves its first entry about: the flow is counted again.
    if (lazy && area.children.size() != area.children.EntryCount()) lazy->allStale = true;
    // A child that came in gets its place along a long flow at once when its layout gives it.
    if (child && !TakeChild(const_cast<Area*>(&area), const_cast<Area*>(child)) && FormOf<LazyFlow>(area))
        MarkForPlacement(*child, true);
    MarkForPlacement(area, false);
}

void SettleInLongList(const Area& child) {
    const LazyFlow* flow = ActiveFlow(*child.parent);
    if (flow && child.placedGeneration != flow->generation && CountsAlong(child)) PlaceInFlow(const_cast<Area*>(&child));
}

void PlaceAlongLongList(const Area& child, Origin& origin) {
    const LazyFlow* flow = ActiveFlow(*child.parent);
    if (!flow || !CountsAlong(child)) return;
    const int64_t along = child.parent->children.AdvanceBefore(child.entryInParent);
    (flow->flow == FlowType::Horizontal ? origin.x : origin.y) += along;
}

// ---- what layout asks ----

bool LayOutRowsMade(Area* area, PassAtWork& pass) {
    if (!FormOf<VirtualRows>(*area)) return false;
    PlaceVirtualRows(area, pass);
    return true;
}

bool LayOutOnDemand(Area* area) {
    if (!CanFlowOnDemand(*area)) {
        DropLazyFlow(area);
        return false;
    }
    LazyFlow& lazy = Keep<LazyFlow>(area);
    const ORV::Rect content = ContentRect(*area);
    const int64_t width = int64_t(content.right) - content.left, height = int64_t(content.bottom) - content.top;
    // Along a line the advances follow the room along it only when a child takes a share of it;
    // across it only the reaches change (scroll bars that appear narrow the room both ways). Rows
    // depend on both.
    const bool horizontal = area->flow == FlowType::Horizontal;
    const bool alongChanged = (horizontal ? lazy.roomWidth != width : lazy.roomHeight != height) && lazy.alongShare;
    const bool acrossChanged = horizontal ? lazy.roomHeight != height : lazy.roomWidth != width;
    // Children whose place across follows from their own layout alone stay where they are (in
    // rows, as long as each still stands alone in its row).
    const bool acrossHolds = !lazy.acrossShare && (area->flow != FlowType::BothSide || 2 * lazy.leastWide + area->Gap() > width);
    // A rectangle read or written through a live pointer is noticed by no one: a flow above such
    // an area is placed again whole.
    const bool whole = !lazy.active || lazy.allStale || lazy.flow != area->flow || lazy.gap != area->Gap() || alongChanged ||
                       (acrossChanged && area->flow == FlowType::BothSide && !acrossHolds) || PointerBelow(*area);
    if (!whole && acrossChanged) {
        if (acrossHolds) ++lazy.generation;  // placed again when read; no advance or reach moves
        else ReachesToCome(lazy, content);
    }
    const bool done = whole ? GiveAllAdvances(area, content) : GiveChangedAdvances(area, content);
    if (!done) {
        DropLazyFlow(area);
        return false;
    }
    KeepRoom(area, content);
    return true;
}

// A long flow placed whole keeps where its placed children end, when their places never go back
// along the flow; shorter ones are walked.
void NoteFlowPlaced(Area* area, const std::vector<Area*>& placed) {
    if (area->flow == FlowType::None || placed.size() < kLongFrom) return DropList(area);
    // Each placed child's advance in one walk, each rectangle read once; the sums are kept only
    // when no start or end went back.
    const bool vertical = area->flow != FlowType::Horizontal;
    const ORV::Rect& first = placed.front()->Rect();
    const int64_t firstEnd = vertical ? first.bottom : first.right;
    int64_t start = vertical ? first.top : first.left, end = firstEnd;
    bool ordered = true;
    area->children.SetAdvances([&](ChildList::Node& node) {
        const bool inFlow = node.first && IsPlaced(*node.area);
        int64_t advance = 0;
        if (inFlow) {
            const ORV::Rect& r = node.area->Rect();
            const int64_t starts = vertical ? r.top : r.left, ends = vertical ? r.bottom : r.right;
            ordered = ordered && starts >= start && ends >= end;
            advance = ends - end;
            start = starts;
            end = ends;
        }
        node.SetFlow(advance, INT64_MIN, inFlow);
        return ordered;
    });
    if (!ordered) return DropList(area);
    PlacedFlow& index = Keep<PlacedFlow>(area);
    const Origin origin = area->ContentOrigin();
    index.childrenVersion = area->Extras().childrenVersion;
    index.vertical = vertical;
    index.firstEnd = firstEnd - (vertical ? origin.y : origin.x);
}

void GiveChangedFlowAdvance(Area* child) {
    if (!child || !child->InLongList() || !ActiveFlow(*child->parent) || !child->flowDirty) return;
    LazyFlow& lazy = *FormOf<LazyFlow>(*child->parent);
    if (child->placedGeneration == lazy.generation || lazy.dirty.empty() || lazy.dirty.back() != child->handle) return;
    if (!TakeChild(child->parent, child)) return;
    lazy.dirty.pop_back();
    child->flowDirty = false;
}

// ---- which children meet a rectangle ----

bool FindFlowSpan(const Area& area, const ORV::Rect& rect, FlowSpan& span) {
    span.areas.clear();
    // The sums up to a child pass offset where the child ends past from: a flow placed on demand
    // sums each child's gap with it, a flow placed whole counts from its first child's end.
    bool horizontal = false;
    int64_t base = 0;
    if (ActiveFlow(area)) {
        horizontal = area.flow == FlowType::Horizontal;
        base = -int64_t(area.Gap());
    } else if (const PlacedFlow* index = FormOf<PlacedFlow>(area); index && index->childrenVersion == area.Extras().childrenVersion) {
        horizontal = !index->vertical;
        base = index->firstEnd;
    } else {
        return false;
    }
    const Origin origin = area.ContentOrigin();
    const int64_t from = horizontal ? rect.left : rect.top, to = horizontal ? rect.right : rect.bottom;
    const int64_t offset = from - (horizontal ? origin.x : origin.y) - base;
    for (const ChildList::Node* node = area.children.FirstEndingPast(offset); node; node = ChildList::NextEntry(node)) {
        if (!node->inFlow) continue;
        const ORV::Rect& r = node->area->Rect();
        if ((horizontal ? r.left : r.top) >= to) break;
        span.areas.push_back(node->area);
    }
    return true;
}

bool FindFlowSpanInView(const Area& area, FlowSpan& span) {
    if (!area.Extras().longList) return false;
    return FindFlowSpan(area, ClipOf(&area), span);
}

bool WalkEndsAt(const Area& area, const Area* child, const ORV::Rect& rect) {
    if (!child || !child->visible || child->templateArea || area.Gap() < 0 || FormOf<VirtualRows>(area)) return false;
    const bool vertical = area.flow == FlowType::Vertical || area.flow == FlowType::BothSide;
    const bool horizontal = area.flow == FlowType::Horizontal;
    return (vertical && child->Rect().top >= rect.bottom) || (horizontal && child->Rect().left >= rect.right);
}

// ---- how far a list reaches ----

bool LongListFarEdge(const Area& area, bool vertical, int64_t origin, int64_t& far) {
    if (const VirtualRows* rows = FormOf<VirtualRows>(area)) {
        // Every row counts, made or not: the last one ends where the advances end, less its gap.
        if (rows->count > 0) far = std::max<int64_t>(far, origin + (vertical ? rows->count * rows->advance - area.Gap() : rows->reach));
        return true;
    }
    if (const LazyFlow* lazy = ActiveFlow(area)) {
        // Ends never go back along such a flow: the last child ends where the advances end, less
        // the gap after it; across it the child list keeps the farthest reach.
        if ((area.flow == FlowType::Horizontal) != vertical) {
            far = std::max<int64_t>(far, origin + area.children.TotalAdvance() - area.Gap());
        } else {
            if (lazy->reachStale) GiveReaches(&area);
            if (const int64_t reach = area.children.MaxReach(); reach != INT64_MIN) far = std::max<int64_t>(far, origin + reach);
        }
        return true;
    }
    const PlacedFlow* index = FormOf<PlacedFlow>(area);
    if (!index || index->childrenVersion != area.Extras().childrenVersion || index->vertical != vertical) return false;
    far = std::max<int64_t>(far, origin + index->firstEnd + area.children.TotalAdvance());  // where the last child ends
    return true;
}

// ---- rows made on demand ----

void SetVirtualRows(Area* area, Area* rowTemplate, int64_t count, const std::string& fill) {
    if (!area) return;
    if (!FormOf<VirtualRows>(*area)) {
        VirtualRows& rows = Keep<VirtualRows>(area);
        for (Area* child : area->children)
            if (!child->templateArea) rows.rows.push_back({child->handle, -1});
    }
    VirtualRows& rows = *FormOf<VirtualRows>(*area);
    rows.rowTemplate = rowTemplate ? rowTemplate->handle : ORV::ORVJSObject();
    rows.fill = fill;
    rows.count = std::max<int64_t>(count, 0);
    for (VirtualRows::Row& row : rows.rows) row.position = -1;  // every row is filled again
    area->NoteChange();
    NoteLayoutChange(area->owner);
}

void StopVirtualRows(Area* area) {
    if (!area || !FormOf<VirtualRows>(*area)) return;
    DropList(area);
    area->NoteChange();
    NoteLayoutChange(area->owner);
}

int64_t VirtualRowPosition(const Area* row) {
    const VirtualRows* rows = row && row->parent ? FormOf<VirtualRows>(*row->parent) : nullptr;
    if (!rows) return -1;
    for (const VirtualRows::Row& made : rows->rows)
        if (made.area == row->handle) return made.position;
    return -1;
}

void RefreshVirtualRows(Area* area) {
    if (!area || !FormOf<VirtualRows>(*area) || !area->owner) return;
    const uint64_t id = area->handle.GetId();
    if (std::find(g_refreshing.begin(), g_refreshing.end(), id) != g_refreshing.end()) {
        area->NoteChange();  // the next pass refreshes them
        NoteLayoutChange(area->owner);
        return;
    }
    const std::vector<Filling> filling = AssignRows(area);
    if (filling.empty()) return;
    g_refreshing.push_back(id);
    const ORV::ORVJSObject areaHandle = area->handle, controlHandle = area->owner->handle;
    const std::string fill = FormOf<VirtualRows>(*area)->fill;
    for (const Filling& row : filling) {
        Control* control = FindControl(controlHandle);
        if (!control || !FindArea(row.row)) continue;
        control->CallScript(fill, {CORVValue(row.row), CORVValue(static_cast<long>(row.position))});
    }
    std::erase(g_refreshing, id);
    // Placed where their positions are now (a fill may have refilled or scrolled the area).
    for (const Filling& row : filling)
        if (Area* made = FindArea(row.row); made && made->parent && made->parent->handle == areaHandle)
            if (const int64_t position = VirtualRowPosition(made); position >= 0 && made->visible) {
                const auto [x, y] = RowRooms(*made, position);
                PlaceApart(made, x, y);
            }
    if (Control* control = FindControl(controlHandle))
        if (SkinWindow* window = WindowOf(control)) window->needDraw = true;
}

}  // namespace orvengine
