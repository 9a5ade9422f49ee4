#pragma once
// What the data grid's files share among themselves: the engine's area kinds, the column kinds
// and how areas are matched by name. Not for the grid class.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>

#include "grid/DataGrid.h"

namespace grid::detail {

using ORV::StrWrapper;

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
