// The flat functions of the text list (CORVTextList), declared in include/OrvelleKernelCtrls.h,
// written from the method list in lists/TextList.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "lists/TextList.h"
#include "flat/FlatBodies.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Opens a text list to callers of plain C functions at three levels: the list, its rows and
// columns, and single cells. TextList_New yields the pointer that the TextList_ functions take,
// and TextList_GetCell yields a cell pointer for the TextListCell_ functions, which need no list.
// A cell can thus be changed through the list by row and position, or directly through its
// pointer. Column groups start with TextList_InsertGroup, whose handle the calls for a group's
// columns and visibility take back. The list pointer is used unchecked, while the cell functions
// test theirs for null first.
ORVKC_API CORVTextList* TextList_New(ORVEngineHandle* handle) try {
    return NewControl<CORVTextList>(handle);
} catch (...) {
    return nullptr;
}

// Takes void*, so the compiler can't reject a pointer to another kind of control, or a row or cell
// pointer. Pass what TextList_New returned.
ORVKC_API void TextList_Delete(void* list) try {
    DeleteControl<CORVTextList>(list);
} catch (...) {
}

ORVKC_API tagRow* TextList_AppendRow(CORVTextList* list) try {
    // AppendRow returns a reference and the address is taken of that very row, not of a copy. The
    // pointer is therefore good only as long as the list keeps the row alive and in the same
    // place; don't hold it across calls that may remove or move rows.
    return &list->AppendRow();
} catch (...) {
    return nullptr;
}

// The count is unsigned and 64 bits wide. A negative number from the caller doesn't stay negative:
// -1 turns into 18446744073709551615 before the method sees it. The same applies to the row,
// column and position arguments below.
ORVKC_API void TextList_AppendRows(CORVTextList* list, uint64_t count) try {
    list->AppendRows(count);
} catch (...) {
}

// The result points into the list's data as the method gave it, and is nullptr after an exception.
// The TextListCell_ functions accept that nullptr, so their calls can take this result without a
// test in between.
ORVKC_API CCellData* TextList_GetCell(CORVTextList* list, uint64_t row, uint64_t position) try {
    return list->GetCell(row, position);
} catch (...) {
    return nullptr;
}

ORVKC_API int32_t TextList_GetColumnCount(CORVTextList* list) try {
    return list->GetColumnCount();
} catch (...) {
    return 0;
}

ORVKC_API int32_t TextList_GetColumnWidth(CORVTextList* list, uint64_t column) try {
    return list->GetColumnWidth(column);
} catch (...) {
    return 0;
}

// The second argument is called key, as in TextList_SetGraphic and TextList_SetMyText, while the
// SetCell functions take a position. Keep the two kinds of number apart: they have the same type,
// so nothing stops a key from being passed as a position.
ORVKC_API int32_t TextList_GetNewIndexByOldIndex(CORVTextList* list, uint64_t row, uint64_t key) try {
    return list->GetNewIndexByOldIndex(row, key);
} catch (...) {
    return 0;
}

ORVKC_API int32_t TextList_GetOldIndex(CORVTextList* list, uint64_t column) try {
    return list->GetOldIndex(column);
} catch (...) {
    return 0;
}

ORVKC_API int32_t TextList_GetRowCount(CORVTextList* list) try {
    return list->GetRowCount();
} catch (...) {
    return 0;
}

// After an exception the result is 0, the same number as for index 0, so the caller can't tell a
// failed query from that index.
ORVKC_API int32_t TextList_GetSelectedIndex(CORVTextList* list) try {
    return list->GetSelectedIndex();
} catch (...) {
    return 0;
}

ORVKC_API void TextList_HideScrollBar(CORVTextList* list) try {
    list->HideScrollBar();
} catch (...) {
}

// The width is a signed int32_t here and in TextList_InsertColumnByIndex, but an unsigned uint64_t
// in TextList_SetColumnWidth and in the group functions. A negative width reaches this method as
// it is; there it would become a huge positive number.
ORVKC_API void TextList_InsertColumn(CORVTextList* list, const ORVStrRecord* title, int32_t width) try {
    list->InsertColumn(InText(title), width);
} catch (...) {
}

ORVKC_API void TextList_InsertColumnByIndex(CORVTextList* list, uint64_t position, const ORVStrRecord* title, int32_t width) try {
    list->InsertColumnByIndex(position, InText(title), width);
} catch (...) {
}

// Keep the returned handle: TextList_InsertGroupColumn and TextList_SetGroupVisible name the group
// by it. TextList_SetGroupBgImage and TextList_RemoveGroupByIndex take a number instead, which
// this call doesn't return. After an exception the handle is nullptr.
ORVKC_API ORVEngineHandle* TextList_InsertGroup(CORVTextList* list, const ORVStrRecord* title, uint64_t width) try {
    return OutHandle(list->InsertGroup(InText(title), width));
} catch (...) {
    return nullptr;
}

ORVKC_API void TextList_InsertGroupColumn(CORVTextList* list, ORVEngineHandle* group, const ORVStrRecord* title, uint64_t width) try {
    // The raw handle and the unconverted title go to a hand-written body in flat/FlatBodies.h, so
    // the conversions are made there. Exceptions from it still end in the handler below.
    FlatInsertGroupColumn(list, group, title, width);
} catch (...) {
}

ORVKC_API void TextList_ReSize(CORVTextList* list) try {
    list->ReSize();
} catch (...) {
}

ORVKC_API void TextList_RemoveAllItems(CORVTextList* list) try {
    list->RemoveAllItems();
} catch (...) {
}

ORVKC_API void TextList_RemoveColumnByIndex(CORVTextList* list, uint64_t position) try {
    list->RemoveColumnByIndex(position);
} catch (...) {
}

ORVKC_API void TextList_RemoveGroupByIndex(CORVTextList* list, uint64_t id) try {
    list->RemoveGroupByIndex(id);
} catch (...) {
}

ORVKC_API void TextList_RemoveGroupColumnByIndex(CORVTextList* list, uint64_t column) try {
    list->RemoveGroupColumnByIndex(column);
} catch (...) {
}

ORVKC_API void TextList_RemoveItemByIndex(CORVTextList* list, uint64_t row) try {
    list->RemoveItemByIndex(row);
} catch (...) {
}

ORVKC_API void TextList_ResetHorScroll(CORVTextList* list) try {
    list->ResetHorScroll();
} catch (...) {
}

ORVKC_API void TextList_ResetVerScroll(CORVTextList* list) try {
    list->ResetVerScroll();
} catch (...) {
}

// The colour is a text here, but an ORVColor in functions such as TextList_SetSelectColor. Each
// form follows the parameter of its method, so a change of type there has to be matched here.
ORVKC_API void TextList_SetBgColor(CORVTextList* list, const ORVStrRecord* color) try {
    list->SetBgColor(InText(color));
} catch (...) {
}

ORVKC_API void TextList_SetBgDrawColor(CORVTextList* list, int32_t drawColor) try {
    list->SetBgDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API void TextList_SetBgImage(CORVTextList* list, const ORVStrRecord* path) try {
    list->SetBgImage(InText(path));
} catch (...) {
}

ORVKC_API void TextList_SetCanDrag(CORVTextList* list, int32_t canDrag) try {
    list->SetCanDrag(InBool(canDrag));
} catch (...) {
}

ORVKC_API void TextList_SetCellBgColor(CORVTextList* list, uint64_t row, uint64_t position, const ORVStrRecord* color) try {
    list->SetCellBgColor(row, position, InText(color));
} catch (...) {
}

ORVKC_API void TextList_SetCellBgImage(CORVTextList* list, uint64_t row, uint64_t position, const ORVStrRecord* path) try {
    list->SetCellBgImage(row, position, InText(path));
} catch (...) {
}

ORVKC_API void TextList_SetCellFontSize(CORVTextList* list, uint64_t row, uint64_t position, uint64_t size) try {
    list->SetCellFontSize(row, position, size);
} catch (...) {
}

// Text and colour are both converted before the method is entered. If the colour conversion
// throws, the text isn't set either, and the cell stays as it was.
ORVKC_API void TextList_SetCellText(CORVTextList* list, uint64_t row, uint64_t position, const ORVStrRecord* text, const ORVStrRecord* color) try {
    list->SetCellText(row, position, InText(text), InText(color));
} catch (...) {
}

ORVKC_API void TextList_SetCellTextAlignType(CORVTextList* list, uint64_t row, uint64_t position, int32_t horAlign, int32_t verAlign) try {
    // The two alignments go through as bare numbers, without the Enum conversion that
    // Tab_SetPopupFontHorAlign uses. They share one type, so the order, horizontal before
    // vertical, is the caller's to keep.
    list->SetCellTextAlignType(row, position, horAlign, verAlign);
} catch (...) {
}

ORVKC_API void TextList_SetCellTextColor(CORVTextList* list, uint64_t row, uint64_t position, const ORVStrRecord* color) try {
    list->SetCellTextColor(row, position, InText(color));
} catch (...) {
}

ORVKC_API void TextList_SetColumnVisibleByIndex(CORVTextList* list, uint64_t column, int32_t visible) try {
    list->SetColumnVisibleByIndex(column, InBool(visible));
} catch (...) {
}

ORVKC_API void TextList_SetColumnWidth(CORVTextList* list, uint64_t column, uint64_t width) try {
    list->SetColumnWidth(column, width);
} catch (...) {
}

ORVKC_API void TextList_SetContentBgImage(CORVTextList* list, const ORVStrRecord* path) try {
    list->SetContentBgImage(InText(path));
} catch (...) {
}

ORVKC_API void TextList_SetDealColor(CORVTextList* list, ORVColor color) try {
    list->SetDealColor(InColor(color));
} catch (...) {
}

ORVKC_API void TextList_SetFontSize(CORVTextList* list, uint64_t size) try {
    list->SetFontSize(size);
} catch (...) {
}

ORVKC_API void TextList_SetGraphic(CORVTextList* list, uint64_t row, uint64_t key, const ORVStrRecord* percent, const ORVStrRecord* color) try {
    list->SetGraphic(row, key, InText(percent), InText(color));
} catch (...) {
}

ORVKC_API void TextList_SetGroupBgImage(CORVTextList* list, uint64_t group, const ORVStrRecord* path) try {
    list->SetGroupBgImage(group, InText(path));
} catch (...) {
}

ORVKC_API void TextList_SetGroupColumnWidth(CORVTextList* list, uint64_t position, uint64_t width) try {
    list->SetGroupColumnWidth(position, width);
} catch (...) {
}

ORVKC_API void TextList_SetGroupVisible(CORVTextList* list, ORVEngineHandle* group, int32_t visible) try {
    // Like TextList_InsertGroupColumn, this leaves the conversion of the handle, and here also of
    // the visible flag, to a hand-written body. Don't wrap the flag in InBool here without
    // changing that body's parameter.
    FlatSetGroupVisible(list, group, visible);
} catch (...) {
}

ORVKC_API void TextList_SetHeaderBgColor(CORVTextList* list, const ORVStrRecord* color) try {
    list->SetHeaderBgColor(InText(color));
} catch (...) {
}

ORVKC_API void TextList_SetHeaderBgImage(CORVTextList* list, const ORVStrRecord* path) try {
    list->SetHeaderBgImage(InText(path));
} catch (...) {
}

ORVKC_API void TextList_SetHeaderHeight(CORVTextList* list, uint64_t height) try {
    list->SetHeaderHeight(height);
} catch (...) {
}

ORVKC_API void TextList_SetHeaderItemBgColor(CORVTextList* list, const ORVStrRecord* color) try {
    list->SetHeaderItemBgColor(InText(color));
} catch (...) {
}

// Takes the colour as an ORVColor, whereas TextList_SetHeaderItemBgColor, which has no column
// argument, takes it as a text. A caller switching between the two must change the form of the
// colour too.
ORVKC_API void TextList_SetHeaderItemBgColorByIndex(CORVTextList* list, uint64_t column, ORVColor color) try {
    list->SetHeaderItemBgColorByIndex(column, InColor(color));
} catch (...) {
}

ORVKC_API void TextList_SetHeaderItemBgImage(CORVTextList* list, uint64_t column, const ORVStrRecord* path) try {
    list->SetHeaderItemBgImage(column, InText(path));
} catch (...) {
}

ORVKC_API void TextList_SetHeaderItemText(CORVTextList* list, uint64_t column, const ORVStrRecord* title) try {
    list->SetHeaderItemText(column, InText(title));
} catch (...) {
}

ORVKC_API void TextList_SetHeaderItemTextColor(CORVTextList* list, uint64_t column, ORVColor color) try {
    list->SetHeaderItemTextColor(column, InColor(color));
} catch (...) {
}

ORVKC_API void TextList_SetLockedColCount(CORVTextList* list, uint64_t count) try {
    list->SetLockedColCount(count);
} catch (...) {
}

ORVKC_API void TextList_SetMyText(CORVTextList* list, uint64_t row, uint64_t key, const ORVStrRecord* text, const ORVStrRecord* color) try {
    list->SetMyText(row, key, InText(text), InText(color));
} catch (...) {
}

ORVKC_API void TextList_SetRowHeight(CORVTextList* list, uint64_t height) try {
    list->SetRowHeight(height);
} catch (...) {
}

ORVKC_API void TextList_SetRowHeightByIndex(CORVTextList* list, uint64_t row, uint64_t height) try {
    list->SetRowHeightByIndex(row, height);
} catch (...) {
}

ORVKC_API void TextList_SetScrollAutoHide(CORVTextList* list, int32_t autoHide) try {
    list->SetScrollAutoHide(InBool(autoHide));
} catch (...) {
}

ORVKC_API void TextList_SetSelectColor(CORVTextList* list, ORVColor color) try {
    list->SetSelectColor(InColor(color));
} catch (...) {
}

ORVKC_API void TextList_SetSelectImage(CORVTextList* list, const ORVStrRecord* path) try {
    list->SetSelectImage(InText(path));
} catch (...) {
}

ORVKC_API void TextList_SetSplitLineColor(CORVTextList* list, ORVColor color) try {
    list->SetSplitLineColor(InColor(color));
} catch (...) {
}

ORVKC_API void TextList_SetTextAlignType(CORVTextList* list, int32_t horAlign, int32_t verAlign) try {
    list->SetTextAlignType(horAlign, verAlign);
} catch (...) {
}

ORVKC_API void TextList_SetTotalColor(CORVTextList* list, ORVColor color) try {
    list->SetTotalColor(InColor(color));
} catch (...) {
}

ORVKC_API void TextList_SwapRow(CORVTextList* list, uint64_t a, uint64_t b) try {
    list->SwapRow(a, b);
} catch (...) {
}

ORVKC_API void TextList_SwitchCol(CORVTextList* list, uint64_t a, uint64_t b) try {
    list->SwitchCol(a, b);
} catch (...) {
}

ORVKC_API void TextListCell_GetGraphicPercent(CCellData* cell, ORVOutStrRecord* percent) try {
    if (!cell) {
        // A null cell still writes the record, with a default-constructed StrWrapper, so the
        // caller doesn't read a leftover from an earlier call as this cell's value. After an
        // exception in GetGraphicPercent, by contrast, the record isn't written at all.
        OutText(percent, ORV::StrWrapper());
        return;
    }
    OutText(percent, cell->GetGraphicPercent());
} catch (...) {
}

ORVKC_API void TextListCell_GetText(CCellData* cell, ORVOutStrRecord* text) try {
    if (!cell) {
        // As in TextListCell_GetGraphicPercent, the record is written before returning. A plain
        // return would leave the caller with the previous cell's text when it reuses one record in
        // a loop.
        OutText(text, ORV::StrWrapper());
        return;
    }
    OutText(text, cell->GetText());
} catch (...) {
}

ORVKC_API void TextListCell_SetBgColor(CCellData* cell, const ORVStrRecord* color) try {
    // This test comes first because TextList_GetCell can return nullptr. The call then does
    // nothing and reports nothing; the other cell setters behave the same way.
    if (!cell) return;
    cell->SetBgColor(InText(color));
} catch (...) {
}

ORVKC_API void TextListCell_SetBgImg(CCellData* cell, const ORVStrRecord* path) try {
    if (!cell) return;
    cell->SetBgImg(InText(path));
} catch (...) {
}

ORVKC_API void TextListCell_SetFontSize(CCellData* cell, uint64_t size) try {
    if (!cell) return;
    cell->SetFontSize(size);
} catch (...) {
}

ORVKC_API void TextListCell_SetGraphicPercent(CCellData* cell, const ORVStrRecord* percent) try {
    if (!cell) return;
    cell->SetGraphicPercent(InText(percent));
} catch (...) {
}

ORVKC_API void TextListCell_SetText(CCellData* cell, const ORVStrRecord* text, const ORVStrRecord* color) try {
    if (!cell) return;
    cell->SetText(InText(text), InText(color));
} catch (...) {
}

ORVKC_API void TextListCell_SetTextAlignType(CCellData* cell, int32_t horAlign, int32_t verAlign) try {
    if (!cell) return;
    cell->SetTextAlignType(horAlign, verAlign);
} catch (...) {
}

}  // extern "C"
