// The flat functions of the list (CORVList), declared in include/OrvelleKernelCtrls.h,
// written from the method list in lists/List.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "lists/List.h"
#include "flat/FlatBodies.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Null means that the creation threw or that NewControl itself returned null. The other List
// functions do not test the pointer, so the caller has to do it here.
ORVKC_API CORVList* List_New(ORVEngineHandle* handle) try {
    return NewControl<CORVList>(handle);
} catch (...) {
    return nullptr;
}

// The pointer must be one from List_New, because DeleteControl treats it as a CORVList whatever it
// really points to. Afterwards the list pointer is dead and must not reach another List function.
ORVKC_API void List_Delete(void* list) try {
    DeleteControl<CORVList>(list);
} catch (...) {
}

// The same ORVArrayRecord type carries pointers here, ints in List_GetMultiSelectIDs and texts in
// List_GetAllItemsText. The record's type does not tell a caller which one it holds, so it must be
// read according to the function that filled it.
ORVKC_API void List_GetAllItems(CORVList* list, ORVArrayRecord* items) try {
    OutPointers(items, list->GetAllItems());
} catch (...) {
}

ORVKC_API void List_SetSelectItemByText(CORVList* list, const ORVStrRecord* text) try {
    // This call goes to a body written by hand instead of a method of the list, and it receives
    // the text record unconverted, without InText. A change in behavior belongs in that body, as
    // an edit here is lost when the file is written again.
    FlatSetSelectItemByText(list, text);
} catch (...) {
}

ORVKC_API int32_t List_GetSelectedItemID(CORVList* list) try {
    return list->GetSelectedItemID();
} catch (...) {
    // This layer forwards an item id of 0 like other ids, so 0 can be the id of a selected item as
    // well as the result of an exception. Callers that need to tell them apart should not give an
    // item the id 0.
    return 0;
}

ORVKC_API void List_GetSelectedItemText(CORVList* list, ORVOutStrRecord* out) try {
    OutText(out, list->GetSelectedItemText());
} catch (...) {
}

ORVKC_API void List_GetMultiSelectIDs(CORVList* list, ORVArrayRecord* ids) try {
    OutInts(ids, list->GetMultiSelectIDs());
} catch (...) {
}

ORVKC_API void List_ClearMultiSelectIDs(CORVList* list) try {
    list->ClearMultiSelectIDs();
} catch (...) {
}

ORVKC_API void List_GetSelectedItems(CORVList* list, ORVArrayRecord* items) try {
    OutPointers(items, list->GetSelectedItems());
} catch (...) {
}

ORVKC_API int32_t List_GetItemsCount(CORVList* list) try {
    return list->GetItemsCount();
} catch (...) {
    return 0;
}

// The caller gets the method's own pointer, not a copy of the item. It must not be used after the
// item is gone, for instance after a removal.
ORVKC_API CORVListItem* List_GetItemById(CORVList* list, int32_t id) try {
    return list->GetItemById(id);
} catch (...) {
    return nullptr;
}

ORVKC_API CORVListItem* List_GetItemByText(CORVList* list, const ORVStrRecord* text) try {
    return list->GetItemByText(InText(text));
} catch (...) {
    // Null results from a failed text conversion as well as from an exception in the lookup, so it
    // does not prove that the list has no item with this text.
    return nullptr;
}

ORVKC_API void List_GetNameById(CORVList* list, int32_t id, ORVOutStrRecord* out) try {
    OutText(out, list->GetNameById(id));
} catch (...) {
}

// The id is chosen by the caller and forwarded as it is; this function does not look for an item
// that already has it. The returned item can be handed to List_SetCheckBoxImage.
ORVKC_API CORVListItem* List_AppendItem(CORVList* list, int32_t id, const ORVStrRecord* text, const ORVStrRecord* data) try {
    return list->AppendItem(id, InText(text), InText(data));
} catch (...) {
    return nullptr;
}

ORVKC_API CORVListItem* List_AppendIconItem(CORVList* list, int32_t id, const ORVStrRecord* icon, const ORVStrRecord* text, const ORVStrRecord* data) try {
    // The converted strings exist before AppendIconItem is entered, so if one conversion fails,
    // the method does not run and no item is added. The icon comes before the text, and as the
    // three records share one type, the compiler does not notice a swap.
    return list->AppendIconItem(id, InText(icon), InText(text), InText(data));
} catch (...) {
    return nullptr;
}

// The position comes first and the id second, both int32_t. A call with 0 and 7 asks for position
// 0 and id 7; reversed, it still compiles but asks for position 7 and id 0.
ORVKC_API CORVListItem* List_InsertItem(CORVList* list, int32_t index, int32_t id, const ORVStrRecord* text, const ORVStrRecord* data) try {
    return list->InsertItem(index, id, InText(text), InText(data));
} catch (...) {
    return nullptr;
}

ORVKC_API void List_RemoveItemById(CORVList* list, int32_t id) try {
    list->RemoveItemById(id);
} catch (...) {
}

ORVKC_API void List_RemoveAll(CORVList* list) try {
    list->RemoveAll();
} catch (...) {
}

// An index and an id are both plain int32_t values, so mixing up this function and
// List_RemoveItemById compiles and may remove a different item. With ids 10, 20 and 30 in that
// order, and counting from 0, index 1 is the item with id 20.
ORVKC_API void List_RemoveItemByIndex(CORVList* list, int32_t index) try {
    list->RemoveItemByIndex(index);
} catch (...) {
}

ORVKC_API void List_SetSelectItemById(CORVList* list, int32_t id) try {
    list->SetSelectItemById(id);
} catch (...) {
}

ORVKC_API void List_SetSelectItemByIndex(CORVList* list, int32_t index) try {
    list->SetSelectItemByIndex(index);
} catch (...) {
}

ORVKC_API void List_SetAllCheckBoxChecked(CORVList* list) try {
    list->SetAllCheckBoxChecked();
} catch (...) {
}

ORVKC_API void List_SetAllCheckBoxUnChecked(CORVList* list) try {
    list->SetAllCheckBoxUnChecked();
} catch (...) {
}

ORVKC_API int32_t List_GetCheckBoxCheckedCount(CORVList* list) try {
    return list->GetCheckBoxCheckedCount();
} catch (...) {
    return 0;
}

ORVKC_API void List_SetCheckBoxCheckedById(CORVList* list, int32_t id) try {
    list->SetCheckBoxCheckedById(id);
} catch (...) {
}

ORVKC_API void List_SetCheckBoxUnCheckedById(CORVList* list, int32_t id) try {
    list->SetCheckBoxUnCheckedById(id);
} catch (...) {
}

ORVKC_API void List_SetCheckBoxCheckedByItemText(CORVList* list, const ORVStrRecord* text) try {
    list->SetCheckBoxCheckedByItemText(InText(text));
} catch (...) {
}

// The state comes back as text, not as a VALUESTATE number, so it cannot be passed on as the
// valueState of List_SetCheckBoxImage.
ORVKC_API void List_GetCheckBoxStateById(CORVList* list, int32_t id, ORVOutStrRecord* out) try {
    OutText(out, list->GetCheckBoxStateById(id));
} catch (...) {
}

// The result is a single id even if several boxes are checked; List_GetCheckBoxCheckedCount gives
// the number of them. A 0 may also stand for an exception.
ORVKC_API int32_t List_GetCheckBoxCheckedItemId(CORVList* list) try {
    return list->GetCheckBoxCheckedItemId();
} catch (...) {
    return 0;
}

// The item is addressed by pointer, not by id or index, so it must be a live item, such as one
// returned by List_GetItemById. The two states are different enums but both arrive as int32_t:
// valueState comes first, uiState second.
ORVKC_API void List_SetCheckBoxImage(CORVList* list, CORVListItem* item, int32_t valueState, int32_t uiState, const ORVStrRecord* path) try {
    list->SetCheckBoxImage(item, Enum<ORV::VALUESTATE>(valueState), Enum<ORV::UISTATE>(uiState), InText(path));
} catch (...) {
}

ORVKC_API void List_GetAllItemsText(CORVList* list, ORVArrayRecord* texts) try {
    OutTexts(texts, list->GetAllItemsText());
} catch (...) {
}

ORVKC_API void List_SetItemTextById(CORVList* list, int32_t id, const ORVStrRecord* text) try {
    list->SetItemTextById(id, InText(text));
} catch (...) {
}

ORVKC_API void List_GetItemTextById(CORVList* list, int32_t id, ORVOutStrRecord* out) try {
    OutText(out, list->GetItemTextById(id));
} catch (...) {
}

ORVKC_API void List_SetItemTextByIndex(CORVList* list, int32_t index, const ORVStrRecord* text) try {
    list->SetItemTextByIndex(index, InText(text));
} catch (...) {
}

ORVKC_API void List_GetItemTextByIndex(CORVList* list, int32_t index, ORVOutStrRecord* out) try {
    OutText(out, list->GetItemTextByIndex(index));
} catch (...) {
}

ORVKC_API void List_SetItemDataByIndex(CORVList* list, int32_t index, const ORVStrRecord* data) try {
    list->SetItemDataByIndex(index, InText(data));
} catch (...) {
}

ORVKC_API void List_GetItemDataByIndex(CORVList* list, int32_t index, ORVOutStrRecord* out) try {
    OutText(out, list->GetItemDataByIndex(index));
} catch (...) {
}

ORVKC_API void List_SetItemDataById(CORVList* list, int32_t id, const ORVStrRecord* data) try {
    list->SetItemDataById(id, InText(data));
} catch (...) {
}

ORVKC_API void List_GetItemDataById(CORVList* list, int32_t id, ORVOutStrRecord* out) try {
    OutText(out, list->GetItemDataById(id));
} catch (...) {
}

ORVKC_API void List_SetItemIconByIndex(CORVList* list, int32_t index, const ORVStrRecord* path) try {
    list->SetItemIconByIndex(index, InText(path));
} catch (...) {
}

ORVKC_API void List_SetItemIconById(CORVList* list, int32_t id, const ORVStrRecord* path) try {
    list->SetItemIconById(id, InText(path));
} catch (...) {
}

ORVKC_API void List_SetIconVisible(CORVList* list, int32_t visible) try {
    list->SetIconVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t List_IsIconVisible(CORVList* list) try {
    return OutBool(list->IsIconVisible());
} catch (...) {
    return 0;
}

// These are real sizes and pass through unchanged, unlike the two flags of Label_SetAutoResize.
// Reading them back takes two calls, List_GetItemIconWidth and List_GetItemIconHeight, and either
// can fall back to 0 on its own.
ORVKC_API void List_SetItemIconSize(CORVList* list, int32_t width, int32_t height) try {
    list->SetItemIconSize(width, height);
} catch (...) {
}

// The offsets are signed, and this layer forwards negative values unchanged.
ORVKC_API void List_SetItemIconOffset(CORVList* list, int32_t x, int32_t y) try {
    list->SetItemIconOffset(x, y);
} catch (...) {
}

ORVKC_API int32_t List_GetItemIconOffsetX(CORVList* list) try {
    return list->GetItemIconOffsetX();
} catch (...) {
    return 0;
}

ORVKC_API int32_t List_GetItemIconOffsetY(CORVList* list) try {
    return list->GetItemIconOffsetY();
} catch (...) {
    return 0;
}

ORVKC_API int32_t List_GetItemIconWidth(CORVList* list) try {
    return list->GetItemIconWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t List_GetItemIconHeight(CORVList* list) try {
    return list->GetItemIconHeight();
} catch (...) {
    return 0;
}

ORVKC_API void List_SetTextHorValue(CORVList* list, int32_t value) try {
    list->SetTextHorValue(value);
} catch (...) {
}

ORVKC_API int32_t List_GetTextHorValue(CORVList* list) try {
    return list->GetTextHorValue();
} catch (...) {
    return 0;
}

ORVKC_API void List_SetItemInnerGap(CORVList* list, int32_t gap) try {
    list->SetItemInnerGap(gap);
} catch (...) {
}

ORVKC_API int32_t List_GetItemInnerGap(CORVList* list) try {
    return list->GetItemInnerGap();
} catch (...) {
    return 0;
}

ORVKC_API void List_SetMultiSelect(CORVList* list, int32_t multi) try {
    list->SetMultiSelect(InBool(multi));
} catch (...) {
}

ORVKC_API int32_t List_IsMultiSelect(CORVList* list) try {
    return OutBool(list->IsMultiSelect());
} catch (...) {
    return 0;
}

// The list's own background color is text here, as is its font color, whereas List_SetItemBgColor
// takes an ORVColor. The two forms are not interchangeable in a caller.
ORVKC_API void List_SetBackColor(CORVList* list, const ORVStrRecord* color) try {
    list->SetBackColor(InText(color));
} catch (...) {
}

ORVKC_API void List_GetBackColor(CORVList* list, ORVOutStrRecord* out) try {
    OutText(out, list->GetBackColor());
} catch (...) {
}

ORVKC_API void List_SetBackImage(CORVList* list, const ORVStrRecord* path) try {
    list->SetBackImage(InText(path));
} catch (...) {
}

ORVKC_API void List_GetBackImage(CORVList* list, ORVOutStrRecord* out) try {
    OutText(out, list->GetBackImage());
} catch (...) {
}

ORVKC_API void List_SetFontSize(CORVList* list, int32_t size) try {
    list->SetFontSize(size);
} catch (...) {
}

ORVKC_API int32_t List_GetFontSize(CORVList* list) try {
    return list->GetFontSize();
} catch (...) {
    return 0;
}

ORVKC_API void List_SetFontColor(CORVList* list, const ORVStrRecord* color) try {
    list->SetFontColor(InText(color));
} catch (...) {
}

ORVKC_API void List_GetFontColor(CORVList* list, ORVOutStrRecord* out) try {
    OutText(out, list->GetFontColor());
} catch (...) {
}

// The color is set for one UISTATE per call, so giving several states the same color takes one
// call for each of them.
ORVKC_API void List_SetItemBgColor(CORVList* list, int32_t state, ORVColor color) try {
    list->SetItemBgColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API void List_SetItemBgImage(CORVList* list, int32_t state, const ORVStrRecord* path) try {
    list->SetItemBgImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void List_SetItemHeight(CORVList* list, int32_t height) try {
    list->SetItemHeight(height);
} catch (...) {
}

ORVKC_API int32_t List_GetItemHeight(CORVList* list) try {
    return list->GetItemHeight();
} catch (...) {
    return 0;
}

// This flag concerns the list's background; List_SetItemBgDrawColorMode is the separate one for
// the items, and setting one here does not call the other.
ORVKC_API void List_SetBgDrawColorMode(CORVList* list, int32_t drawColor) try {
    list->SetBgDrawColorMode(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t List_IsBgDrawColorMode(CORVList* list) try {
    return OutBool(list->IsBgDrawColorMode());
} catch (...) {
    return 0;
}

ORVKC_API void List_SetItemBgDrawColorMode(CORVList* list, int32_t drawColor) try {
    list->SetItemBgDrawColorMode(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t List_IsItemBgDrawColorMode(CORVList* list) try {
    return OutBool(list->IsItemBgDrawColorMode());
} catch (...) {
    return 0;
}

ORVKC_API void List_SetCancelSelect(CORVList* list, int32_t cancel) try {
    list->SetCancelSelect(InBool(cancel));
} catch (...) {
}

}  // extern "C"
