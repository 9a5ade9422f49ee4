#pragma once
// What the data grid's files share among themselves: the engine's area kinds, the column kinds
// and how areas are matched by name. Not for the grid class.
#include <algorithm>
#include <cstdint>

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

}  // namespace grid::detail
