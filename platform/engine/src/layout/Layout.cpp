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
#include <utility>

#include "Area.h"
#include "Control.h"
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

// The area's children sit in its rectangle moved back by its scrolling.
ORV::Rect ContentRect(const Area& area) {
    return Shift(area.rect, -int64_t(area.horOffset), -int64_t(area.verOffset));
}

// Hidden areas and templates are neither laid out nor take space.
bool IsPlaced(const Area& area) { return area.visible && !area.templateArea; }

// One layout pass: remembers every rectangle before, so that it can tell afterwards which
// changed however often the pass placed an area.
class Pass {
public:
    void RecordControl(Control* control) {
        m_controls.emplace_back(control, control->rect);
        RecordTopAreas(control);
        for (Control* child : control->children) RecordControl(child);
    }
    void RecordTopAreas(Control* control) {
        for (Area* area : control->areas) RecordArea(area);
    }

    void PlaceControl(Control* control, const ORV::Rect& parent) {
        if (control->layout) {
            Axis x = HorizontalAxis(*control->layout), y = VerticalAxis(*control->layout);
            Room roomX = HorizontalRoom(parent), roomY = VerticalRoom(parent);
            int32_t width = Limit(Length(x, roomX), control->minWidth, control->maxWidth);
            int32_t height = Limit(Length(y, roomY), control->minHeight, control->maxHeight);
            control->rect = MakeRect(Start(x, roomX, width), width, Start(y, roomY, height), height);
            control->layout->SetChanged(false);
        }
        LayoutContents(control);
    }

    void PlaceRoot(Control* root, const ORV::Rect& window) {
        root->rect = window;
        if (root->layout) root->layout->SetChanged(false);
        LayoutContents(root);
    }

    // The control's areas and child controls inside its current rectangle.
    void LayoutContents(Control* control) {
        LayoutTopAreas(control);
        for (Control* child : control->children) PlaceControl(child, control->rect);
    }

    void LayoutTopAreas(Control* control) {
        for (Area* area : control->areas)
            if (IsPlaced(*area)) PlaceArea(area, HorizontalRoom(control->rect), VerticalRoom(control->rect));
    }

    void Report(LayoutChanges* changes) const {
        if (!changes) return;
        for (const auto& [control, before] : m_controls)
            if (control->rect != before) changes->controls.push_back(control->handle);
        for (const auto& [area, before] : m_areas)
            if (area->rect != before) changes->areas.push_back(area->handle);
    }

    bool Changed() const {
        for (const auto& [control, before] : m_controls)
            if (control->rect != before) return true;
        for (const auto& [area, before] : m_areas)
            if (area->rect != before) return true;
        return false;
    }

private:
    void RecordArea(Area* area) {
        m_areas.emplace_back(area, area->rect);
        for (Area* child : area->children) RecordArea(child);
    }

    // Places the area in the room its parent gives, lays its children out, then fits it to
    // them when it auto-resizes.
    void PlaceArea(Area* area, const Room& roomX, const Room& roomY) {
        Axis x = HorizontalAxis(*area->layout), y = VerticalAxis(*area->layout);
        int32_t width = Length(x, roomX), height = Length(y, roomY);
        area->rect = MakeRect(Start(x, roomX, width), width, Start(y, roomY, height), height);
        LayoutChildren(area);
        if (area->autoResize) FitToChildren(area, x, y, roomX, roomY);
        area->needResize = false;
        area->layout->SetChanged(false);
    }

    void LayoutChildren(Area* area) {
        ORV::Rect content = ContentRect(*area);
        switch (area->flow) {
            case FlowType::None:
                for (Area* child : area->children)
                    if (IsPlaced(*child)) PlaceArea(child, HorizontalRoom(content), VerticalRoom(content));
                break;
            case FlowType::Horizontal: FlowInLine(area, content, true); break;
            case FlowType::Vertical: FlowInLine(area, content, false); break;
            case FlowType::BothSide: FlowInRows(area, content); break;
        }
    }

    // One after another along one direction, `gap` apart; across it each child follows its own
    // alignment.
    void FlowInLine(Area* area, const ORV::Rect& content, bool horizontal) {
        double next = horizontal ? content.left : content.top;
        for (Area* child : area->children) {
            if (!IsPlaced(*child)) continue;
            if (horizontal) {
                PlaceArea(child, InFlow(HorizontalRoom(content), next), VerticalRoom(content));
                next = double(child->rect.right) + area->gap;
            } else {
                PlaceArea(child, HorizontalRoom(content), InFlow(VerticalRoom(content), next));
                next = double(child->rect.bottom) + area->gap;
            }
        }
    }

    // Left to right in rows, `gap` apart; a child that would pass the right edge starts the next
    // row, `gap` below the lowest child of the row, unless it is the first of its row.
    void FlowInRows(Area* area, const ORV::Rect& content) {
        double left = content.left, rowTop = content.top;
        int64_t rowBottom = content.top;
        bool rowEmpty = true;
        for (Area* child : area->children) {
            if (!IsPlaced(*child)) continue;
            PlaceArea(child, InFlow(HorizontalRoom(content), left), InFlow(VerticalRoom(content), rowTop));
            if (!rowEmpty && child->rect.right > content.right) {
                left = content.left;
                rowTop = double(rowBottom) + area->gap;
                rowBottom = ToPixel(rowTop);
                PlaceArea(child, InFlow(HorizontalRoom(content), left), InFlow(VerticalRoom(content), rowTop));
            }
            rowEmpty = false;
            rowBottom = std::max<int64_t>(rowBottom, child->rect.bottom);
            left = double(child->rect.right) + area->gap;
        }
    }

    // The area takes the extent of its placed children (from its content's near edge to their
    // farthest edge) in the flow's direction, in both directions without a flow, and in height
    // for rows; it keeps its alignment (in a flow, its start) and its children move with it.
    // With no placed child it keeps the size its layout gives.
    void FitToChildren(Area* area, const Axis& x, const Axis& y, const Room& roomX, const Room& roomY) {
        int64_t right = INT64_MIN, bottom = INT64_MIN;
        for (const Area* child : area->children) {
            if (!IsPlaced(*child)) continue;
            right = std::max<int64_t>(right, child->rect.right);
            bottom = std::max<int64_t>(bottom, child->rect.bottom);
        }
        if (right == INT64_MIN) return;
        const ORV::Rect content = ContentRect(*area);
        ORV::Rect fitted = area->rect;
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
        MoveChildren(area, int64_t(fitted.left) - area->rect.left, int64_t(fitted.top) - area->rect.top);
        area->rect = fitted;
    }

    void MoveChildren(Area* area, int64_t dx, int64_t dy) {
        if (dx == 0 && dy == 0) return;
        for (Area* child : area->children) {
            if (!IsPlaced(*child)) continue;
            child->rect = Shift(child->rect, dx, dy);
            MoveChildren(child, dx, dy);
        }
    }

    std::vector<std::pair<Control*, ORV::Rect>> m_controls;
    std::vector<std::pair<Area*, ORV::Rect>> m_areas;
};

ORV::Rect WindowRect(const SkinWindow& window) {
    return ORV::Rect(0, 0, std::max(window.width, 0), std::max(window.height, 0));
}

}  // namespace

void LayoutControl(Control* control, const ORV::Rect& parent) { LayoutControl(control, parent, nullptr); }
void LayoutWindow(SkinWindow* window) { LayoutWindow(window, nullptr); }
void RelayoutControl(Control* control) { RelayoutControl(control, nullptr); }
void LayoutAreas(Control* control) { LayoutAreas(control, nullptr); }

void LayoutControl(Control* control, const ORV::Rect& parent, LayoutChanges* changes) {
    if (!control) return;
    Pass pass;
    pass.RecordControl(control);
    pass.PlaceControl(control, parent);
    pass.Report(changes);
}

void LayoutWindow(SkinWindow* window, LayoutChanges* changes) {
    if (!window) return;
    if (Control* root = window->root) {
        Pass pass;
        pass.RecordControl(root);
        pass.PlaceRoot(root, WindowRect(*window));
        pass.Report(changes);
        if (pass.Changed()) window->needDraw = true;
    }
    window->needLayout = false;
}

void RelayoutControl(Control* control, LayoutChanges* changes) {
    if (!control) return;
    if (control->parent) return LayoutControl(control, control->parent->rect, changes);
    SkinWindow* window = WindowOf(control);
    if (window && window->root == control) return LayoutWindow(window, changes);
    Pass pass;
    pass.RecordControl(control);
    if (control->layout) control->layout->SetChanged(false);
    pass.LayoutContents(control);
    pass.Report(changes);
}

void LayoutAreas(Control* control, LayoutChanges* changes) {
    if (!control) return;
    Pass pass;
    pass.RecordTopAreas(control);
    pass.LayoutTopAreas(control);
    pass.Report(changes);
}

}  // namespace orvengine
