// The flat functions of the custom list view (CORVCustomListView), declared in include/OrvelleKernelCtrls.h,
// written from the method list in lists/CustomListView.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "lists/CustomListView.h"
#include "flat/FlatBodies.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVCustomListView* CustomListView_New(ORVEngineHandle* handle) try {
    return NewControl<CORVCustomListView>(handle);
} catch (...) {
    return nullptr;
}

// The list view is named only by the template argument, since the parameter is untyped. The
// pointer must be one that was made as a CORVCustomListView.
ORVKC_API void CustomListView_Delete(void* view) try {
    DeleteControl<CORVCustomListView>(view);
} catch (...) {
}

// The method's result goes through OutHandle, so the caller gets an engine handle and not a C++
// object of this library. An exception in the lookup or in the conversion gives nullptr.
ORVKC_API ORVEngineHandle* CustomListView_GetItemByIndex(CORVCustomListView* view, int32_t index) try {
    return OutHandle(view->GetItemByIndex(index));
} catch (...) {
    return nullptr;
}

ORVKC_API ORVEngineHandle* CustomListView_GetItemById(CORVCustomListView* view, int32_t id) try {
    return OutHandle(view->GetItemById(id));
} catch (...) {
    return nullptr;
}

// A failure returns 0, not -1. A caller can't tell it from an index of 0 by this result alone.
ORVKC_API int32_t CustomListView_GetSelectedItemIndex(CORVCustomListView* view) try {
    return view->GetSelectedItemIndex();
} catch (...) {
    return 0;
}

ORVKC_API int32_t CustomListView_GetSelectedItemId(CORVCustomListView* view) try {
    return view->GetSelectedItemId();
} catch (...) {
    return 0;
}

// This returns the area as an engine handle, the form that CustomListView_SelectItem and the item
// size functions take. CustomListView_GetSelectedItem returns a CORVCusListItem pointer instead,
// and the two must not be exchanged.
ORVKC_API ORVEngineHandle* CustomListView_GetSelectedItemArea(CORVCustomListView* view) try {
    return OutHandle(view->GetSelectedItemArea());
} catch (...) {
    return nullptr;
}

ORVKC_API CORVCusListItem* CustomListView_GetSelectedItem(CORVCustomListView* view) try {
    // The pointer is returned without a converter, since CORVCusListItem is a type this interface
    // exposes directly.
    return view->GetSelectedItem();
} catch (...) {
    return nullptr;
}

// OutPointers fills the array with raw pointers, while CustomListView_GetAllBindCtrls uses
// OutHandles. The array record has the same type in both, so the caller must know which function
// filled it before using an element.
ORVKC_API void CustomListView_GetAllItem(CORVCustomListView* view, ORVArrayRecord* items) try {
    OutPointers(items, view->GetAllItem());
} catch (...) {
}

ORVKC_API ORVEngineHandle* CustomListView_GetBindCtrlByIndex(CORVCustomListView* view, int32_t index) try {
    return OutHandle(view->GetBindCtrlByIndex(index));
} catch (...) {
    return nullptr;
}

ORVKC_API void CustomListView_RemoveItemByIndex(CORVCustomListView* view, int32_t index) try {
    view->RemoveItemByIndex(index);
} catch (...) {
}

ORVKC_API void CustomListView_RemoveAll(CORVCustomListView* view) try {
    view->RemoveAll();
} catch (...) {
}

ORVKC_API void CustomListView_RemoveSelectItem(CORVCustomListView* view) try {
    view->RemoveSelectItem();
} catch (...) {
}

// The area is still a bare engine handle here. Turning it into something the list view can use is
// left to the handwritten body, so a change to how areas are resolved belongs there and not in
// this wrapper.
ORVKC_API void CustomListView_SelectItem(CORVCustomListView* view, ORVEngineHandle* area) try {
    FlatSelectItem(view, area);
} catch (...) {
}

ORVKC_API void CustomListView_GetAllBindCtrls(CORVCustomListView* view, ORVArrayRecord* controls) try {
    OutHandles(controls, view->GetAllBindCtrls());
} catch (...) {
}

ORVKC_API void CustomListView_SetSelectItemByIndex(CORVCustomListView* view, int32_t index) try {
    view->SetSelectItemByIndex(index);
} catch (...) {
}

ORVKC_API void CustomListView_SetSelectItemById(CORVCustomListView* view, int32_t id) try {
    view->SetSelectItemById(id);
} catch (...) {
}

ORVKC_API void CustomListView_SetGroupTempHeight(CORVCustomListView* view, int32_t height) try {
    view->SetGroupTempHeight(height);
} catch (...) {
}

ORVKC_API void CustomListView_SetGroupTempWidth(CORVCustomListView* view, int32_t width) try {
    view->SetGroupTempWidth(width);
} catch (...) {
}

ORVKC_API void CustomListView_SetItemTempHeight(CORVCustomListView* view, int32_t height) try {
    view->SetItemTempHeight(height);
} catch (...) {
}

ORVKC_API void CustomListView_SetItemTempWidth(CORVCustomListView* view, int32_t width) try {
    view->SetItemTempWidth(width);
} catch (...) {
}

// The area comes before the width. Unlike CustomListView_SetItemTempWidth, which takes no area,
// this call is aimed at one particular area.
ORVKC_API void CustomListView_SetItemWidth(CORVCustomListView* view, ORVEngineHandle* area, int32_t width) try {
    FlatSetItemWidth(view, area, width);
} catch (...) {
}

ORVKC_API void CustomListView_SetItemHeight(CORVCustomListView* view, ORVEngineHandle* area, int32_t height) try {
    FlatSetItemHeight(view, area, height);
} catch (...) {
}

ORVKC_API void CustomListView_SetGroupTemp(CORVCustomListView* view, const ORVStrRecord* name) try {
    view->SetGroupTemp(InText(name));
} catch (...) {
}

ORVKC_API void CustomListView_SetItemTemp(CORVCustomListView* view, const ORVStrRecord* name) try {
    view->SetItemTemp(InText(name));
} catch (...) {
}

ORVKC_API void CustomListView_SetDrawGridLine(CORVCustomListView* view, int32_t draw) try {
    view->SetDrawGridLine(InBool(draw));
} catch (...) {
}

// The flag and the colour travel together, so a caller must supply a colour even when it passes 0
// to turn the line off.
ORVKC_API void CustomListView_SetDrawGridHorLineAndColor(CORVCustomListView* view, int32_t draw, ORVColor color) try {
    view->SetDrawGridHorLineAndColor(InBool(draw), InColor(color));
} catch (...) {
}

ORVKC_API void CustomListView_SetDrawGridVerLineAndColor(CORVCustomListView* view, int32_t draw, ORVColor color) try {
    view->SetDrawGridVerLineAndColor(InBool(draw), InColor(color));
} catch (...) {
}

// The widths are converted as one array of integers before the method runs, so a failed conversion
// doesn't set some of the columns and leave the rest.
ORVKC_API void CustomListView_SetGridWidthArray(CORVCustomListView* view, const ORVArrayRecord* widths) try {
    view->SetGridWidthArray(InInts(widths));
} catch (...) {
}

ORVKC_API ORVEngineHandle* CustomListView_InsertGroup(CORVCustomListView* view, int32_t index, const ORVStrRecord* name, int32_t resize) try {
    return OutHandle(view->InsertGroup(index, InText(name), InBool(resize)));
} catch (...) {
    return nullptr;
}

// The group is an engine handle, and the name and flag are passed on unconverted, unlike in
// CustomListView_InsertGroup. The handwritten body does the conversions and already returns a
// handle, so wrapping its result in OutHandle again would be wrong.
ORVKC_API ORVEngineHandle* CustomListView_InsertGroupItem(CORVCustomListView* view, ORVEngineHandle* group, int32_t index, const ORVStrRecord* name, int32_t resize) try {
    return FlatInsertGroupItem(view, group, index, name, resize);
} catch (...) {
    return nullptr;
}

ORVKC_API ORVEngineHandle* CustomListView_InsertItem(CORVCustomListView* view, int32_t index, const ORVStrRecord* name, int32_t resize) try {
    return OutHandle(view->InsertItem(index, InText(name), InBool(resize)));
} catch (...) {
    return nullptr;
}

ORVKC_API int32_t CustomListView_GetItemCount(CORVCustomListView* view) try {
    return view->GetItemCount();
} catch (...) {
    return 0;
}

// This differs from CustomListView_InsertItem only in having no index; the returned handle is
// likewise the way to reach the new item.
ORVKC_API ORVEngineHandle* CustomListView_AppendItem(CORVCustomListView* view, const ORVStrRecord* name, int32_t resize) try {
    return OutHandle(view->AppendItem(InText(name), InBool(resize)));
} catch (...) {
    return nullptr;
}

}  // extern "C"
