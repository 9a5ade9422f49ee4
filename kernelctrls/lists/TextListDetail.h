#pragma once
// What the text list's files share among themselves: its member variables, limits, clamps and
// the bound checks of its bars and areas. Not for other controls.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "frame/Helpers.h"
#include "lists/TextList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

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

// The list's member variables, in the order of its table (TextList.cpp).
inline ORV::MemberVar<int> s_index, s_selectIndex, s_lockedColCount;
inline ORV::MemberVar<double> s_hScrollIndex2;
inline ORV::MemberVar<int> s_downPositionX, s_dragLimitWidth, s_oldWidth, s_horPos;
inline ORV::MemberVar<double> s_scrollIndex;
inline ORV::MemberVar<int> s_sortColIndex, s_totalGroupWidth, s_fontSize, s_totalHeaderWidth, s_dragHeaderWidthIndex,
    s_totalRowHeight, s_headerHeight, s_rowHeight;
inline ORV::MemberVar<ORV::Rect> s_rcRect, s_contentRect, s_rowBgRect;
inline ORV::MemberVar<int> s_textHorType, s_textVerType;
inline ORV::MemberVar<ORV::Color> s_dealColor, s_totalColor, s_splitColor, s_fontColor, s_selRectColor;
inline ORV::MemberVar<ORV::StrWrapper> s_selRectImg;
inline ORV::MemberVar<bool> s_canDrag, s_autoHideScroll, s_dragMove, s_lDown, s_positiveSort, s_drawColor,
    s_contentDrawColor;
inline ORV::MemberVar<ORV::CArea> s_dragHeaderArea, s_dragArea, s_areaHeaderTemplate, s_areaHeaderUnitTemplate,
    s_areaContentTemplate, s_areaHeaderGroupTemplate;
inline ORV::MemberVar<ORV::CCtrlBase> s_vScrollBar, s_hScrollBar;
inline ORV::MemberVar<std::vector<int64_t>> s_vecHeaderWidth;
inline ORV::MemberVar<TextRowList> s_vecRow;
inline ORV::MemberVar<GroupList> s_vecGroupArea;
inline ORV::MemberVar<ColumnList> s_vecHeaderArea;
inline ORV::MemberVar<ORV::ORVFont> s_fonty;

// The list's scroll offsets, which a script may set to any number, as pixels within the 32-bit
// range (negated, still within it); NaN as 0.
inline double Pixels(double offset) {
    return std::isnan(offset) ? 0.0 : std::clamp(offset, double{-INT32_MAX}, double{INT32_MAX});
}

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
