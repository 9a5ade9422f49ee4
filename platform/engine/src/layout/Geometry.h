#pragma once
// The arithmetic of relative layouts that the layout pass (Layout.cpp) and the long lists
// (LongList.cpp) share: a layout's two directions, the room a parent gives a child, and the
// child's size and place in it.
//
// Numbers: a layout's values are doubles. Each direction is computed in doubles; a size is
// truncated toward zero to whole pixels first, the position is then computed with that whole
// size and truncated toward zero too. Every result is clamped to the 32-bit range; NaN values
// count as 0 and negative sizes as 0, so no input overflows or divides by zero.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Area.h"
#include "orv/Types.h"

namespace orvengine {

inline int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Whole pixels toward zero, clamped to 32 bits; NaN gives 0.
inline int32_t ToPixel(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

inline double Finite(double v) { return std::isnan(v) ? 0 : v; }

// One direction of a relative layout.
struct Axis {
    int align;      // CRelativeLayout::ALIGN_*
    int spaceType;  // CRelativeLayout::SPACE_*
    double offset;  // horValue / verValue
    double size;    // widthValue / heightValue
    bool operator==(const Axis&) const = default;
};

inline Axis HorizontalAxis(const CRelativeLayout& layout) {
    return {layout.GetHorAlign(), layout.GetHorSpaceType(), Finite(layout.GetHorValue()),
            Finite(layout.GetWidthValue())};
}
inline Axis VerticalAxis(const CRelativeLayout& layout) {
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

inline Room HorizontalRoom(const ORV::Rect& r) {
    return {double(r.left), double(std::max<int64_t>(int64_t(r.right) - r.left, 0))};
}
inline Room VerticalRoom(const ORV::Rect& r) {
    return {double(r.top), double(std::max<int64_t>(int64_t(r.bottom) - r.top, 0))};
}
inline Room InFlow(Room room, double flowStart) {
    room.inFlow = true;
    room.flowStart = flowStart;
    return room;
}

// The size in whole pixels, never negative. Both margin kinds leave `size` pixels free at one
// edge and `offset` pixels at the other; in a flow the far margin counts from the child's start.
inline int32_t Length(const Axis& axis, const Room& room) {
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

inline int32_t Start(const Axis& axis, const Room& room, int32_t length) {
    if (room.inFlow) return ToPixel(room.flowStart + axis.offset);
    switch (axis.align) {
        case CRelativeLayout::ALIGN_CENTER: return ToPixel(room.start + room.length / 2 - length / 2.0 + axis.offset);
        case CRelativeLayout::ALIGN_FAR: return ToPixel(room.start + room.length - length - axis.offset);
        default: return ToPixel(room.start + axis.offset);
    }
}

inline ORV::Rect MakeRect(int32_t left, int32_t width, int32_t top, int32_t height) {
    return ORV::Rect(left, top, Clamp32(int64_t(left) + width), Clamp32(int64_t(top) + height));
}

// Hidden areas and templates are neither laid out nor take space.
inline bool IsPlaced(const Area& area) { return area.visible && !area.templateArea; }

// The room an area gives its children: its rectangle less the scroll bars that show, moved
// by its displacement (Layout.cpp).
ORV::Rect ContentRect(const Area& area);

}  // namespace orvengine
