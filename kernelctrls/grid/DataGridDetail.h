#pragma once
// What the data grid's files share among themselves: its member variables, the engine's area
// kinds, the column kinds and how areas are matched by name. Not for the grid class.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "grid/DataGrid.h"
#include "orv/MemberVars.h"

namespace grid::detail {

using ORV::StrWrapper;

// The grid's member variables, in the order of its table (DataGrid.cpp). The total width is kept
// as the sum of the columns' widths, fractions and all, and read whole where it is laid out.
inline ORV::MemberVar<double> s_totalWidth;
inline ORV::MemberVar<int> s_selColIndex, s_dragLimitWidth, s_downPositionX, s_oldWidth, s_sortColIndex, s_verOffset,
    s_horOffset, s_docHeight, s_ctrlHeight;
inline ORV::MemberVar<bool> s_showHScrollBar, s_showVScrollBar, s_scrollBarAutoHide, s_hScrollBarShowMark,
    s_vScrollBarShowMark, s_columnCanDrag, s_dragMove, s_positiveSort, s_multiSel, s_clickArea;
inline ORV::MemberVar<std::vector<ORV::CCtrlBase>> s_vecCustomCtrl;
inline ORV::MemberVar<grid::RecordList<grid::FixRowInfo>> s_vecFixRowInfo;
inline ORV::MemberVar<grid::RecordList<grid::TypeInfo>> s_vecTypeInfo;
inline ORV::MemberVar<grid::RecordList<grid::GroupIndexInfo>> s_vecGroupIndexInfo;
inline ORV::MemberVar<grid::RecordList<grid::ComboInfo>> s_vecComboInfo;
inline ORV::MemberVar<grid::RecordList<grid::GroupInfo>> s_vecGroupInfo;
inline ORV::MemberVar<grid::RecordList<grid::GroupItemInfo>> s_vecGroupItemInfo;
inline ORV::MemberVar<ORV::CCtrlBase> s_popupList, s_editCtrl, s_vScrollBar, s_hScrollBar;
inline ORV::MemberVar<ORV::ORVArray> s_comboItems, s_groups, s_selRows;
inline ORV::MemberVar<ORV::CArea> s_clickedArea, s_dragArea, s_fixColAreaTemp, s_fixColUnitAreaTemp, s_contentAreaTemp,
    s_fixHeaderAreaTemp, s_headerAreaTemp, s_groupRowAreaTemp, s_rowAreaTemp;

// Area kinds handed to the engine: named children and lists, children by index.
inline constexpr int kNamed = 6;
inline constexpr int kByIndex = 3;
inline constexpr int kSelected = 6;
inline constexpr int kNormal = 1;
inline constexpr uint64_t kUnused = 0xFFFFFFFF;
inline constexpr int kWheelStep = 30;

// Column kinds.
inline constexpr int kTextColumn = 0;
inline constexpr int kComboColumn = 1;
inline constexpr int kGroupRow = 2;

inline bool SameText(const StrWrapper& a, const StrWrapper& b) {
    return a.GetLength() == b.GetLength() && std::equal(a.GetText(), a.GetText() + a.GetLength(), b.GetText());
}

inline StrWrapper NameOf(const ORV::CArea& area) { return area.GetName(area.GetJSObject()); }

// The names the grid hands the engine for every row and cell, made once rather than per call.
struct EngineNames {
    StrWrapper text{"text"}, comboText{"Text"}, comboValue{"ComboxValue"}, normal{"normal"}, selected{"selected"},
        defaultValue{"DefaultValue"}, radioIcon{"RadioIcon"}, row{"row"};
    // The cell templates of each kind.
    StrWrapper textCell{"unitItem"}, comboCell{"ComboUnitItem"}, groupCell{"groupUnitItem"};
};
inline const EngineNames& Names() {
    static const EngineNames names;
    return names;
}

// A cell's name: its column's index, as text. The names of the columns met so far are kept in a
// deque, so a name handed out stays where it is while later ones are added; an index below 0 (a
// column the engine could not place) is named as it stands.
inline const StrWrapper& CellName(int column) {
    if (column < 0) {
        static StrWrapper outside;
        outside = StrWrapper(std::to_string(column));
        return outside;
    }
    static std::deque<StrWrapper> names;
    while (names.size() <= static_cast<size_t>(column)) names.emplace_back(std::to_string(names.size()));
    return names[column];
}

}  // namespace grid::detail

// The parts of the area tree the grid's files work in.
inline ORV::CArea& CORVDataGrid::Header() { return *grid::detail::s_headerAreaTemp.Get(*this); }
inline ORV::CArea& CORVDataGrid::FixCol() { return *grid::detail::s_fixColAreaTemp.Get(*this); }
inline ORV::CArea& CORVDataGrid::Content() { return *grid::detail::s_contentAreaTemp.Get(*this); }
