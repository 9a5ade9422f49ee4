#pragma once
// Rows made on demand (Area::virtualRows): an area that stands for a long vertical list holds
// areas only for the rows in view, made from a template row and filled by the control. The
// rules are described in docs/engine.md ("Rows made on demand").
#include <cstdint>
#include <string>

namespace orvengine {

struct Area;

// The area becomes (or stays) a list of count rows made from rowTemplate and filled by the
// control's script function fill; every row made is filled again. Its children at the first
// call become its spare rows.
void SetVirtualRows(Area* area, Area* rowTemplate, int64_t count, const std::string& fill);
// The area's rows are made on demand no longer: the rows made stay as ordinary children.
void StopVirtualRows(Area* area);
// Makes, gives other positions to, fills and places the rows so that every row in view (and one
// on either side) has an area; the rows no longer needed are hidden. What a layout pass that
// placed the area and a scroll of it end with.
void RefreshVirtualRows(Area* area);
// The position a row made on demand shows; -1 for a spare row or any other area.
int64_t VirtualRowPosition(const Area* row);
// Places a row made on demand at its position's place (layout/Layout.cpp).
void PlaceVirtualRow(Area* row, int64_t position);

}  // namespace orvengine
