#pragma once
// What the text list's files share among themselves: its limits, clamps and the bound checks of
// its bars and areas. Not for other controls.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "frame/Helpers.h"
#include "orv/CORVCtrl.h"

namespace textlist::detail {

// A header edge zone is 5 pixels wide, bounds included.
inline constexpr int kEdge = 5;
// A header move starts after more than 10 pixels.
inline constexpr int kMoveSlop = 10;
// A percent bar leaves the cell's last 50 pixels to the text.
inline constexpr int kPercentTextRoom = 50;
// The most rows a list holds: 16,777,216, each with its cells. (The row count is answered as a
// 32-bit int, but 2^31 rows would take terabytes: a count up to there would allocate without
// bound before the memory ran out.)
inline constexpr uint64_t kMaxRows = uint64_t{1} << 24;

inline int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
inline int ClampHeight(uint64_t value) { return static_cast<int>(std::min<uint64_t>(value, INT_MAX)); }

// The bar's own object of a kernel bar control, bound for the call of f.
template <class Bar, class F>
inline void WithBar(const ORV::CCtrlBase* bar, F&& f) {
    if (bar) ORV::WithSibling<Bar>(bar->GetJSObject(), std::forward<F>(f));
}

inline bool Bound(const ORV::CCtrlBase* bar) { return bar && bar->GetJSObject().IsNotNull(); }
inline bool Bound(const ORV::CArea* area) { return area && area->GetJSObject().IsNotNull(); }

}  // namespace textlist::detail
