// The data grid's flat functions: the C interface of the plug-in.
#include "grid/DataGrid.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "grid/DataGridDetail.h"
#include "input/EditCtrl.h"
#include "input/ScrollBar.h"
#include "lists/PopupList.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::CArea;
using ORV::StrWrapper;

using namespace grid::detail;

// ---- flat functions ----

using namespace ORV::flat;

namespace {

// Copies each value out as a std::string in the array's order, so text k of the result belongs to
// value k of the grid's answer.
std::vector<std::string> Texts(const ORV::ORVArray& array) {
    std::vector<std::string> texts;
    texts.reserve(array.GetCount());
    for (int i = 0; i < array.GetCount(); ++i) texts.push_back(array[i].AsString().ToStdString());
    return texts;
}

// The path shared by the column, row and header queries: grid array, then strings, then the
// caller's record. The strings are a temporary that ends with this call, so the record cannot
// refer to them afterwards.
void OutTextArray(ORVArrayRecord* record, const ORV::ORVArray& array) { OutTexts(record, Texts(array)); }

// An area argument: only a live area of this grid is acted on.
CArea GridArea(CORVDataGrid* grid, const ORVEngineHandle* address) {
    // A handle that OwnsArea refuses becomes an empty area. Callers must therefore test for null
    // before they act, as DataGrid_ExpandGroup and DataGrid_SelectRadio do.
    CArea area = InArea(address);
    return grid->OwnsArea(area) ? area : CArea();
}

}  // namespace

ORV_FLAT_NEW_DELETE(DataGrid, CORVDataGrid)

extern "C" {
// columns and rows
ORVKERNEL_API void DataGrid_DeleteColumnByName(CORVDataGrid* p, const ORVStrRecord* name) try {
    // The whole body is a function try block closed by the macro, so a failure while the argument
    // is converted reaches the same handler as a failure inside the grid. The conversion has to
    // stay inside the braces for that to hold.
    p->DeleteColumnByName(InText(name));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_DeleteColumnByIndex(CORVDataGrid* p, int32_t column) try {
    // The number goes on as it came; a range check, where one is needed, belongs in the grid
    // method and not in this layer.
    p->DeleteColumnByIndex(column);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_DeleteRowByName(CORVDataGrid* p, const ORVStrRecord* name) try {
    p->DeleteRowByName(InText(name));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_DeleteRowByIndex(CORVDataGrid* p, int32_t row) try {
    p->DeleteRowByIndex(row);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetColInfoByName(CORVDataGrid* p, const ORVStrRecord* name, ORVArrayRecord* texts) try {
    // The answer goes into the caller's record rather than the return value, which is why the
    // plain catch macro is enough here.
    OutTextArray(texts, p->GetColInfoByName(InText(name)));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetColInfoByIndex(CORVDataGrid* p, int32_t column, ORVArrayRecord* texts) try {
    OutTextArray(texts, p->GetColInfoByIndex(column));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetRowInfoByIndex(CORVDataGrid* p, int32_t row, ORVArrayRecord* texts) try {
    OutTextArray(texts, p->GetRowInfoByIndex(row));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetHeaderInfo(CORVDataGrid* p, ORVArrayRecord* texts) try {
    // Takes no index, since there is one header; the texts leave by the same route as those of a
    // column or row.
    OutTextArray(texts, p->GetHeaderInfo());
} ORV_FLAT_CATCH
ORVKERNEL_API void* DataGrid_InsertRow(CORVDataGrid* p, int32_t index, const ORVStrRecord* name, int32_t showRadio) try {
    // Flags cross the interface as int32_t and become bool through InBool. A function with a
    // result needs the RESULT form of the catch macro, because leaving the handler of such a
    // function without returning a value is undefined.
    return OutHandle(p->InsertRow(index, InText(name), InBool(showRadio)));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void* DataGrid_InsertColumn(CORVDataGrid* p, int32_t index, const ORVStrRecord* name, int32_t width,
                                          int32_t type) try {
    // Index, width and type pass through unchanged, and the new column's area is returned as a
    // handle rather than as a C++ object.
    return OutHandle(p->InsertColumn(index, InText(name), width, type));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetColumnWidth(CORVDataGrid* p, int32_t column, int32_t width) try {
    p->SetColumnWidth(column, width);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t DataGrid_GetRowCount(CORVDataGrid* p) try { return p->GetRowCount(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t DataGrid_GetColCount(CORVDataGrid* p) try { return p->GetColCount(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetFixHeaderText(CORVDataGrid* p, const ORVStrRecord* text) try {
    p->SetFixHeaderText(InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderWidth(CORVDataGrid* p, int32_t width) try {
    p->SetFixHeaderWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderHeight(CORVDataGrid* p, int32_t height) try {
    p->SetFixHeaderHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ShowHorLine(CORVDataGrid* p, int32_t show) try {
    p->ShowHorLine(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ShowVerLine(CORVDataGrid* p, int32_t show) try {
    p->ShowVerLine(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetHorLineColor(CORVDataGrid* p, const ORVStrRecord* color) try {
    // Line colours travel as text and go through InText, whereas the cell and header colours
    // further down are ORVColor values that go through InColor. The two forms cannot be exchanged.
    p->SetHorLineColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetVerLineColor(CORVDataGrid* p, const ORVStrRecord* color) try {
    p->SetVerLineColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetColumnCanDrag(CORVDataGrid* p, int32_t canDrag) try {
    p->SetColumnCanDrag(InBool(canDrag));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ScrollToRowByIndex(CORVDataGrid* p, int32_t row) try {
    p->ScrollToRowByIndex(row);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ShowHorScrollBar(CORVDataGrid* p, int32_t show) try {
    p->ShowHorScrollBar(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_ShowVerScrollBar(CORVDataGrid* p, int32_t show) try {
    p->ShowVerScrollBar(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeight(CORVDataGrid* p, int32_t height) try {
    p->SetRowHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeightByIndex(CORVDataGrid* p, int32_t row, int32_t height) try {
    // Takes a row as well as a height; DataGrid_SetRowHeight passes a height alone.
    p->SetRowHeightByIndex(row, height);
} ORV_FLAT_CATCH
// cell texts and styles
ORVKERNEL_API void DataGrid_SetFixHeaderTextStyle(CORVDataGrid* p, const ORVStrRecord* style) try {
    p->SetFixHeaderTextStyle(InText(style));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetHeaderTextStyle(CORVDataGrid* p, const ORVStrRecord* style) try {
    p->SetHeaderTextStyle(InText(style));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetUnitItemTextStyle(CORVDataGrid* p, const ORVStrRecord* style) try {
    p->SetUnitItemTextStyle(InText(style));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixColTextStyle(CORVDataGrid* p, const ORVStrRecord* style) try {
    p->SetFixColTextStyle(InText(style));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetHeaderBgDrawColor(CORVDataGrid* p, int32_t drawColor) try {
    p->SetHeaderBgDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetBgDrawColor(CORVDataGrid* p, int32_t drawColor) try {
    p->SetBgDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t DataGrid_IsBgDrawColor(CORVDataGrid* p) try {
    // OutBool is the counterpart of InBool: a bool result leaves as int32_t, so callers of the C
    // interface see the same type for flags in both directions.
    return OutBool(p->IsBgDrawColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetBgImgByState(CORVDataGrid* p, int32_t state, const ORVStrRecord* path) try {
    // The state number goes to the grid as it is; just the path is converted.
    p->SetBgImgByState(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetBgColorByState(CORVDataGrid* p, int32_t state, ORVColor color) try {
    p->SetBgColorByState(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t DataGrid_CheckExist(CORVDataGrid* p, int32_t row, int32_t column, const ORVStrRecord* text) try {
    // Row and column come in that order here, as in the other calls that name a content cell.
    // Exchanging them would compile without complaint, because both are int32_t.
    return OutBool(p->CheckExist(row, column, InText(text)));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetScrollBarAutoHide(CORVDataGrid* p, int32_t autoHide) try {
    p->SetScrollBarAutoHide(InBool(autoHide));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderTextHorAlign(CORVDataGrid* p, const ORVStrRecord* align) try {
    p->SetFixHeaderTextHorAlign(InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderTextColor(CORVDataGrid* p, ORVColor color) try {
    p->SetFixHeaderTextColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetColHeaderItemTextHorAlign(CORVDataGrid* p, int32_t column, const ORVStrRecord* align) try {
    p->SetColHeaderItemTextHorAlign(column, InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetColHeaderItemTextColor(CORVDataGrid* p, int32_t column, ORVColor color) try {
    // Column headers are addressed by column alone and row headers by row alone, while content
    // cells need both numbers.
    p->SetColHeaderItemTextColor(column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeaderItemTextHorAlign(CORVDataGrid* p, int32_t row, const ORVStrRecord* align) try {
    p->SetRowHeaderItemTextHorAlign(row, InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeaderItemTextColor(CORVDataGrid* p, int32_t row, ORVColor color) try {
    p->SetRowHeaderItemTextColor(row, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetContentItemTextHorAlign(CORVDataGrid* p, int32_t row, int32_t column,
                                                       const ORVStrRecord* align) try {
    // The alignment is a text, converted like any other string argument; it is not checked against
    // a list of values at this level.
    p->SetContentItemTextHorAlign(row, column, InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetContentItemTextColor(CORVDataGrid* p, int32_t row, int32_t column, ORVColor color) try {
    p->SetContentItemTextColor(row, column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetContentItemBgColor(CORVDataGrid* p, int32_t row, int32_t column, ORVColor color) try {
    p->SetContentItemBgColor(row, column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetColHeaderItemBgColor(CORVDataGrid* p, int32_t column, ORVColor color) try {
    p->SetColHeaderItemBgColor(column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowHeaderItemBgColor(CORVDataGrid* p, int32_t row, ORVColor color) try {
    p->SetRowHeaderItemBgColor(row, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetFixHeaderBgColor(CORVDataGrid* p, ORVColor color) try {
    p->SetFixHeaderBgColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetItemText(CORVDataGrid* p, int32_t row, int32_t column, const ORVStrRecord* text,
                                        const ORVStrRecord* entries) try {
    // Two separate texts are handed over, the cell's text and its entries. Both are const
    // ORVStrRecord pointers, so a swapped pair would not be caught by the compiler.
    p->SetItemText(row, column, InText(text), InText(entries));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetItemText(CORVDataGrid* p, int32_t row, int32_t column, ORVOutStrRecord* text) try {
    // Text going out uses ORVOutStrRecord, a different type from the ORVStrRecord used for input,
    // so the two directions cannot be mixed up by accident.
    OutText(text, p->GetItemText(row, column));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowBgColor(CORVDataGrid* p, int32_t row, ORVColor color) try {
    p->SetRowBgColor(row, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetCustomCol(CORVDataGrid* p, int32_t column, const ORVEngineHandle* control) try {
    // The control arrives as an engine handle and is turned into a control object by InControl
    // before the grid sees it.
    p->SetCustomCol(column, InControl(control));
} ORV_FLAT_CATCH
// row groups
ORVKERNEL_API CORVDataGridGroupItem* DataGrid_InsertGroup(CORVDataGrid* p, int32_t index, const ORVStrRecord* text,
                                                          int32_t resize) try {
    // Returns the group object itself, not an area handle: this pointer is what
    // DataGrid_InsertGroupItem and DataGrid_RemoveGroupItemByIndex take as their group. It is null
    // when the grid could not make the group's row header.
    return p->InsertGroup(index, InText(text), InBool(resize));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void* DataGrid_InsertGroupItem(CORVDataGrid* p, CORVDataGridGroupItem* group, int32_t position,
                                             const ORVStrRecord* text, int32_t resize) try {
    // A null group, a group the grid has no record of or a refused position makes the grid return
    // an empty area, and the result is then OutHandle of that empty area. Callers should check it
    // before using the row.
    return OutHandle(p->InsertGroupItem(group, position, InText(text), InBool(resize)));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_ExpandGroup(CORVDataGrid* p, const ORVEngineHandle* groupRow) try {
    CArea area = GridArea(p, groupRow);
    // Without this test a refused handle would still cost a layout pass, since ExpandGroup calls
    // ReSize even when it finds no group record. For a real group each call toggles, so two calls
    // restore the first state.
    if (!area.GetJSObject().IsNull()) p->ExpandGroup(area);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_RemoveGroupByIndex(CORVDataGrid* p, int32_t index) try {
    // The index is the number the caller gave to DataGrid_InsertGroup, not a row position. A group
    // inserted with 7 is removed with 7 wherever its row stands, and an index no live group
    // carries changes nothing.
    p->RemoveGroupByIndex(index);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_RemoveGroupItemByIndex(CORVDataGrid* p, CORVDataGridGroupItem* group, int32_t position) try {
    // The position counts the group's own items from 0, in the order they were added, not the
    // grid's rows. A null group or a position outside the list is ignored by the grid method.
    p->RemoveGroupItemByIndex(group, position);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_RemoveAllGroupItem(CORVDataGrid* p) try { p->RemoveAllGroupItem(); } ORV_FLAT_CATCH
ORVKERNEL_API void* DataGrid_GetGroupByIndex(CORVDataGrid* p, int32_t index) try {
    // Looks a group up by the caller's number and returns its row's area, which suits
    // DataGrid_ExpandGroup. It is not the group object that the item functions expect.
    return OutHandle(p->GetGroupByIndex(index));
} ORV_FLAT_CATCH_RESULT
// selection
ORVKERNEL_API void DataGrid_SelectRadio(CORVDataGrid* p, const ORVEngineHandle* rowHeader, int32_t select) try {
    // Expects the area of a row header; as with ExpandGroup, a handle that is not this grid's ends
    // here without touching the selection.
    CArea area = GridArea(p, rowHeader);
    if (!area.GetJSObject().IsNull()) p->SelectRadio(area, InBool(select));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_GetCurSelRows(CORVDataGrid* p, ORVArrayRecord* rows) try {
    // The selection is taken once into a local, so the count and the values read in the loop come
    // from the same array.
    const ORV::ORVArray selected = p->GetCurSelRows();
    std::vector<void*> pointers;
    pointers.reserve(selected.GetCount());
    // Each selected value is an engine object; it is wrapped in CObjectBase so that OutHandle can
    // make a handle of it. Handles keep the order of the selection.
    for (int i = 0; i < selected.GetCount(); ++i) pointers.push_back(OutHandle(ORV::CObjectBase(selected[i].AsObject())));
    // The vector ends with this function, so the record has to receive its pointers here and may
    // not refer to the vector.
    OutPointers(rows, pointers);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t DataGrid_GetCurSelRowIndex(CORVDataGrid* p) try {
    return p->GetCurSelRowIndex();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_SetColItemsSelect(CORVDataGrid* p, int32_t column, int32_t select) try {
    // The grid makes this same call itself, with false, when a cell editor or a combo list is
    // opened, so a column selected through here can be cleared by the user's next action.
    p->SetColItemsSelect(column, InBool(select));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetRowItemsSelect(CORVDataGrid* p, int32_t row, int32_t select) try {
    p->SetRowItemsSelect(row, InBool(select));
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetMultiSel(CORVDataGrid* p, int32_t multiSel) try {
    p->SetMultiSel(InBool(multiSel));
} ORV_FLAT_CATCH
// sorting and editing
ORVKERNEL_API int32_t DataGrid_Compare(CORVDataGrid*, const ORVStrRecord* first, const ORVStrRecord* second) try {
    // The grid pointer is unnamed and never read: the comparison is called on the class, with
    // nothing but the two texts, and its int result is passed on unchanged.
    return CORVDataGrid::CompareBytes(InText(first), InText(second));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void DataGrid_fixColSortByContent(CORVDataGrid* p) try { p->fixColSortByContent(); } ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetSortColByIndex(CORVDataGrid* p, int32_t column) try {
    // Hands over a column index, whereas DataGrid_fixColSortByContent above takes no argument
    // beyond the grid.
    p->SetSortColByIndex(column);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetUnitText(CORVDataGrid* p) try { p->SetUnitText(); } ORV_FLAT_CATCH
// scrolling
ORVKERNEL_API void DataGrid_SetHorOffset(CORVDataGrid* p, int32_t offset) try {
    // The offset is passed on as given, negative values included; limits are left to the grid.
    p->SetHorOffset(offset);
} ORV_FLAT_CATCH
ORVKERNEL_API void DataGrid_SetVerOffset(CORVDataGrid* p, int32_t offset) try {
    p->SetVerOffset(offset);
} ORV_FLAT_CATCH
}
