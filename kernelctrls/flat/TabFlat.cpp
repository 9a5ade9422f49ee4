// The flat functions of the tab control (CORVTab), declared in include/OrvelleKernelCtrls.h,
// written from the method list in containers/Tab.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "containers/Tab.h"
#include "flat/FlatBodies.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Lets callers of plain C functions build, fill, style and query a tab control: Tab_New hands out
// the pointer, the later calls take it as their first argument, and Tab_Delete ends its life.
// Items come from Tab_AppendItem or Tab_InsertItem and are then addressed by index, id, name or
// area, depending on the function. The functions keep no variables between calls, so what one call
// leaves for the next lives in the control. The try block wraps the whole body, so a failing
// argument conversion is caught just like a failing method. The tab pointer is used unchecked and
// must point to a live control.
ORVKC_API CORVTab* Tab_New(ORVEngineHandle* handle) try {
    return NewControl<CORVTab>(handle);
} catch (...) {
    return nullptr;
}

// The parameter is void*, so the compiler accepts a pointer to another kind of control. The type
// comes solely from the template argument, which means the caller must pass a pointer that Tab_New
// returned.
ORVKC_API void Tab_Delete(void* tab) try {
    DeleteControl<CORVTab>(tab);
} catch (...) {
}

ORVKC_API CORVTabItem* Tab_AppendItem(CORVTab* tab, const ORVStrRecord* name, const ORVStrRecord* text, int32_t id, const ORVStrRecord* icon) try {
    // The three texts are converted before AppendItem is entered. If one conversion throws, the
    // method never runs and the caller gets nullptr with the tab unchanged.
    return tab->AppendItem(InText(name), InText(text), id, InText(icon));
} catch (...) {
    return nullptr;
}

ORVKC_API void Tab_GetItemArray(CORVTab* tab, ORVArrayRecord* items) try {
    // GetItemArray runs before OutPointers is entered, so when it throws, the record keeps what
    // the caller had put there. Fill the record with a known value first if that case must be told
    // apart.
    OutPointers(items, tab->GetItemArray());
} catch (...) {
}

ORVKC_API int32_t Tab_GetItemCount(CORVTab* tab) try {
    return tab->GetItemCount();
} catch (...) {
    return 0;
}

// Returns nothing, so a failed lookup by exception shows only in the record: OutText is not
// reached and data stays as it was. The same holds for Tab_GetItemDataByIndex and
// Tab_GetItemTextByIndex.
ORVKC_API void Tab_GetItemDataById(CORVTab* tab, int32_t id, ORVOutStrRecord* data) try {
    OutText(data, tab->GetItemDataById(id));
} catch (...) {
}

ORVKC_API void Tab_GetItemDataByIndex(CORVTab* tab, int32_t index, ORVOutStrRecord* data) try {
    OutText(data, tab->GetItemDataByIndex(index));
} catch (...) {
}

ORVKC_API int32_t Tab_GetItemIndex(CORVTab* tab, const ORVEngineHandle* area) try {
    // The cast fixes the result at 32 signed bits whatever integer type the method returns. A
    // 64-bit value with all bits set, for example, arrives as -1. An exception gives 0 instead,
    // which a caller can't tell from index 0.
    return static_cast<int32_t>(tab->GetItemIndex(InArea(area)));
} catch (...) {
    return 0;
}

ORVKC_API int32_t Tab_GetItemIndexByName(CORVTab* tab, const ORVStrRecord* name) try {
    return tab->GetItemIndexByName(InText(name));
} catch (...) {
    return 0;
}

ORVKC_API void Tab_GetItemTextByIndex(CORVTab* tab, int32_t index, ORVOutStrRecord* text) try {
    OutText(text, tab->GetItemTextByIndex(index));
} catch (...) {
}

ORVKC_API int32_t Tab_GetItemsTotalWidth(CORVTab* tab) try {
    return tab->GetItemsTotalWidth();
} catch (...) {
    return 0;
}

ORVKC_API ORVEngineHandle* Tab_GetSelectedArea(CORVTab* tab) try {
    return OutHandle(tab->GetSelectedArea());
} catch (...) {
    return nullptr;
}

ORVKC_API int32_t Tab_GetSelectedItemID(CORVTab* tab) try {
    return tab->GetSelectedItemID();
} catch (...) {
    return 0;
}

// Unlike Tab_GetItemIndex, this index is unsigned and 64 bits wide, and no cast narrows it. A
// caller that stores it in 32 signed bits to compare the two has to do the narrowing itself. Here
// too, 0 is both a possible index and the result after an exception.
ORVKC_API uint64_t Tab_GetSelectedItemIndex(CORVTab* tab) try {
    return tab->GetSelectedItemIndex();
} catch (...) {
    return 0;
}

// In spite of the Get in its name, this hands nothing back: a result of the method, if it has one,
// is dropped. A caller that needs to know whether the rename took effect must look the item up
// again, for instance with Tab_GetItemIndexByName.
ORVKC_API void Tab_GetUpdateItemNameByName(CORVTab* tab, const ORVStrRecord* name, const ORVStrRecord* newName) try {
    tab->GetUpdateItemNameByName(InText(name), InText(newName));
} catch (...) {
}

// id comes before index and both are int32_t, so swapped arguments still compile. Passing 7, 2
// asks for id 7 at index 2; passing 2, 7 asks for id 2 at index 7.
ORVKC_API CORVTabItem* Tab_InsertItem(CORVTab* tab, const ORVStrRecord* name, const ORVStrRecord* text, int32_t id, int32_t index, const ORVStrRecord* dataAndIcon) try {
    return tab->InsertItem(InText(name), InText(text), id, index, InText(dataAndIcon));
} catch (...) {
    return nullptr;
}

ORVKC_API int32_t Tab_IsBgDrawColor(CORVTab* tab) try {
    return OutBool(tab->IsBgDrawColor());
} catch (...) {
    return 0;
}

ORVKC_API void Tab_RemoveAll(CORVTab* tab) try {
    tab->RemoveAll();
} catch (...) {
}

ORVKC_API void Tab_RemoveByIndex(CORVTab* tab, int32_t index) try {
    tab->RemoveByIndex(index);
} catch (...) {
}

ORVKC_API void Tab_RemoveItemById(CORVTab* tab, int32_t id) try {
    tab->RemoveItemById(id);
} catch (...) {
}

ORVKC_API void Tab_ReSize(CORVTab* tab) try {
    tab->ReSize();
} catch (...) {
}

ORVKC_API void Tab_SetBgColor(CORVTab* tab, ORVColor color) try {
    tab->SetBgColor(InColor(color));
} catch (...) {
}

ORVKC_API void Tab_SetBgDrawColor(CORVTab* tab, int32_t drawColor) try {
    tab->SetBgDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API void Tab_SetBgImage(CORVTab* tab, const ORVStrRecord* path) try {
    tab->SetBgImage(InText(path));
} catch (...) {
}

ORVKC_API void Tab_SetFontColorByState(CORVTab* tab, int32_t state, ORVColor color) try {
    // The state arrives as a plain number because the C interface has no UISTATE. This function
    // makes no range check of its own before handing the converted value on.
    tab->SetFontColorByState(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API void Tab_SetFontFamilyByState(CORVTab* tab, int32_t state, const ORVStrRecord* family) try {
    tab->SetFontFamilyByState(Enum<ORV::UISTATE>(state), InText(family));
} catch (...) {
}

ORVKC_API void Tab_SetFontSizeByState(CORVTab* tab, int32_t state, int32_t size) try {
    tab->SetFontSizeByState(Enum<ORV::UISTATE>(state), size);
} catch (...) {
}

// The order here is path, state, index, as in Tab_SetItemIconByIndexAndState, although the name
// puts the index first. Tab_SetItemTextByStateAndIndex takes index, state, text instead. Since
// state and index are both int32_t, the compiler won't notice a mix-up.
ORVKC_API void Tab_SetItemBgByIndexAndState(CORVTab* tab, const ORVStrRecord* path, int32_t state, int32_t index) try {
    tab->SetItemBgByIndexAndState(InText(path), Enum<ORV::UISTATE>(state), index);
} catch (...) {
}

ORVKC_API void Tab_SetItemDataById(CORVTab* tab, int32_t id, const ORVStrRecord* data) try {
    tab->SetItemDataById(id, InText(data));
} catch (...) {
}

ORVKC_API void Tab_SetItemDataByIndex(CORVTab* tab, int32_t index, const ORVStrRecord* data) try {
    tab->SetItemDataByIndex(index, InText(data));
} catch (...) {
}

ORVKC_API void Tab_SetItemIconByIndexAndState(CORVTab* tab, const ORVStrRecord* path, int32_t state, int32_t index) try {
    tab->SetItemIconByIndexAndState(InText(path), Enum<ORV::UISTATE>(state), index);
} catch (...) {
}

ORVKC_API void Tab_SetItemIconVisible(CORVTab* tab, int32_t visible) try {
    tab->SetItemIconVisible(InBool(visible));
} catch (...) {
}

ORVKC_API void Tab_SetItemIconVisibleByIndex(CORVTab* tab, int32_t index, int32_t visible) try {
    tab->SetItemIconVisibleByIndex(index, InBool(visible));
} catch (...) {
}

ORVKC_API void Tab_SetItemPageVisible(CORVTab* tab, int32_t visible) try {
    tab->SetItemPageVisible(InBool(visible));
} catch (...) {
}

ORVKC_API void Tab_SetItemTextByIndex(CORVTab* tab, int32_t index, const ORVStrRecord* text) try {
    tab->SetItemTextByIndex(index, InText(text));
} catch (...) {
}

ORVKC_API void Tab_SetItemTextByStateAndIndex(CORVTab* tab, int32_t index, int32_t state, const ORVStrRecord* text) try {
    tab->SetItemTextByStateAndIndex(index, Enum<ORV::UISTATE>(state), InText(text));
} catch (...) {
}

ORVKC_API void Tab_SetItemTextHorOffset(CORVTab* tab, int32_t offset) try {
    tab->SetItemTextHorOffset(offset);
} catch (...) {
}

ORVKC_API void Tab_SetMoreBtnVisible(CORVTab* tab, int32_t visible) try {
    tab->SetMoreBtnVisible(InBool(visible));
} catch (...) {
}

ORVKC_API void Tab_SetPopupBgColor(CORVTab* tab, ORVColor color) try {
    tab->SetPopupBgColor(InColor(color));
} catch (...) {
}

ORVKC_API void Tab_SetPopupBgDrawColor(CORVTab* tab, int32_t drawColor) try {
    tab->SetPopupBgDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API void Tab_SetPopupFontColor(CORVTab* tab, ORVColor color) try {
    tab->SetPopupFontColor(InColor(color));
} catch (...) {
}

ORVKC_API void Tab_SetPopupFontHorAlign(CORVTab* tab, int32_t align) try {
    tab->SetPopupFontHorAlign(Enum<ORV::ALIGNTYPE>(align));
} catch (...) {
}

ORVKC_API void Tab_SetPopupFontHorValue(CORVTab* tab, int32_t offset) try {
    tab->SetPopupFontHorValue(offset);
} catch (...) {
}

ORVKC_API void Tab_SetPopupFontSize(CORVTab* tab, int32_t size) try {
    tab->SetPopupFontSize(size);
} catch (...) {
}

// Two things differ from Tab_SetFontColorByState: the state goes to the method as a bare number,
// without the UISTATE conversion, and the colour is a text instead of an ORVColor.
ORVKC_API void Tab_SetPopupItemColor(CORVTab* tab, int32_t state, const ORVStrRecord* color) try {
    tab->SetPopupItemColor(state, InText(color));
} catch (...) {
}

ORVKC_API void Tab_SetPopupItemDrawColor(CORVTab* tab, int32_t drawColor) try {
    tab->SetPopupItemDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API void Tab_SetScrollBgImgPath(CORVTab* tab, const ORVStrRecord* path) try {
    tab->SetScrollBgImgPath(InText(path));
} catch (...) {
}

ORVKC_API void Tab_SetScrollBgImgSrcNine(CORVTab* tab, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    tab->SetScrollBgImgSrcNine(InText(source), InText(nine));
} catch (...) {
}

// The state is passed on unconverted, as for the thumb and the up button. The path, source and
// nine texts share one type, so their order matters: exchanging two of them compiles and reaches
// the method in the wrong places.
ORVKC_API void Tab_SetScrollDownBtnImgPath(CORVTab* tab, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    tab->SetScrollDownBtnImgPath(state, InText(path), InText(source), InText(nine));
} catch (...) {
}

ORVKC_API void Tab_SetScrollDownBtnSize(CORVTab* tab, int32_t width, int32_t height) try {
    tab->SetScrollDownBtnSize(width, height);
} catch (...) {
}

ORVKC_API void Tab_SetScrollThumbImgPath(CORVTab* tab, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    tab->SetScrollThumbImgPath(state, InText(path), InText(source), InText(nine));
} catch (...) {
}

ORVKC_API void Tab_SetScrollThumbWidth(CORVTab* tab, int32_t width) try {
    tab->SetScrollThumbWidth(width);
} catch (...) {
}

ORVKC_API void Tab_SetScrollUpBtnImgPath(CORVTab* tab, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    tab->SetScrollUpBtnImgPath(state, InText(path), InText(source), InText(nine));
} catch (...) {
}

ORVKC_API void Tab_SetScrollUpBtnSize(CORVTab* tab, int32_t width, int32_t height) try {
    tab->SetScrollUpBtnSize(width, height);
} catch (...) {
}

ORVKC_API void Tab_SetSelectedArea(CORVTab* tab, const ORVEngineHandle* area) try {
    tab->SetSelectedArea(InArea(area));
} catch (...) {
}

// A 0 can mean that the method returned false or that an exception was caught; the caller sees no
// difference. Tab_SetSelectItemById reports neither, so use Tab_GetSelectedItemID afterwards to
// check it.
ORVKC_API int32_t Tab_SetSelectItem(CORVTab* tab, int32_t index) try {
    return OutBool(tab->SetSelectItem(index));
} catch (...) {
    return 0;
}

ORVKC_API void Tab_SetSelectItemById(CORVTab* tab, int32_t id) try {
    tab->SetSelectItemById(id);
} catch (...) {
}

ORVKC_API int32_t Tab_SetSelectItemByIndex(CORVTab* tab, int32_t index) try {
    // Calls a hand-written body from flat/FlatBodies.h instead of a method of the tab, and returns
    // its number without OutBool. A change to this selection path therefore belongs in that body,
    // not here.
    return FlatSetSelectItemByIndex(tab, index);
} catch (...) {
    return 0;
}

}  // extern "C"
