// The text list's flat functions: the exported C interface of the list and its cells.
#include "lists/TextList.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "lists/TextListDetail.h"
#include "orv/Components.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::CArea;
using ORV::StrWrapper;
using namespace textlist::detail;

// ---- flat functions ----
// Pointers handed out: a tagRow* lives until its row is removed; a CCellData* until its row is
// removed or that row's cells are inserted or removed (TextListRecords.h). Group areas cross as
// the addresses of their engine handle objects, accepted only for this list's live groups.

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(TextList, CORVTextList)

extern "C" {
// Each function here is a function try block, so an exception from the list reaches a handler at
// the C boundary. Functions that return a value end in the RESULT form of the catch macro, the
// void ones in the plain form. The list pointer is used without a null test, so callers must pass
// a live list.
ORVKERNEL_API tagRow* TextList_AppendRow(CORVTextList* p) try { return &p->AppendRow(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void TextList_AppendRows(CORVTextList* p, uint64_t count) try { p->AppendRows(count); } ORV_FLAT_CATCH
ORVKERNEL_API CCellData* TextList_GetCell(CORVTextList* p, uint64_t row, uint64_t position) try {
    // Addresses a cell by its place in the row. SwitchCol exchanges the contents of two cells and
    // not their addresses, so a pointer taken at place 1 shows the former contents of place 2
    // after those two are switched.
    return p->GetCell(row, position);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetColumnCount(CORVTextList* p) try { return p->GetColumnCount(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetColumnWidth(CORVTextList* p, uint64_t column) try {
    // For a column that is not found the answer is 0 or -1, as GetColumnWidth decides. A 0 can
    // also be the true width of a column, so it does not prove that the column is missing.
    return p->GetColumnWidth(column);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetNewIndexByOldIndex(CORVTextList* p, uint64_t row, uint64_t key) try {
    // The second argument is a cell key, not a place. Keys stay with their cells: a row keyed 0,
    // 1, 2 reads 0, 3, 1, 2 after a column is inserted at place 1.
    return p->GetNewIndexByOldIndex(row, key);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetOldIndex(CORVTextList* p, uint64_t column) try {
    // Gives the place of a numbered column, or a negative value if there is none. Check the sign
    // before passing the result to a function that takes an unsigned place.
    return p->GetOldIndex(column);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetRowCount(CORVTextList* p) try { return p->GetRowCount(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t TextList_GetSelectedIndex(CORVTextList* p) try {
    return p->GetSelectedIndex();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void TextList_HideScrollBar(CORVTextList* p) try { p->HideScrollBar(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_InsertColumn(CORVTextList* p, const ORVStrRecord* title, int32_t width) try {
    // Adds a column at the end without adding cells to existing rows, so a caller should insert
    // the columns first or use the insertion by index.
    p->InsertColumn(InText(title), width);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_InsertColumnByIndex(CORVTextList* p, uint64_t position, const ORVStrRecord* title,
                                                int32_t width) try {
    // Valid positions run from 0 to the column count. A negative number from the caller arrives as
    // a huge unsigned one and is ignored like any other position past the end. Cell pointers taken
    // earlier are no longer valid afterwards.
    p->InsertColumnByIndex(position, InText(title), width);
} ORV_FLAT_CATCH
ORVKERNEL_API ORVEngineHandle* TextList_InsertGroup(CORVTextList* p, const ORVStrRecord* title, uint64_t width) try {
    // The handle is how the caller names the group in InsertGroupColumn and SetGroupVisible. It is
    // neither the id nor the place that other group functions take.
    return OutHandle(p->InsertGroup(InText(title), width));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void TextList_InsertGroupColumn(CORVTextList* p, ORVEngineHandle* group, const ORVStrRecord* title,
                                              uint64_t width) try {
    // The address is compared with this list's groups before InArea makes an area of it. For a
    // handle that does not belong, the whole call is skipped, so dragging is not switched off
    // either.
    if (p->IsOwnGroupHandle(group)) p->InsertGroupColumn(InArea(group), InText(title), width);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_ReSize(CORVTextList* p) try { p->ReSize(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveAllItems(CORVTextList* p) try { p->RemoveAllItems(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveColumnByIndex(CORVTextList* p, uint64_t position) try {
    // Takes a place in the column list; a column number must go through GetOldIndex first. Grouped
    // columns are accepted too, and their group is narrowed.
    p->RemoveColumnByIndex(position);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveGroupByIndex(CORVTextList* p, uint64_t id) try {
    // Expects the group's id, which is counted across all lists of the process, so the first group
    // of a list need not have id 0. An unknown id changes nothing.
    p->RemoveGroupByIndex(id);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveGroupColumnByIndex(CORVTextList* p, uint64_t column) try {
    // Takes a column number, unlike TextList_RemoveColumnByIndex, and does nothing for a column
    // outside any group.
    p->RemoveGroupColumnByIndex(column);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_RemoveItemByIndex(CORVTextList* p, uint64_t row) try {
    p->RemoveItemByIndex(row);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_ResetHorScroll(CORVTextList* p) try { p->ResetHorScroll(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_ResetVerScroll(CORVTextList* p) try { p->ResetVerScroll(); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetBgColor(CORVTextList* p, const ORVStrRecord* color) try {
    p->SetBgColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetBgDrawColor(CORVTextList* p, int32_t drawColor) try {
    // Flags cross the C interface as 32-bit integers and are turned into bool by InBool, here and
    // in the other functions that take one.
    p->SetBgDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetBgImage(CORVTextList* p, const ORVStrRecord* path) try {
    p->SetBgImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCanDrag(CORVTextList* p, int32_t canDrag) try {
    // SetLockedColCount and InsertGroupColumn both switch dragging off, so a caller who wants it
    // on must make this call after them.
    p->SetCanDrag(InBool(canDrag));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellBgColor(CORVTextList* p, uint64_t row, uint64_t position,
                                           const ORVStrRecord* color) try {
    // The cell functions that take a position count places in the row, as GetCell does; SetGraphic
    // and SetMyText take a key instead.
    p->SetCellBgColor(row, position, InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellBgImage(CORVTextList* p, uint64_t row, uint64_t position,
                                           const ORVStrRecord* path) try {
    p->SetCellBgImage(row, position, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellFontSize(CORVTextList* p, uint64_t row, uint64_t position, uint64_t size) try {
    p->SetCellFontSize(row, position, size);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellText(CORVTextList* p, uint64_t row, uint64_t position, const ORVStrRecord* text,
                                        const ORVStrRecord* color) try {
    p->SetCellText(row, position, InText(text), InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellTextAlignType(CORVTextList* p, uint64_t row, uint64_t position, int32_t horAlign,
                                                 int32_t verAlign) try {
    p->SetCellTextAlignType(row, position, horAlign, verAlign);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetCellTextColor(CORVTextList* p, uint64_t row, uint64_t position,
                                             const ORVStrRecord* color) try {
    p->SetCellTextColor(row, position, InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetColumnVisibleByIndex(CORVTextList* p, uint64_t column, int32_t visible) try {
    // Takes a column number. Repeating the current state has no effect, so a group's width is not
    // changed twice.
    p->SetColumnVisibleByIndex(column, InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetColumnWidth(CORVTextList* p, uint64_t column, uint64_t width) try {
    // Takes a column number, whereas SetGroupColumnWidth takes a place and also adjusts the width
    // of the group.
    p->SetColumnWidth(column, width);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetContentBgImage(CORVTextList* p, const ORVStrRecord* path) try {
    p->SetContentBgImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetDealColor(CORVTextList* p, ORVColor color) try {
    // This colour crosses as an ORVColor value, while the background and cell colours cross as
    // text; the two forms cannot be exchanged.
    p->SetDealColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetFontSize(CORVTextList* p, uint64_t size) try { p->SetFontSize(size); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetGraphic(CORVTextList* p, uint64_t row, uint64_t key, const ORVStrRecord* percent,
                                       const ORVStrRecord* color) try {
    p->SetGraphic(row, key, InText(percent), InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetGroupBgImage(CORVTextList* p, uint64_t group, const ORVStrRecord* path) try {
    // The group is given by its place in the group list, and places shift when a group is removed.
    // With ids 4, 5 and 6, place 1 is the group with id 5; once id 4 is removed, that group is at
    // place 0.
    p->SetGroupBgImage(group, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetGroupColumnWidth(CORVTextList* p, uint64_t position, uint64_t width) try {
    p->SetGroupColumnWidth(position, width);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetGroupVisible(CORVTextList* p, ORVEngineHandle* group, int32_t visible) try {
    // The handle is tested first, as for InsertGroupColumn. A successful call also takes the
    // horizontal scrolling back to the start, whether the group is shown or hidden.
    if (p->IsOwnGroupHandle(group)) p->SetGroupVisible(InArea(group), InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderBgColor(CORVTextList* p, const ORVStrRecord* color) try {
    p->SetHeaderBgColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderBgImage(CORVTextList* p, const ORVStrRecord* path) try {
    p->SetHeaderBgImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderHeight(CORVTextList* p, uint64_t height) try {
    // Besides the header itself this affects the vertical bar, if there is one: it goes back to
    // position 0 and is placed below the new height.
    p->SetHeaderHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemBgColor(CORVTextList* p, const ORVStrRecord* color) try {
    p->SetHeaderItemBgColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemBgColorByIndex(CORVTextList* p, uint64_t column, ORVColor color) try {
    // Colours the header area of one column, while SetHeaderItemBgColor above stores a single
    // property for the whole header.
    p->SetHeaderItemBgColorByIndex(column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemBgImage(CORVTextList* p, uint64_t column, const ORVStrRecord* path) try {
    p->SetHeaderItemBgImage(column, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemText(CORVTextList* p, uint64_t column, const ORVStrRecord* title) try {
    p->SetHeaderItemText(column, InText(title));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetHeaderItemTextColor(CORVTextList* p, uint64_t column, ORVColor color) try {
    p->SetHeaderItemTextColor(column, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetLockedColCount(CORVTextList* p, uint64_t count) try {
    // A count of 0 ends the locking and brings back the horizontal layout, but dragging stays off
    // until SetCanDrag is called.
    p->SetLockedColCount(count);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetMyText(CORVTextList* p, uint64_t row, uint64_t key, const ORVStrRecord* text,
                                      const ORVStrRecord* color) try {
    // Finds its cell by key, where SetCellText goes by place. The two agree only as long as no
    // column has been inserted in between or switched.
    p->SetMyText(row, key, InText(text), InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetRowHeight(CORVTextList* p, uint64_t height) try {
    p->SetRowHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetRowHeightByIndex(CORVTextList* p, uint64_t row, uint64_t height) try {
    p->SetRowHeightByIndex(row, height);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetScrollAutoHide(CORVTextList* p, int32_t autoHide) try {
    p->SetScrollAutoHide(InBool(autoHide));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetSelectColor(CORVTextList* p, ORVColor color) try {
    p->SetSelectColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetSelectImage(CORVTextList* p, const ORVStrRecord* path) try {
    p->SetSelectImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetSplitLineColor(CORVTextList* p, ORVColor color) try {
    p->SetSplitLineColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetTextAlignType(CORVTextList* p, int32_t horAlign, int32_t verAlign) try {
    p->SetTextAlignType(horAlign, verAlign);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SetTotalColor(CORVTextList* p, ORVColor color) try {
    p->SetTotalColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SwapRow(CORVTextList* p, uint64_t a, uint64_t b) try { p->SwapRow(a, b); } ORV_FLAT_CATCH
ORVKERNEL_API void TextList_SwitchCol(CORVTextList* p, uint64_t a, uint64_t b) try {
    // Takes two places. Column numbers go on naming the same places afterwards, so a caller who
    // follows the contents of a column has to exchange its own numbers as well.
    p->SwitchCol(a, b);
} ORV_FLAT_CATCH

// A null cell (GetCell out of range) does nothing; the getters then write the empty text.
ORVKERNEL_API void TextListCell_GetGraphicPercent(CCellData* cell, ORVOutStrRecord* percent) try {
    OutText(percent, cell ? cell->GetGraphicPercent() : StrWrapper(""));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_GetText(CCellData* cell, ORVOutStrRecord* text) try {
    OutText(text, cell ? cell->GetText() : StrWrapper(""));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetBgColor(CCellData* cell, const ORVStrRecord* color) try {
    // The cell functions get only the cell and not its list. Null is the one case they can tell,
    // so the pointer must still be valid by the lifetimes given above.
    if (cell) cell->SetBgColor(InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetBgImg(CCellData* cell, const ORVStrRecord* path) try {
    if (cell) cell->SetBgImg(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetFontSize(CCellData* cell, uint64_t size) try {
    if (cell) cell->SetFontSize(size);
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetGraphicPercent(CCellData* cell, const ORVStrRecord* percent) try {
    if (cell) cell->SetGraphicPercent(InText(percent));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetText(CCellData* cell, const ORVStrRecord* text, const ORVStrRecord* color) try {
    if (cell) cell->SetText(InText(text), InText(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void TextListCell_SetTextAlignType(CCellData* cell, int32_t horAlign, int32_t verAlign) try {
    if (cell) cell->SetTextAlignType(horAlign, verAlign);
} ORV_FLAT_CATCH
}
