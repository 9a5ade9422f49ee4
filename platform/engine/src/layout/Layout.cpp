// Layout of controls and areas by their relative layouts.
//
// Numbers: a layout's values are doubles. Each direction is computed in doubles; a size is
// truncated toward zero to whole pixels first, the position is then computed with that whole
// size and truncated toward zero too. Every result is clamped to the 32-bit range; NaN values
// count as 0 and negative sizes as 0, so no input overflows or divides by zero.
#include "Layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "Area.h"
#include "Control.h"
#include "Recycled.h"
#include "Scrolling.h"
#include "VirtualRows.h"
#include "Skin.h"

namespace orvengine {

namespace {

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Whole pixels toward zero, clamped to 32 bits; NaN gives 0.
int32_t ToPixel(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

double Finite(double v) { return std::isnan(v) ? 0 : v; }

// One direction of a relative layout.
struct Axis {
    int align;      // CRelativeLayout::ALIGN_*
    int spaceType;  // CRelativeLayout::SPACE_*
    double offset;  // horValue / verValue
    double size;    // widthValue / heightValue
    bool operator==(const Axis&) const = default;
};

Axis HorizontalAxis(const CRelativeLayout& layout) {
    return {layout.GetHorAlign(), layout.GetHorSpaceType(), Finite(layout.GetHorValue()),
            Finite(layout.GetWidthValue())};
}
Axis VerticalAxis(const CRelativeLayout& layout) {
    return {layout.GetVerAlign(), layout.GetVerSpaceType(), Finite(layout.GetVerValue()),
            Finite(layout.GetHeightValue())};
}

// The room one direction offers a child: the parent's span and, in a flow's direction, the
// place the flow has reached (the child's offset counts from there, not from its alignment).
struct Room {
    double start = 0;   // the parent's near edge
    double length = 0;  // the parent's extent, never negative
    bool inFlow = false;
    double flowStart = 0;
};

Room HorizontalRoom(const ORV::Rect& r) {
    return {double(r.left), double(std::max<int64_t>(int64_t(r.right) - r.left, 0))};
}
Room VerticalRoom(const ORV::Rect& r) {
    return {double(r.top), double(std::max<int64_t>(int64_t(r.bottom) - r.top, 0))};
}
Room InFlow(Room room, double flowStart) {
    room.inFlow = true;
    room.flowStart = flowStart;
    return room;
}

// The size in whole pixels, never negative. Both margin kinds leave `size` pixels free at one
// edge and `offset` pixels at the other; in a flow the far margin counts from the child's start.
int32_t Length(const Axis& axis, const Room& room) {
    double length = axis.size;
    switch (axis.spaceType) {
        case CRelativeLayout::SPACE_PERCENT: length = room.length * axis.size / 100; break;
        case CRelativeLayout::SPACE_FAR:
        case CRelativeLayout::SPACE_LEFTWIDTH:
            length = room.inFlow ? room.start + room.length - axis.size - (room.flowStart + axis.offset)
                                 : room.length - axis.size - axis.offset;
            break;
        default: break;
    }
    return std::max(ToPixel(length), 0);
}

int32_t Start(const Axis& axis, const Room& room, int32_t length) {
    if (room.inFlow) return ToPixel(room.flowStart + axis.offset);
    switch (axis.align) {
        case CRelativeLayout::ALIGN_CENTER: return ToPixel(room.start + room.length / 2 - length / 2.0 + axis.offset);
        case CRelativeLayout::ALIGN_FAR: return ToPixel(room.start + room.length - length - axis.offset);
        default: return ToPixel(room.start + axis.offset);
    }
}

// A control's own width (height) by its layout's fixed value.
int32_t LayoutWidth(const Control& control) {
    return control.layout ? std::max(ToPixel(Finite(control.layout->GetWidthValue())), 0) : control.rect.GetWidth();
}
int32_t LayoutHeight(const Control& control) {
    return control.layout ? std::max(ToPixel(Finite(control.layout->GetHeightValue())), 0) : control.rect.GetHeight();
}

int32_t Limit(int32_t length, int minimum, int maximum) {
    if (minimum > 0) length = std::max(length, minimum);
    if (maximum > 0) length = std::min(length, maximum);
    return length;
}

ORV::Rect MakeRect(int32_t left, int32_t width, int32_t top, int32_t height) {
    return ORV::Rect(left, top, Clamp32(int64_t(left) + width), Clamp32(int64_t(top) + height));
}

ORV::Rect Shift(const ORV::Rect& r, int64_t dx, int64_t dy) {
    return ORV::Rect(Clamp32(r.left + dx), Clamp32(r.top + dy), Clamp32(r.right + dx), Clamp32(r.bottom + dy));
}

// The room an area gives its children: its rectangle less the scroll bars that show, moved
// by its displacement.
ORV::Rect ContentRect(const Area& area) {
    ORV::Rect room = area.Rect();
    if (area.Extras().verBar.GetId() || area.Extras().horBar.GetId()) {
        if (const Control* bar = ShownBar(&area, true)) room.right = std::max(room.left, room.right - LayoutWidth(*bar));
        if (const Control* bar = ShownBar(&area, false)) room.bottom = std::max(room.top, room.bottom - LayoutHeight(*bar));
    }
    return Shift(room, area.Offset(false), area.Offset(true));
}

// What a control attached to an area (bound to it, or its scroll bar) takes: the area's
// rectangle, or the bar's strip along its right (bottom) edge at the bar's own width (height).
ORV::Rect AttachedRect(const Control& control, const Area& area) {
    if (area.Extras().bindCtrl == control.handle) return area.Rect();
    const ORV::Rect& r = area.Rect();
    if (control.barVertical) {
        int32_t bottom = r.bottom;
        if (const Control* other = ShownBar(&area, false)) bottom = std::max(r.top, bottom - LayoutHeight(*other));
        return ORV::Rect(std::max(r.left, r.right - LayoutWidth(control)), r.top, r.right, bottom);
    }
    int32_t right = r.right;
    if (const Control* other = ShownBar(&area, true)) right = std::max(r.left, right - LayoutWidth(*other));
    return ORV::Rect(r.left, std::max(r.top, r.bottom - LayoutHeight(control)), right, r.bottom);
}

// The area a control is attached to, when it is one of its control's areas.
Area* AttachedArea(const Control& control) {
    const ORV::ORVJSObject& handle = control.boundArea.GetId() ? control.boundArea : control.barOfArea;
    if (!handle.GetId()) return nullptr;
    Area* area = FindArea(handle);
    return area && area->owner == control.parent ? area : nullptr;
}

// A visible child control placed by the flow of its parent's first top-level area.
bool FlowsInParent(const Control& control);

// Hidden areas and templates are neither laid out nor take space.
bool IsPlaced(const Area& area) { return area.visible && !area.templateArea; }


bool FlowsInParent(const Control& control) {
    if (!control.parent || !control.visible || AttachedArea(control)) return false;
    const std::vector<Area*>& areas = control.parent->areas;
    return !areas.empty() && areas.front()->flow != FlowType::None && IsPlaced(*areas.front());
}

// Places a sequence of items one after another along one direction, `gap` apart; across it each
// item follows its own alignment. place(item, roomX, roomY) lays an item out and gives its rectangle.
template <class Item, class Place>
void FlowInLine(const std::vector<Item*>& items, const ORV::Rect& content, bool horizontal, int gap, Place place) {
    double next = horizontal ? content.left : content.top;
    for (Item* item : items) {
        if (horizontal) {
            const ORV::Rect r = place(item, InFlow(HorizontalRoom(content), next), VerticalRoom(content));
            next = double(r.right) + gap;
        } else {
            const ORV::Rect r = place(item, HorizontalRoom(content), InFlow(VerticalRoom(content), next));
            next = double(r.bottom) + gap;
        }
    }
}

// Left to right in rows, `gap` apart; an item that would pass the right edge starts the next
// row, `gap` below the lowest item of the row, unless it is the first of its row (then it is
// laid out again at its new place).
template <class Item, class Place>
void FlowInRows(const std::vector<Item*>& items, const ORV::Rect& content, int gap, Place place) {
    double left = content.left, rowTop = content.top;
    int64_t rowBottom = content.top;
    bool rowEmpty = true;
    for (Item* item : items) {
        ORV::Rect r = place(item, InFlow(HorizontalRoom(content), left), InFlow(VerticalRoom(content), rowTop));
        if (!rowEmpty && r.right > content.right) {
            left = content.left;
            rowTop = double(rowBottom) + gap;
            rowBottom = ToPixel(rowTop);
            r = place(item, InFlow(HorizontalRoom(content), left), InFlow(VerticalRoom(content), rowTop));
        }
        rowEmpty = false;
        rowBottom = std::max<int64_t>(rowBottom, r.bottom);
        left = double(r.right) + gap;
    }
}

template <class Item, class Place>
void Flow(FlowType flow, const std::vector<Item*>& items, const ORV::Rect& content, int gap, Place place) {
    switch (flow) {
        case FlowType::Horizontal: FlowInLine(items, content, true, gap, place); break;
        case FlowType::Vertical: FlowInLine(items, content, false, gap, place); break;
        case FlowType::BothSide: FlowInRows(items, content, gap, place); break;
        case FlowType::None:
            for (Item* item : items) place(item, HorizontalRoom(content), VerticalRoom(content));
            break;
    }
}

// One layout pass: remembers every rectangle before, so that it can tell afterwards which
// changed however often the pass placed an area.
class Pass {
public:
    void RecordControl(Control* control) {
        m_controls->emplace_back(control, control->rect);
        for (Control* child : control->children) RecordControl(child);
    }
    void RecordAttached(Control* control) {
        for (Control* child : control->children)
            if (AttachedArea(*child)) RecordControl(child);
    }

    void PlaceControl(Control* control, const ORV::Rect& parent) {
        PlaceControlIn(control, HorizontalRoom(parent), VerticalRoom(parent));
    }

    void PlaceRoot(Control* root, const ORV::Rect& window) {
        root->rect = window;
        if (root->layout) root->layout->SetChanged(false);
        LayoutContents(root);
    }

    // The control's areas and child controls inside its current rectangle. Controls attached to
    // an area take their place from it; the others follow the flow of the control's first
    // top-level area when it has one, else their own layouts.
    void LayoutContents(Control* control) {
        LayoutTopAreas(control);
        std::vector<Control*> flowing;
        Area* first = control->areas.empty() ? nullptr : control->areas.front();
        const bool flows = first && first->flow != FlowType::None && IsPlaced(*first);
        for (Control* child : control->children) {
            if (Area* area = AttachedArea(*child)) {
                PlaceAttached(child, *area);
            } else if (flows) {
                if (child->visible) flowing.push_back(child);
                else PlaceControl(child, control->rect);
            } else {
                PlaceControl(child, control->rect);
            }
        }
        if (flowing.empty()) return;
        Flow(first->flow, flowing, ContentRect(*first), first->Gap(), [&](Control* child, const Room& x, const Room& y) {
            PlaceControlIn(child, x, y);
            return child->rect;
        });
    }

    // A control whose areas nothing changed since they were placed in the same rectangle keeps
    // them as they are (see Control::layoutVersion), so a pass costs what changed.
    void LayoutTopAreas(Control* control) {
        if (AreasUpToDate(*control)) return;
        for (Area* area : control->areas)
            if (IsPlaced(*area)) PlaceArea(area, HorizontalRoom(control->rect), VerticalRoom(control->rect));
        control->areasPlacedVersion = control->layoutVersion;
        control->areasPlacedIn = control->rect;
    }

    static bool AreasUpToDate(const Control& control) {
        return control.areasPlacedVersion == control.layoutVersion && control.areasPlacedIn == control.rect &&
               !control.holdsRectPointer;
    }

    // The areas again, and the controls attached to them (which follow their areas).
    void LayoutAreasOf(Control* control) {
        LayoutTopAreas(control);
        for (Control* child : control->children)
            if (Area* area = AttachedArea(*child)) PlaceAttached(child, *area);
    }

    // Reports what changed and remembers the areas' rectangles for the next pass.
    void Report(LayoutChanges* changes) const {
        for (const auto& [control, before] : *m_controls)
            if (changes && control->rect != before) changes->controls.push_back(control->handle);
        for (const auto& [area, before] : *m_areas) {
            const ORV::Rect& now = area->Rect();
            if (changes && now != before) changes->areas.push_back(area->handle);
            area->passRect = now;
        }
    }

    bool Changed() const {
        for (const auto& [control, before] : *m_controls)
            if (control->rect != before) return true;
        for (const auto& [area, before] : *m_areas)
            if (area->Rect() != before) return true;
        return false;
    }

    // The areas with engine scroll bars that the pass placed.
    const std::vector<ORV::ORVJSObject>& ScrollAreas() const { return *m_scrollAreas; }

private:

    void PlaceControlIn(Control* control, const Room& roomX, const Room& roomY) {
        if (control->layout) {
            Axis x = HorizontalAxis(*control->layout), y = VerticalAxis(*control->layout);
            int32_t width = Limit(Length(x, roomX), control->minWidth, control->maxWidth);
            int32_t height = Limit(Length(y, roomY), control->minHeight, control->maxHeight);
            control->rect = MakeRect(Start(x, roomX, width), width, Start(y, roomY, height), height);
            control->layout->SetChanged(false);
        }
        LayoutContents(control);
    }

public:
    void PlaceAttachedControl(Control* control, const Area& area) { PlaceAttached(control, area); }

private:
    void PlaceAttached(Control* control, const Area& area) {
        control->rect = AttachedRect(*control, area);
        if (control->layout) control->layout->SetChanged(false);
        LayoutContents(control);
    }

    // Places the area in the room its parent gives, lays its children out, then fits it to
    // them when it auto-resizes.
    void PlaceArea(Area* area, const Room& roomX, const Room& roomY) {
        m_areas->emplace_back(area, area->passRect);  // what it is compared with at the end
        Axis x = HorizontalAxis(*area->layout), y = VerticalAxis(*area->layout);
        int32_t width = Length(x, roomX), height = Length(y, roomY);
        area->PlaceAt(MakeRect(Start(x, roomX, width), width, Start(y, roomY, height), height));
        LayoutChildren(area);
        if (area->autoResize) FitToChildren(area, x, y, roomX, roomY);
        area->needResize = false;
        area->layout.Placed();
        if (area->Extras().verBar.GetId() || area->Extras().horBar.GetId()) m_scrollAreas->push_back(area->handle);
    }

    void LayoutChildren(Area* area) {
        if (area->RowsOnDemand()) return PlaceVirtualRows(area);
        const ChildList::Shown shown = area->children.MakeShown();
        if (shown.empty()) return;
        if (!area->children.Pending() && LayOutOnDemand(area)) return area->SetFlowIndex({}, false, true);
        Recycled<Area*> placed;
        for (Area* child : shown)
            if (IsPlaced(*child)) placed->push_back(child);
        Flow(area->flow, *placed, ContentRect(*area), area->Gap(), [&](Area* child, const Room& x, const Room& y) {
            PlaceArea(child, x, y);
            return child->Rect();
        });
        IndexFlow(area, *placed);
    }

    // A long flow whose children's extents follow from their own layouts is placed on demand
    // (see LazyFlow): the pass gives the children that changed their advances, and a child is
    // placed when its rectangle is read. False, and the flow is to be placed as it is, for any
    // other area.
    static bool LayOutOnDemand(Area* area) {
        if (!CanFlowOnDemand(*area)) {
            DropLazyFlow(area);
            return false;
        }
        if (!area->FlowOnDemand()) area->OwnExtras().lazyFlow = std::make_unique<LazyFlow>();
        LazyFlow& lazy = *area->FlowOnDemand();
        const ORV::Rect content = ContentRect(*area);
        const int64_t width = int64_t(content.right) - content.left, height = int64_t(content.bottom) - content.top;
        // Along a line the advances follow the room along it only when a child takes a share of
        // it; across it only the reaches change (scroll bars that appear narrow the room both
        // ways). Rows depend on both.
        const bool horizontal = area->flow == FlowType::Horizontal;
        const bool alongChanged = (horizontal ? lazy.roomWidth != width : lazy.roomHeight != height) && lazy.alongShare;
        const bool acrossChanged = horizontal ? lazy.roomHeight != height : lazy.roomWidth != width;
        // Children whose place across follows from their own layout alone stay where they are
        // (in rows, as long as each still stands alone in its row).
        const bool acrossHolds = !lazy.acrossShare && (area->flow != FlowType::BothSide || 2 * lazy.leastWide + area->Gap() > width);
        // A rectangle written through a live pointer is noticed by no one: such a control's
        // flows are placed again whole.
        const bool whole = !lazy.active || lazy.allStale || lazy.flow != area->flow || lazy.gap != area->Gap() || alongChanged ||
                           (acrossChanged && area->flow == FlowType::BothSide && !acrossHolds) || area->owner->holdsRectPointer;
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

    // What the flow's advances now hold for.
    static void KeepRoom(Area* area, const ORV::Rect& content) {
        LazyFlow& lazy = *area->FlowOnDemand();
        lazy.flow = area->flow;
        lazy.gap = area->Gap();
        lazy.roomWidth = int64_t(content.right) - content.left;
        lazy.roomHeight = int64_t(content.bottom) - content.top;
        lazy.content = content;
    }

public:
    // A child that came into the list of area gets its advance at once when the area's flow is
    // placed on demand (against the content the flow's advances hold for), so the pass after a
    // fill visits no child of it; a flow that has just grown long enough starts here, in the
    // content its area stands in now. False when the next pass is to give it (or place the flow).
    static bool TakeChild(Area* area, Area* child) {
        if (!area->FlowOnDemand() && !StartOnDemand(area, child)) return false;
        LazyFlow& lazy = *area->FlowOnDemand();
        if (!lazy.active || lazy.allStale || lazy.flow != area->flow || lazy.gap != area->Gap() || !CanFlowOnDemand(*area) ||
            child->parent != area || !child->entryInParent)
            return false;
        Extent extent;
        const bool inFlow = IsPlaced(*child);
        if (inFlow && !ExtentInFlow(*area, *child, lazy.content, extent)) return false;
        if (inFlow) NoteShape(area, HorizontalAxis(*child->layout), VerticalAxis(*child->layout), lazy.content);
        child->SetFlowAdvance(extent.advance, extent.reach, inFlow);
        child->placedGeneration = 0;
        return true;
    }

    // A child of a long flow placed on demand that the flow has not placed since it came in
    // had a layout value changed: it gets its advance again now, and leaves the flow's dirty
    // list when it is its last entry (a row set up right after it was listed).
    static void TakeChangedChild(Area* child) {
        if (!child->InLazyFlow() || !child->flowDirty) return;
        LazyFlow& lazy = *child->parent->FlowOnDemand();
        if (child->placedGeneration == lazy.generation || lazy.dirty.empty() || lazy.dirty.back() != child->handle) return;
        if (!TakeChild(child->parent, child)) return;
        lazy.dirty.pop_back();
        child->flowDirty = false;
    }

private:
    // A flow that an insertion makes long enough to be placed on demand, in an area that shows
    // (one that a pass places): every child but the one that came in gets its advance now. Tried
    // at each doubling of the list (a row still being set up may keep its flow from it), so an
    // insertion costs O(1) amortised.
    static bool StartOnDemand(Area* area, const Area* child) {
        constexpr size_t kOnDemandFrom = 32;
        const size_t count = area->children.size();
        if (count < kOnDemandFrom || (count & (count - 1)) || !CanFlowOnDemand(*area) || area->RowsOnDemand()) return false;
        for (const Area* up = area; up; up = up->parent)
            if (!IsPlaced(*up)) return false;
        area->OwnExtras().lazyFlow = std::make_unique<LazyFlow>();
        const ORV::Rect content = ContentRect(*area);
        if (!GiveAllAdvances(area, content, child)) {
            DropLazyFlow(area);
            return false;
        }
        KeepRoom(area, content);
        return true;
    }

    // What a child given its advance tells of the flow: whether its extent follows the room
    // along or across the flow, and in rows how wide it is.
    static void NoteShape(Area* area, const Axis& x, const Axis& y, const ORV::Rect& content) {
        LazyFlow& lazy = *area->FlowOnDemand();
        lazy.alongShare |= TakesShareAlong(*area, x, y);
        lazy.acrossShare |= TakesShareAcross(*area, x, y);
        if (area->flow == FlowType::BothSide)
            lazy.leastWide = std::min<int64_t>(lazy.leastWide, int64_t(x.offset) + Length(x, HorizontalRoom(content)));
    }

    // The flow is placed as a whole from now on; its children count from the area again. They
    // forget the generation they were last placed in: a flow placed on demand made later counts
    // its generations from the start again, and must not take a child the whole flow placed
    // (counting from the area, in the room of then) for one it placed itself.
    static void DropLazyFlow(Area* area) {
        if (!area->FlowOnDemand()) return;
        ClearDirty(area, *area->FlowOnDemand());
        area->OwnExtras().lazyFlow.reset();
        for (Area* child : area->children) child->placedGeneration = 0;
    }

    // Takes the flow's dirty list (its children's marks cleared; one that went elsewhere keeps
    // the mark its new parent gave it).
    static std::vector<ORV::ORVJSObject> ClearDirty(const Area* area, LazyFlow& lazy) {
        std::vector<ORV::ORVJSObject> dirty = std::move(lazy.dirty);
        lazy.dirty.clear();
        for (const ORV::ORVJSObject& handle : dirty)
            if (Area* child = FindArea(handle); child && child->parent == area) child->flowDirty = false;
        return dirty;
    }

    static bool CanFlowOnDemand(const Area& area) {
        constexpr size_t kOnDemandFrom = 32;
        return area.flow != FlowType::None && !area.autoResize && area.Gap() >= 0 && area.children.size() >= kOnDemandFrom;
    }

    // Every child's advance (O(n), no subtree visited); every child is placed again on demand.
    // Rows of one list mostly share their layout values: a child with the same values as the one
    // before takes its extent.
    static bool GiveAllAdvances(Area* area, const ORV::Rect& content, const Area* except = nullptr) {
        LazyFlow& lazy = *area->FlowOnDemand();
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

    // Only the room across a line changed: the advances hold, every child is placed again on
    // demand, and the reaches are computed for this content when the extent across is read.
    static void ReachesToCome(LazyFlow& lazy, const ORV::Rect& content) {
        lazy.reachStale = true;
        lazy.reachContent = content;
        ++lazy.generation;
    }

public:
    // The reaches of a flow whose room across changed, for the content of that pass.
    static void GiveReaches(Area* area) {
        LazyFlow& lazy = *area->FlowOnDemand();
        lazy.reachStale = false;
        struct {
            bool valid = false;
            Axis x{}, y{};
            int64_t reach = INT64_MIN;
        } last;
        area->children.SetReaches([&](const ChildList::Node& node) {
            const Axis x = HorizontalAxis(*node.area->layout), y = VerticalAxis(*node.area->layout);
            if (!last.valid || !(last.x == x && last.y == y)) {
                last = {true, x, y, ReachOfAxes(*area, x, y, lazy.reachContent)};
            }
            return last.reach;
        });
    }

private:

    // The advances of the children that changed since the last pass; they are placed again on
    // demand, the others move with the sums.
    static bool GiveChangedAdvances(Area* area, const ORV::Rect& content) {
        LazyFlow& lazy = *area->FlowOnDemand();
        for (const ORV::ORVJSObject& handle : ClearDirty(area, lazy)) {
            Area* child = FindArea(handle);
            if (!child || child->parent != area || !child->entryInParent) continue;
            Extent extent;
            const bool inFlow = IsPlaced(*child);
            if (inFlow && !ExtentInFlow(*area, *child, content, extent)) return false;
            if (inFlow) NoteShape(area, HorizontalAxis(*child->layout), VerticalAxis(*child->layout), content);
            child->SetFlowAdvance(extent.advance, extent.reach, inFlow);
            child->placedGeneration = 0;
        }
        return true;
    }

    // How far a child moves its flow on: its offset, its extent and the gap along the flow,
    // when they follow from its own layout alone (whole offsets, sizes fixed or a share of the
    // content, no fitting to its own children) and, in rows, when every child stands alone in
    // its row; false for any other child. A child with scroll bars or a "resize" event is placed
    // by the pass, as are the children of its flow.
    struct Extent {
        int64_t advance = 0;
        int64_t reach = INT64_MIN;  // the far edge across the flow, from the content's near edge
    };
    static bool ExtentInFlow(const Area& area, const Area& child, const ORV::Rect& content, Extent& extent) {
        return SizedByOwnLayout(child) &&
               ExtentOfAxes(area, HorizontalAxis(*child.layout), VerticalAxis(*child.layout), content, extent);
    }
    // Whether the child's length along the flow is a share of the content's.
    static bool TakesShareAlong(const Area& area, const Axis& x, const Axis& y) {
        return (area.flow == FlowType::Horizontal ? x : y).spaceType == CRelativeLayout::SPACE_PERCENT;
    }
    // Whether the child's place or length across the flow follows the content's length across it
    // (in rows a child starts at the content's near edge whatever its alignment).
    static bool TakesShareAcross(const Area& area, const Axis& x, const Axis& y) {
        const Axis& across = area.flow == FlowType::Horizontal ? y : x;
        const bool aligned = area.flow == FlowType::BothSide || across.align == CRelativeLayout::ALIGN_NEAR;
        return across.spaceType != CRelativeLayout::SPACE_FASTNESS || !aligned;
    }
    static bool SizedByOwnLayout(const Area& child) {
        static const std::string kResizeEvent = "resize";
        return !(child.autoResize || child.Extras().verBar.GetId() || child.Extras().horBar.GetId() || child.Events().count(kResizeEvent));
    }
    static bool ExtentOfAxes(const Area& area, const Axis& x, const Axis& y, const ORV::Rect& content, Extent& extent) {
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
    // Across the flow the child follows its own alignment in the content (in rows: it starts at
    // the content's near edge).
    static int64_t ReachOfAxes(const Area& area, const Axis& x, const Axis& y, const ORV::Rect& content) {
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

    // Rows made on demand (see VirtualRows): the rows' advance and reach from the template
    // row's layout, then each row made, at its position's place.
    void PlaceVirtualRows(Area* area) {
        DropLazyFlow(area);
        area->SetFlowIndex({}, false, true);
        m_virtualAreas->push_back(area->handle);
        VirtualRows& rows = *area->RowsOnDemand();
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
            if (child && child->parent == area && made.position >= 0 && IsPlaced(*child)) PlaceVirtualRow(child, made.position);
        }
    }

public:
    // A row made on demand, at its position's place in its area.
    void PlaceVirtualRow(Area* row, int64_t position) {
        const Area* area = row->parent;
        const ORV::Rect content = ContentRect(*area);
        const double start = double(content.top) + double(position) * double(area->RowsOnDemand()->advance);
        PlaceArea(row, HorizontalRoom(content), InFlow(VerticalRoom(content), start));
    }

    // The areas with rows made on demand that the pass placed.
    const std::vector<ORV::ORVJSObject>& VirtualAreas() const { return *m_virtualAreas; }

    // A child of a long flow placed on demand, where the flow puts it now.
    void PlaceInFlow(Area* child) {
        Area* area = child->parent;
        child->placedGeneration = area->FlowOnDemand()->generation;  // first: reads below see it placed
        const ORV::Rect content = ContentRect(*area);
        const double start = double((area->flow == FlowType::Horizontal ? content.left : content.top) +
                                    area->children.AdvanceBefore(child->entryInParent));
        switch (area->flow) {
            case FlowType::Horizontal: PlaceArea(child, InFlow(HorizontalRoom(content), start), VerticalRoom(content)); break;
            case FlowType::BothSide:
                PlaceArea(child, InFlow(HorizontalRoom(content), content.left), InFlow(VerticalRoom(content), start));
                break;
            default: PlaceArea(child, HorizontalRoom(content), InFlow(VerticalRoom(content), start)); break;
        }
    }

private:
    // A long flow of children gets its flow index (see FlowIndex); shorter ones are walked.
    static void IndexFlow(Area* area, const std::vector<Area*>& placed) {
        constexpr size_t kIndexedFrom = 32;
        // Rows of a both-side flow are searched downwards (they are sorted when each row's
        // children end where the next row's start, as when every child fills its row).
        if (area->flow == FlowType::None || placed.size() < kIndexedFrom) return area->SetFlowIndex({}, false, true);
        const bool vertical = area->flow != FlowType::Horizontal;
        bool sorted = true;
        for (size_t i = 1; i < placed.size() && sorted; ++i) {
            const ORV::Rect& a = placed[i - 1]->Rect();
            const ORV::Rect& b = placed[i]->Rect();
            sorted = vertical ? a.top <= b.top && a.bottom <= b.bottom : a.left <= b.left && a.right <= b.right;
        }
        area->SetFlowIndex(sorted ? placed : std::vector<Area*>{}, sorted, vertical);
    }

    // The area takes the extent of its placed children (from its content's near edge to their
    // farthest edge) in the flow's direction, in both directions without a flow, and in height
    // for rows; it keeps its alignment (in a flow, its start) and its children move with it.
    // With no placed child it keeps the size its layout gives.
    void FitToChildren(Area* area, const Axis& x, const Axis& y, const Room& roomX, const Room& roomY) {
        int64_t right = INT64_MIN, bottom = INT64_MIN;
        for (const Area* child : area->children) {
            if (!IsPlaced(*child)) continue;
            const ORV::Rect& r = child->Rect();
            right = std::max<int64_t>(right, r.right);
            bottom = std::max<int64_t>(bottom, r.bottom);
        }
        if (right == INT64_MIN) return;
        const ORV::Rect content = ContentRect(*area);
        ORV::Rect fitted = area->Rect();
        if (area->flow == FlowType::None || area->flow == FlowType::Horizontal) {
            int32_t width = Clamp32(std::max<int64_t>(right - content.left, 0));
            fitted.left = Start(x, roomX, width);
            fitted.right = Clamp32(int64_t(fitted.left) + width);
        }
        if (area->flow != FlowType::Horizontal) {
            int32_t height = Clamp32(std::max<int64_t>(bottom - content.top, 0));
            fitted.top = Start(y, roomY, height);
            fitted.bottom = Clamp32(int64_t(fitted.top) + height);
        }
        area->PlaceAt(fitted);  // the children move with it
    }

    Recycled<std::pair<Control*, ORV::Rect>> m_controls;
    Recycled<std::pair<Area*, ORV::Rect>> m_areas;
    Recycled<ORV::ORVJSObject> m_scrollAreas;
    Recycled<ORV::ORVJSObject> m_virtualAreas;
};

ORV::Rect WindowRect(const SkinWindow& window) {
    return ORV::Rect(0, 0, std::max(window.width, 0), std::max(window.height, 0));
}

}  // namespace

void LayoutControl(Control* control, const ORV::Rect& parent) { LayoutControl(control, parent, nullptr); }
void LayoutWindow(SkinWindow* window) { LayoutWindow(window, nullptr); }
void RelayoutControl(Control* control) { RelayoutControl(control, nullptr); }
void LayoutAreas(Control* control) { LayoutAreas(control, nullptr); }

// Every pass ends by telling the scroll bars of the areas it placed what changed; that may lay a
// control out once more.
static void FinishPass(const Pass& pass, LayoutChanges* changes) {
    pass.Report(changes);
    for (const ORV::ORVJSObject& handle : pass.VirtualAreas()) RefreshVirtualRows(FindArea(handle));
    if (!pass.ScrollAreas().empty()) SyncScrollBars(pass.ScrollAreas(), changes);
}

void LayoutControl(Control* control, const ORV::Rect& parent, LayoutChanges* changes) {
    if (!control) return;
    Pass pass;
    pass.RecordControl(control);
    pass.PlaceControl(control, parent);
    FinishPass(pass, changes);
}

void LayoutWindow(SkinWindow* window, LayoutChanges* changes) {
    if (!window) return;
    const ORV::ORVJSObject handle = window->handle;
    if (Control* root = window->root) {
        Pass pass;
        pass.RecordControl(root);
        pass.PlaceRoot(root, WindowRect(*window));
        const bool changed = pass.Changed();
        FinishPass(pass, changes);
        if (!(window = FindWindow(handle))) return;
        if (changed) window->needDraw = true;
    }
    window->needLayout = false;
}

void RelayoutControl(Control* control, LayoutChanges* changes) {
    if (!control) return;
    if (control->parent) {
        if (Area* area = AttachedArea(*control)) {
            Pass pass;
            pass.RecordControl(control);
            pass.PlaceAttachedControl(control, *area);
            return FinishPass(pass, changes);
        }
        // A child that follows its parent's flow takes its place from its siblings.
        if (FlowsInParent(*control)) return RelayoutControl(control->parent, changes);
        return LayoutControl(control, control->parent->rect, changes);
    }
    SkinWindow* window = WindowOf(control);
    if (window && window->root == control) return LayoutWindow(window, changes);
    Pass pass;
    pass.RecordControl(control);
    if (control->layout) control->layout->SetChanged(false);
    pass.LayoutContents(control);
    FinishPass(pass, changes);
}

// Whether area lies below ancestor.
static bool IsBelow(const Area* area, const Area* ancestor) {
    for (const Area* up = area ? area->parent : nullptr; up; up = up->parent)
        if (up == ancestor) return true;
    return false;
}

void MoveContent(Area* area, int dx, int dy, LayoutChanges* changes) {
    if (!area || !area->owner || (dx == 0 && dy == 0)) return;
    // The children follow the area's new displacement when next read (Area::Rect).
    Control* control = area->owner;
    Pass pass;
    std::vector<std::pair<Control*, Area*>> attached;
    for (Control* child : control->children) {
        Area* at = AttachedArea(*child);
        if (at && IsBelow(at, area)) attached.emplace_back(child, at);
    }
    if (attached.empty()) return;
    for (const auto& [child, at] : attached) pass.RecordControl(child);
    for (const auto& [child, at] : attached) pass.PlaceAttachedControl(child, *at);
    FinishPass(pass, changes);
}

void PlaceInFlow(Area* child) {
    if (!child || !child->InLazyFlow() || !child->entryInParent) return;
    Pass pass;
    pass.PlaceInFlow(child);
    pass.Report(nullptr);  // where the next pass compares it from
}

bool GiveFlowAdvance(Area* area, Area* child) { return area && child && Pass::TakeChild(area, child); }

void GiveChangedFlowAdvance(Area* child) {
    if (child) Pass::TakeChangedChild(child);
}

int64_t FlowMaxReach(const Area* area) {
    if (area->FlowOnDemand() && area->FlowOnDemand()->reachStale) Pass::GiveReaches(const_cast<Area*>(area));
    return area->children.MaxReach();
}

void PlaceVirtualRow(Area* row, int64_t position) {
    if (!row || !row->parent || !row->parent->RowsOnDemand()) return;
    Pass pass;
    pass.PlaceVirtualRow(row, position);
    pass.Report(nullptr);  // where the next pass compares it from
}

void LayoutAreas(Control* control, LayoutChanges* changes) {
    if (!control) return;
    Pass pass;
    pass.RecordAttached(control);
    pass.LayoutAreasOf(control);
    FinishPass(pass, changes);
}

}  // namespace orvengine
