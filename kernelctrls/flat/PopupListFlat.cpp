// The flat functions of the popup list (CORVPopupList), declared in include/OrvelleKernelCtrls.h,
// written from the method list in lists/PopupList.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "lists/PopupList.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Gives C callers control over a CORVPopupList: its look, its item mode, its texts and the heights
// it reports. The pointer from PopupList_New goes into the other calls until PopupList_Delete
// takes it. Flags, enums, colours and texts arrive as C types and become C++ values before the
// list is touched, so a throwing conversion leaves the list as it was. Functions without a result
// give no sign that an exception was swallowed.
ORVKC_API CORVPopupList* PopupList_New(ORVEngineHandle* handle) try {
    return NewControl<CORVPopupList>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void PopupList_Delete(void* list) try {
    DeleteControl<CORVPopupList>(list);
} catch (...) {
}

// The flag here asks for colour drawing, while PopupList_IsBGDrawImgMode reports image drawing. Do
// not feed the result of one straight into the other.
ORVKC_API void PopupList_SetBGDrawColorMode(CORVPopupList* list, int32_t drawColor) try {
    list->SetBGDrawColorMode(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t PopupList_IsBGDrawImgMode(CORVPopupList* list) try {
    return OutBool(list->IsBGDrawImgMode());
} catch (...) {
    return 0;
}

ORVKC_API void PopupList_SetBGImgAttr(CORVPopupList* list, const ORVStrRecord* picture) try {
    list->SetBGImgAttr(InText(picture));
} catch (...) {
}

ORVKC_API void PopupList_SetBackGroundColor(CORVPopupList* list, ORVColor color) try {
    list->SetBackGroundColor(InColor(color));
} catch (...) {
}

ORVKC_API void PopupList_SetItemDrawColor(CORVPopupList* list, int32_t drawColor) try {
    list->SetItemDrawColor(InBool(drawColor));
} catch (...) {
}

// The state crosses the C boundary as int32_t and becomes an ORV::UISTATE here. This function adds
// no range test of its own.
ORVKC_API void PopupList_SetItemColor(CORVPopupList* list, int32_t state, ORVColor color) try {
    list->SetItemColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API void PopupList_SetTextColor(CORVPopupList* list, ORVColor color) try {
    list->SetTextColor(InColor(color));
} catch (...) {
}

ORVKC_API void PopupList_SetTextSize(CORVPopupList* list, int32_t size) try {
    list->SetTextSize(size);
} catch (...) {
}

// One call carries one axis flag and one alignment, so setting both axes takes two calls.
ORVKC_API void PopupList_SetTextAlignType(CORVPopupList* list, int32_t horizontal, int32_t align) try {
    list->SetTextAlignType(InBool(horizontal), Enum<ORV::ALIGNTYPE>(align));
} catch (...) {
}

ORVKC_API void PopupList_SetTextOffsetValue(CORVPopupList* list, int32_t horizontal, int32_t offset) try {
    list->SetTextOffsetValue(InBool(horizontal), offset);
} catch (...) {
}

// Height comes before width, the reverse of Radiobox_SetIconSize. Both are int32_t, so a swap
// compiles: for an item 40 wide and 20 high, pass 20, then 40.
ORVKC_API void PopupList_SetImageItemSize(CORVPopupList* list, int32_t height, int32_t width) try {
    list->SetImageItemSize(height, width);
} catch (...) {
}

ORVKC_API void PopupList_SetItemHeight(CORVPopupList* list, int32_t height) try {
    list->SetItemHeight(height);
} catch (...) {
}

// The result is uint64_t, unlike the int32_t of PopupList_GetItemGap, so bindings in other
// languages must declare it with 64 bits.
ORVKC_API uint64_t PopupList_GetPreferenceHeight(CORVPopupList* list) try {
    return list->GetPreferenceHeight();
} catch (...) {
    return 0;
}

ORVKC_API uint64_t PopupList_GetPreferenceNoScrollHeight(CORVPopupList* list) try {
    return list->GetPreferenceNoScrollHeight();
} catch (...) {
    return 0;
}

ORVKC_API void PopupList_SetNoScrollMaxCount(CORVPopupList* list, int32_t count) try {
    list->SetNoScrollMaxCount(count);
} catch (...) {
}

ORVKC_API void PopupList_RemoveAllItems(CORVPopupList* list) try {
    list->RemoveAllItems();
} catch (...) {
}

// This function, PopupList_SetTextItem and PopupList_SetImageItem take no argument beyond the
// list: the mode is chosen by which one is called, and no function here reads it back.
ORVKC_API void PopupList_SetColorItem(CORVPopupList* list) try {
    list->SetColorItem();
} catch (...) {
}

ORVKC_API void PopupList_SetTextItem(CORVPopupList* list) try {
    list->SetTextItem();
} catch (...) {
}

ORVKC_API void PopupList_SetImageItem(CORVPopupList* list) try {
    list->SetImageItem();
} catch (...) {
}

ORVKC_API void PopupList_SetItemGap(CORVPopupList* list, int32_t gap) try {
    list->SetItemGap(gap);
} catch (...) {
}

ORVKC_API int32_t PopupList_GetItemGap(CORVPopupList* list) try {
    return list->GetItemGap();
} catch (...) {
    return 0;
}

// InTexts converts the whole array before UpdateItems is entered. If it throws, the method never
// runs, so the list is not left with half of the new items.
ORVKC_API void PopupList_UpdateItems(CORVPopupList* list, const ORVArrayRecord* items) try {
    list->UpdateItems(InTexts(items));
} catch (...) {
}

ORVKC_API void PopupList_SetPopupListName(CORVPopupList* list, const ORVStrRecord* name) try {
    list->SetPopupListName(InText(name));
} catch (...) {
}

ORVKC_API void PopupList_SetPopupListID(CORVPopupList* list, int32_t id) try {
    list->SetPopupListID(id);
} catch (...) {
}

// The result is an engine handle and not a CORVScrollBar*, so it does not fit the first parameter
// of the ScrollBar functions.
ORVKC_API ORVEngineHandle* PopupList_GetVerScrollBar(CORVPopupList* list) try {
    return OutHandle(list->GetVerScrollBar());
} catch (...) {
    return nullptr;
}

}  // extern "C"
