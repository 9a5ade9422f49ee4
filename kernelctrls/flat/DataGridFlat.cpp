// The flat functions of the data grid (CORVDataGrid), declared in include/OrvelleKernelCtrls.h,
// written from the method list in grid/DataGrid.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "grid/DataGrid.h"
#include "flat/FlatBodies.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVDataGrid* DataGrid_New(ORVEngineHandle* handle) try {
    return NewControl<CORVDataGrid>(handle);
} catch (...) {
    return nullptr;
}

// The type comes from the template argument, so only a pointer made as a CORVDataGrid may be
// passed. The catch also keeps an exception from the teardown inside the library.
ORVKC_API void DataGrid_Delete(void* grid) try {
    DeleteControl<CORVDataGrid>(grid);
} catch (...) {
}

ORVKC_API void DataGrid_DeleteColumnByName(CORVDataGrid* grid, const ORVStrRecord* name) try {
    grid->DeleteColumnByName(InText(name));
} catch (...) {
}

// The index is passed on as it is, with no range test here. The caller should work out indexes
// afresh after a deletion and not reuse ones noted before it.
ORVKC_API void DataGrid_DeleteColumnByIndex(CORVDataGrid* grid, int32_t column) try {
    grid->DeleteColumnByIndex(column);
} catch (...) {
}

ORVKC_API void DataGrid_DeleteRowByName(CORVDataGrid* grid, const ORVStrRecord* name) try {
    grid->DeleteRowByName(InText(name));
} catch (...) {
}

ORVKC_API void DataGrid_DeleteRowByIndex(CORVDataGrid* grid, int32_t row) try {
    grid->DeleteRowByIndex(row);
} catch (...) {
}

// One name goes in and a list of texts comes out through the last parameter. If the name fails to
// convert or the lookup throws, OutTexts is not called and the caller's array is left as it was.
ORVKC_API void DataGrid_GetColInfoByName(CORVDataGrid* grid, const ORVStrRecord* name, ORVArrayRecord* texts) try {
    OutTexts(texts, grid->GetColInfoByName(InText(name)));
} catch (...) {
}

ORVKC_API void DataGrid_GetColInfoByIndex(CORVDataGrid* grid, int32_t column, ORVArrayRecord* texts) try {
    OutTexts(texts, grid->GetColInfoByIndex(column));
} catch (...) {
}

ORVKC_API void DataGrid_GetRowInfoByIndex(CORVDataGrid* grid, int32_t row, ORVArrayRecord* texts) try {
    OutTexts(texts, grid->GetRowInfoByIndex(row));
} catch (...) {
}

ORVKC_API void DataGrid_GetHeaderInfo(CORVDataGrid* grid, ORVArrayRecord* texts) try {
    OutTexts(texts, grid->GetHeaderInfo());
} catch (...) {
}

// The declared result is void pointer, but the value comes from OutHandle, so it is an engine
// handle and not a pointer to a C++ row object. The same holds for DataGrid_InsertColumn,
// DataGrid_InsertGroupItem and DataGrid_GetGroupByIndex.
ORVKC_API void* DataGrid_InsertRow(CORVDataGrid* grid, int32_t index, const ORVStrRecord* name, int32_t showRadio) try {
    return OutHandle(grid->InsertRow(index, InText(name), InBool(showRadio)));
} catch (...) {
    return nullptr;
}

// Width and type are neighbouring int32_t values, and the type is passed on as a plain integer
// without an Enum conversion. A call ending in 120, 0 passes width 120 and type 0.
ORVKC_API void* DataGrid_InsertColumn(CORVDataGrid* grid, int32_t index, const ORVStrRecord* name, int32_t width, int32_t type) try {
    return OutHandle(grid->InsertColumn(index, InText(name), width, type));
} catch (...) {
    return nullptr;
}

ORVKC_API void DataGrid_SetColumnWidth(CORVDataGrid* grid, int32_t column, int32_t width) try {
    grid->SetColumnWidth(column, width);
} catch (...) {
}

// A failed call gives 0, so a loop up to this count simply doesn't run after an exception.
ORVKC_API int32_t DataGrid_GetRowCount(CORVDataGrid* grid) try {
    return grid->GetRowCount();
} catch (...) {
    return 0;
}

ORVKC_API int32_t DataGrid_GetColCount(CORVDataGrid* grid) try {
    return grid->GetColCount();
} catch (...) {
    return 0;
}

ORVKC_API void DataGrid_SetFixHeaderText(CORVDataGrid* grid, const ORVStrRecord* text) try {
    grid->SetFixHeaderText(InText(text));
} catch (...) {
}

ORVKC_API void DataGrid_SetFixHeaderWidth(CORVDataGrid* grid, int32_t width) try {
    grid->SetFixHeaderWidth(width);
} catch (...) {
}

ORVKC_API void DataGrid_SetFixHeaderHeight(CORVDataGrid* grid, int32_t height) try {
    grid->SetFixHeaderHeight(height);
} catch (...) {
}

ORVKC_API void DataGrid_ShowHorLine(CORVDataGrid* grid, int32_t show) try {
    grid->ShowHorLine(InBool(show));
} catch (...) {
}

ORVKC_API void DataGrid_ShowVerLine(CORVDataGrid* grid, int32_t show) try {
    grid->ShowVerLine(InBool(show));
} catch (...) {
}

// The grid line colours are given as text, unlike the cell and header colours below, which take an
// ORVColor value. The text is not interpreted here; the method receives it as a string.
ORVKC_API void DataGrid_SetHorLineColor(CORVDataGrid* grid, const ORVStrRecord* color) try {
    grid->SetHorLineColor(InText(color));
} catch (...) {
}

ORVKC_API void DataGrid_SetVerLineColor(CORVDataGrid* grid, const ORVStrRecord* color) try {
    grid->SetVerLineColor(InText(color));
} catch (...) {
}

ORVKC_API void DataGrid_SetColumnCanDrag(CORVDataGrid* grid, int32_t canDrag) try {
    grid->SetColumnCanDrag(InBool(canDrag));
} catch (...) {
}

ORVKC_API void DataGrid_ScrollToRowByIndex(CORVDataGrid* grid, int32_t row) try {
    grid->ScrollToRowByIndex(row);
} catch (...) {
}

ORVKC_API void DataGrid_ShowHorScrollBar(CORVDataGrid* grid, int32_t show) try {
    grid->ShowHorScrollBar(InBool(show));
} catch (...) {
}

ORVKC_API void DataGrid_ShowVerScrollBar(CORVDataGrid* grid, int32_t show) try {
    grid->ShowVerScrollBar(InBool(show));
} catch (...) {
}

ORVKC_API void DataGrid_SetRowHeight(CORVDataGrid* grid, int32_t height) try {
    grid->SetRowHeight(height);
} catch (...) {
}

// The row index comes before the height. DataGrid_SetRowHeight just above takes a height alone, so
// a call with 3 and 40 here means height 40 for row index 3.
ORVKC_API void DataGrid_SetRowHeightByIndex(CORVDataGrid* grid, int32_t row, int32_t height) try {
    grid->SetRowHeightByIndex(row, height);
} catch (...) {
}

// The style is one text that this level neither splits nor checks. The header, unit item and fixed
// column versions below follow the same pattern with a method each.
ORVKC_API void DataGrid_SetFixHeaderTextStyle(CORVDataGrid* grid, const ORVStrRecord* style) try {
    grid->SetFixHeaderTextStyle(InText(style));
} catch (...) {
}

ORVKC_API void DataGrid_SetHeaderTextStyle(CORVDataGrid* grid, const ORVStrRecord* style) try {
    grid->SetHeaderTextStyle(InText(style));
} catch (...) {
}

ORVKC_API void DataGrid_SetUnitItemTextStyle(CORVDataGrid* grid, const ORVStrRecord* style) try {
    grid->SetUnitItemTextStyle(InText(style));
} catch (...) {
}

ORVKC_API void DataGrid_SetFixColTextStyle(CORVDataGrid* grid, const ORVStrRecord* style) try {
    grid->SetFixColTextStyle(InText(style));
} catch (...) {
}

ORVKC_API void DataGrid_SetHeaderBgDrawColor(CORVDataGrid* grid, int32_t drawColor) try {
    grid->SetHeaderBgDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API void DataGrid_SetBgDrawColor(CORVDataGrid* grid, int32_t drawColor) try {
    grid->SetBgDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t DataGrid_IsBgDrawColor(CORVDataGrid* grid) try {
    return OutBool(grid->IsBgDrawColor());
} catch (...) {
    return 0;
}

ORVKC_API void DataGrid_SetBgImgByState(CORVDataGrid* grid, int32_t state, const ORVStrRecord* path) try {
    grid->SetBgImgByState(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void DataGrid_SetBgColorByState(CORVDataGrid* grid, int32_t state, ORVColor color) try {
    grid->SetBgColorByState(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

// The row comes before the column, as in the other functions that take both. A failure returns 0,
// so a 0 does not prove that the text was looked for and not found.
ORVKC_API int32_t DataGrid_CheckExist(CORVDataGrid* grid, int32_t row, int32_t column, const ORVStrRecord* text) try {
    return OutBool(grid->CheckExist(row, column, InText(text)));
} catch (...) {
    return 0;
}

ORVKC_API void DataGrid_SetScrollBarAutoHide(CORVDataGrid* grid, int32_t autoHide) try {
    grid->SetScrollBarAutoHide(InBool(autoHide));
} catch (...) {
}

// Alignment is given as text in the grid, while the combo box takes an integer that becomes an
// ALIGNTYPE. A binding can't use one alignment type for both controls.
ORVKC_API void DataGrid_SetFixHeaderTextHorAlign(CORVDataGrid* grid, const ORVStrRecord* align) try {
    grid->SetFixHeaderTextHorAlign(InText(align));
} catch (...) {
}

ORVKC_API void DataGrid_SetFixHeaderTextColor(CORVDataGrid* grid, ORVColor color) try {
    grid->SetFixHeaderTextColor(InColor(color));
} catch (...) {
}

ORVKC_API void DataGrid_SetColHeaderItemTextHorAlign(CORVDataGrid* grid, int32_t column, const ORVStrRecord* align) try {
    grid->SetColHeaderItemTextHorAlign(column, InText(align));
} catch (...) {
}

ORVKC_API void DataGrid_SetColHeaderItemTextColor(CORVDataGrid* grid, int32_t column, ORVColor color) try {
    grid->SetColHeaderItemTextColor(column, InColor(color));
} catch (...) {
}

ORVKC_API void DataGrid_SetRowHeaderItemTextHorAlign(CORVDataGrid* grid, int32_t row, const ORVStrRecord* align) try {
    grid->SetRowHeaderItemTextHorAlign(row, InText(align));
} catch (...) {
}

ORVKC_API void DataGrid_SetRowHeaderItemTextColor(CORVDataGrid* grid, int32_t row, ORVColor color) try {
    grid->SetRowHeaderItemTextColor(row, InColor(color));
} catch (...) {
}

// For a single cell the row always precedes the column: a call with 2 and 5 addresses row index 2,
// column index 5. Both are int32_t, so a swap compiles and reaches another cell.
ORVKC_API void DataGrid_SetContentItemTextHorAlign(CORVDataGrid* grid, int32_t row, int32_t column, const ORVStrRecord* align) try {
    grid->SetContentItemTextHorAlign(row, column, InText(align));
} catch (...) {
}

ORVKC_API void DataGrid_SetContentItemTextColor(CORVDataGrid* grid, int32_t row, int32_t column, ORVColor color) try {
    grid->SetContentItemTextColor(row, column, InColor(color));
} catch (...) {
}

ORVKC_API void DataGrid_SetContentItemBgColor(CORVDataGrid* grid, int32_t row, int32_t column, ORVColor color) try {
    grid->SetContentItemBgColor(row, column, InColor(color));
} catch (...) {
}

ORVKC_API void DataGrid_SetColHeaderItemBgColor(CORVDataGrid* grid, int32_t column, ORVColor color) try {
    grid->SetColHeaderItemBgColor(column, InColor(color));
} catch (...) {
}

ORVKC_API void DataGrid_SetRowHeaderItemBgColor(CORVDataGrid* grid, int32_t row, ORVColor color) try {
    grid->SetRowHeaderItemBgColor(row, InColor(color));
} catch (...) {
}

ORVKC_API void DataGrid_SetFixHeaderBgColor(CORVDataGrid* grid, ORVColor color) try {
    grid->SetFixHeaderBgColor(InColor(color));
} catch (...) {
}

// Two texts follow the cell position, the text itself and then the entries. DataGrid_GetItemText
// returns a single text, so it can't hand both back separately.
ORVKC_API void DataGrid_SetItemText(CORVDataGrid* grid, int32_t row, int32_t column, const ORVStrRecord* text, const ORVStrRecord* entries) try {
    grid->SetItemText(row, column, InText(text), InText(entries));
} catch (...) {
}

ORVKC_API void DataGrid_GetItemText(CORVDataGrid* grid, int32_t row, int32_t column, ORVOutStrRecord* text) try {
    OutText(text, grid->GetItemText(row, column));
} catch (...) {
}

ORVKC_API void DataGrid_SetRowBgColor(CORVDataGrid* grid, int32_t row, ORVColor color) try {
    grid->SetRowBgColor(row, InColor(color));
} catch (...) {
}

// The control comes in as an engine handle and InControl turns it into what the method takes, the
// opposite direction to OutHandle.
ORVKC_API void DataGrid_SetCustomCol(CORVDataGrid* grid, int32_t column, const ORVEngineHandle* control) try {
    grid->SetCustomCol(column, InControl(control));
} catch (...) {
}

// This returns a CORVDataGridGroupItem pointer without OutHandle. Keep it:
// DataGrid_InsertGroupItem and DataGrid_RemoveGroupItemByIndex take exactly this type to name the
// group.
ORVKC_API CORVDataGridGroupItem* DataGrid_InsertGroup(CORVDataGrid* grid, int32_t index, const ORVStrRecord* text, int32_t resize) try {
    return grid->InsertGroup(index, InText(text), InBool(resize));
} catch (...) {
    return nullptr;
}

// The group must be the typed pointer from DataGrid_InsertGroup, while the result is an engine
// handle. The position is a separate argument from the group, so it needn't be worked out as a row
// of the grid by this wrapper.
ORVKC_API void* DataGrid_InsertGroupItem(CORVDataGrid* grid, CORVDataGridGroupItem* group, int32_t position, const ORVStrRecord* text, int32_t resize) try {
    return OutHandle(grid->InsertGroupItem(group, position, InText(text), InBool(resize)));
} catch (...) {
    return nullptr;
}

// The group is named by the engine handle of its row here, not by a CORVDataGridGroupItem pointer.
// The handwritten body does the lookup from one to the other.
ORVKC_API void DataGrid_ExpandGroup(CORVDataGrid* grid, const ORVEngineHandle* groupRow) try {
    FlatExpandGroup(grid, groupRow);
} catch (...) {
}

ORVKC_API void DataGrid_RemoveGroupByIndex(CORVDataGrid* grid, int32_t index) try {
    grid->RemoveGroupByIndex(index);
} catch (...) {
}

// Unlike DataGrid_RemoveGroupByIndex, which takes only an index, this needs the typed group
// pointer and then a position. The position is passed on without a range test.
ORVKC_API void DataGrid_RemoveGroupItemByIndex(CORVDataGrid* grid, CORVDataGridGroupItem* group, int32_t position) try {
    grid->RemoveGroupItemByIndex(group, position);
} catch (...) {
}

ORVKC_API void DataGrid_RemoveAllGroupItem(CORVDataGrid* grid) try {
    grid->RemoveAllGroupItem();
} catch (...) {
}

// The result is a handle hidden behind a void pointer. In C it converts silently to a
// CORVDataGridGroupItem pointer, but it is not one and must not be passed where
// DataGrid_InsertGroupItem expects its group.
ORVKC_API void* DataGrid_GetGroupByIndex(CORVDataGrid* grid, int32_t index) try {
    return OutHandle(grid->GetGroupByIndex(index));
} catch (...) {
    return nullptr;
}

// The row header is a bare handle and the flag a bare int32_t, since the handwritten body converts
// both.
ORVKC_API void DataGrid_SelectRadio(CORVDataGrid* grid, const ORVEngineHandle* rowHeader, int32_t select) try {
    FlatSelectRadio(grid, rowHeader, select);
} catch (...) {
}

// The selected rows arrive as engine handles, not as indexes. DataGrid_GetCurSelRowIndex gives an
// index, but just one, so use this function when several rows may be selected.
ORVKC_API void DataGrid_GetCurSelRows(CORVDataGrid* grid, ORVArrayRecord* rows) try {
    OutHandles(rows, grid->GetCurSelRows());
} catch (...) {
}

// An exception gives 0, which the caller can't distinguish from a selected index of 0.
ORVKC_API int32_t DataGrid_GetCurSelRowIndex(CORVDataGrid* grid) try {
    return grid->GetCurSelRowIndex();
} catch (...) {
    return 0;
}

ORVKC_API void DataGrid_SetColItemsSelect(CORVDataGrid* grid, int32_t column, int32_t select) try {
    grid->SetColItemsSelect(column, InBool(select));
} catch (...) {
}

ORVKC_API void DataGrid_SetRowItemsSelect(CORVDataGrid* grid, int32_t row, int32_t select) try {
    grid->SetRowItemsSelect(row, InBool(select));
} catch (...) {
}

// The flag is only passed on; what becomes of rows already selected is up to the method.
ORVKC_API void DataGrid_SetMultiSel(CORVDataGrid* grid, int32_t multiSel) try {
    grid->SetMultiSel(InBool(multiSel));
} catch (...) {
}

// The grid parameter keeps the function in line with the others, and both texts go to the
// handwritten body unconverted. An exception gives 0, so code that sorts with this result treats a
// failed comparison as whatever 0 means to it.
ORVKC_API int32_t DataGrid_Compare(CORVDataGrid* ignored, const ORVStrRecord* first, const ORVStrRecord* second) try {
    return FlatCompare(ignored, first, second);
} catch (...) {
    return 0;
}

// The lower-case start is part of the exported name. C linkage matches names letter by letter, so
// changing the case would break existing callers.
ORVKC_API void DataGrid_fixColSortByContent(CORVDataGrid* grid) try {
    grid->fixColSortByContent();
} catch (...) {
}

ORVKC_API void DataGrid_SetSortColByIndex(CORVDataGrid* grid, int32_t column) try {
    grid->SetSortColByIndex(column);
} catch (...) {
}

// Only the grid is passed, so this can't set the text of a chosen cell; DataGrid_SetItemText takes
// the row, column and text for that.
ORVKC_API void DataGrid_SetUnitText(CORVDataGrid* grid) try {
    grid->SetUnitText();
} catch (...) {
}

// The offset is a signed 32-bit value and is not limited here, so a negative number reaches the
// method as it is. The same holds for DataGrid_SetVerOffset.
ORVKC_API void DataGrid_SetHorOffset(CORVDataGrid* grid, int32_t offset) try {
    grid->SetHorOffset(offset);
} catch (...) {
}

ORVKC_API void DataGrid_SetVerOffset(CORVDataGrid* grid, int32_t offset) try {
    grid->SetVerOffset(offset);
} catch (...) {
}

}  // extern "C"
