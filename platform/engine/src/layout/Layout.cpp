// Layout of controls and areas by their relative layouts (the arithmetic: Geometry.h; the
// children of long lists: LongList.h).
#include "Layout.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Area.h"
#include "Control.h"
#include "Geometry.h"
#include "LongList.h"
#include "Recycled.h"
#include "Scrolling.h"
#include "Skin.h"

namespace orvengine {

namespace {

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

ORV::Rect Shift(const ORV::Rect& r, int64_t dx, int64_t dy) {
    return ORV::Rect(Clamp32(r.left + dx), Clamp32(r.top + dy), Clamp32(r.right + dx), Clamp32(r.bottom + dy));
}

}  // namespace

ORV::Rect ContentRect(const Area& area) {
    ORV::Rect room = area.Rect();
    if (area.Extras().verBar.GetId() || area.Extras().horBar.GetId()) {
        if (const Control* bar = ShownBar(&area, true)) room.right = std::max(room.left, room.right - LayoutWidth(*bar));
        if (const Control* bar = ShownBar(&area, false)) room.bottom = std::max(room.top, room.bottom - LayoutHeight(*bar));
    }
    return Shift(room, area.Offset(false), area.Offset(true));
}

namespace {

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
class Pass final : public PassAtWork {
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

    // The children of a long list are placed as its form has them (LongList.h); others, and the
    // flows a long list leaves to the pass, are placed whole.
    void LayoutChildren(Area* area) {
        if (LayOutRowsMade(area, *this)) return;
        const ChildList::Shown shown = area->children.MakeShown();
        if (shown.empty()) return;
        if (!area->children.Pending() && LayOutOnDemand(area)) return;
        Recycled<Area*> placed;
        for (Area* child : shown)
            if (IsPlaced(*child)) placed->push_back(child);
        Flow(area->flow, *placed, ContentRect(*area), area->Gap(), [&](Area* child, const Room& x, const Room& y) {
            PlaceArea(child, x, y);
            return child->Rect();
        });
        NoteFlowPlaced(area, *placed);
    }

public:
    // What a long list asks of the pass.
    void Place(Area* child, const Room& x, const Room& y) override { PlaceArea(child, x, y); }
    void RefreshRowsAfter(Area* area) override { m_virtualAreas->push_back(area->handle); }
    // The areas with rows made on demand that the pass placed.
    const std::vector<ORV::ORVJSObject>& VirtualAreas() const { return *m_virtualAreas; }

private:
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

void PlaceApart(Area* area, const Room& x, const Room& y) {
    Pass pass;
    pass.Place(area, x, y);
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
