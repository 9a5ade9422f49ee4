// The flat functions of the combo box (CORVComboBox), declared in include/OrvelleKernelCtrls.h,
// written from the method list in lists/ComboBox.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "lists/ComboBox.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVComboBox* ComboBox_New(ORVEngineHandle* handle) try {
    // The class is named explicitly because the engine handle doesn't determine it. The pointer
    // that comes back has the type the other combo box functions expect.
    return NewControl<CORVComboBox>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void ComboBox_Delete(void* combo) try {
    DeleteControl<CORVComboBox>(combo);
} catch (...) {
}

// This and ComboBox_SetBgImgPath take the same arguments but call different methods. Don't merge
// them on the strength of the similar names; nothing here makes one an alias of the other.
ORVKC_API void ComboBox_SetBackImage(CORVComboBox* combo, int32_t state, const ORVStrRecord* path) try {
    combo->SetBackImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void ComboBox_SetBgImgPath(CORVComboBox* combo, int32_t state, const ORVStrRecord* path) try {
    combo->SetBgImgPath(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

// ComboBox_SetPopupBtnImage further down has the same signature and again goes to a method of its
// own.
ORVKC_API void ComboBox_SetPopBtnImg(CORVComboBox* combo, int32_t state, const ORVStrRecord* path) try {
    combo->SetPopBtnImg(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

// The count leaves as an unsigned 64-bit number, so a caller that declares the result as int32_t
// has the wrong signature. A 0 may be a real count or the result of an exception.
ORVKC_API uint64_t ComboBox_GetPopupCount(CORVComboBox* combo) try {
    return combo->GetPopupCount();
} catch (...) {
    return 0;
}

ORVKC_API void ComboBox_SetNoScrollMaxCount(CORVComboBox* combo, int32_t count) try {
    combo->SetNoScrollMaxCount(count);
} catch (...) {
}

ORVKC_API int32_t ComboBox_GetNoScrollMaxCount(CORVComboBox* combo) try {
    // The explicit cast narrows the method's result to the 32 bits that the setter also accepts. A
    // value from ComboBox_SetNoScrollMaxCount therefore fits on the way back.
    return static_cast<int32_t>(combo->GetNoScrollMaxCount());
} catch (...) {
    return 0;
}

// The index goes to the method unchanged, with no range test at this level. The data attached to
// an item is text, not a pointer, and goes through the same converter as captions and paths.
ORVKC_API void ComboBox_SetItemData(CORVComboBox* combo, int32_t index, const ORVStrRecord* data) try {
    combo->SetItemData(index, InText(data));
} catch (...) {
}

ORVKC_API void ComboBox_GetItemData(CORVComboBox* combo, int32_t index, ORVOutStrRecord* data) try {
    OutText(data, combo->GetItemData(index));
} catch (...) {
}

ORVKC_API void ComboBox_SetSelectedText(CORVComboBox* combo, const ORVStrRecord* text) try {
    combo->SetSelectedText(InText(text));
} catch (...) {
}

ORVKC_API void ComboBox_GetSelectedText(CORVComboBox* combo, ORVOutStrRecord* text) try {
    OutText(text, combo->GetSelectedText());
} catch (...) {
}

// Colours are passed by value throughout the combo box functions, unlike those of the check box,
// which take an address. InColor is called for both forms, so the declared parameter type decides
// which one applies.
ORVKC_API void ComboBox_SetSelectedColor(CORVComboBox* combo, ORVColor color) try {
    combo->SetSelectedColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor ComboBox_GetSelectedColor(CORVComboBox* combo) try {
    return OutColor(combo->GetSelectedColor());
} catch (...) {
    // 0 is the neutral result for a colour too, so the caller can't tell a failed call from a
    // stored colour with that value.
    return 0;
}

ORVKC_API void ComboBox_SetSelectedImage(CORVComboBox* combo, const ORVStrRecord* path) try {
    combo->SetSelectedImage(InText(path));
} catch (...) {
}

ORVKC_API void ComboBox_GetSelectedImage(CORVComboBox* combo, ORVOutStrRecord* path) try {
    OutText(path, combo->GetSelectedImage());
} catch (...) {
}

ORVKC_API void ComboBox_SetSelectItem(CORVComboBox* combo, int32_t index) try {
    combo->SetSelectItem(index);
} catch (...) {
}

// The setter takes a signed 32-bit index, but this returns an unsigned 64-bit one. If the method
// gave a signed -1, the caller would see 18446744073709551615, so a test for a negative result
// can't succeed on the unsigned value.
ORVKC_API uint64_t ComboBox_GetSelectItem(CORVComboBox* combo) try {
    return combo->GetSelectItem();
} catch (...) {
    return 0;
}

// The whole array is converted before the method is entered, so a text that fails to convert
// leaves the list without a partial insert. Only one array is passed, so this call can't attach
// data to the items as ComboBox_InsertItem does.
ORVKC_API void ComboBox_InsertItems(CORVComboBox* combo, const ORVArrayRecord* items) try {
    combo->InsertItems(InTexts(items));
} catch (...) {
}

// Text and data have the same record type and differ only by position: the text comes first. The
// order in which C++ converts the two is unspecified, but both are ready before the insert starts.
ORVKC_API void ComboBox_InsertItem(CORVComboBox* combo, int32_t index, const ORVStrRecord* text, const ORVStrRecord* data) try {
    combo->InsertItem(index, InText(text), InText(data));
} catch (...) {
}

// The second value is a colour instead of a text, and the data record stays last as in the other
// insert functions.
ORVKC_API void ComboBox_InsertColorItem(CORVComboBox* combo, int32_t index, ORVColor color, const ORVStrRecord* data) try {
    combo->InsertColorItem(index, InColor(color), InText(data));
} catch (...) {
}

ORVKC_API void ComboBox_InsertImageItem(CORVComboBox* combo, int32_t index, const ORVStrRecord* image, const ORVStrRecord* data) try {
    combo->InsertImageItem(index, InText(image), InText(data));
} catch (...) {
}

// There is no index parameter here; the place of the new item is left to the method.
ORVKC_API void ComboBox_AppendItem(CORVComboBox* combo, const ORVStrRecord* text, const ORVStrRecord* data) try {
    combo->AppendItem(InText(text), InText(data));
} catch (...) {
}

ORVKC_API void ComboBox_RemoveAllItems(CORVComboBox* combo) try {
    combo->RemoveAllItems();
} catch (...) {
}

ORVKC_API void ComboBox_RemoveSelectedItems(CORVComboBox* combo) try {
    combo->RemoveSelectedItems();
} catch (...) {
}

ORVKC_API void ComboBox_SetPopListName(CORVComboBox* combo, const ORVStrRecord* name) try {
    combo->SetPopListName(InText(name));
} catch (...) {
}

// The general, edit and popup font colours go to three separate methods. Whether one call affects
// what another has set is decided in the control, so keep the caller's order of calls when
// changing this group.
ORVKC_API void ComboBox_SetFontColor(CORVComboBox* combo, ORVColor color) try {
    combo->SetFontColor(InColor(color));
} catch (...) {
}

ORVKC_API void ComboBox_SetEditFontColor(CORVComboBox* combo, ORVColor color) try {
    combo->SetEditFontColor(InColor(color));
} catch (...) {
}

ORVKC_API void ComboBox_SetPopupFontColor(CORVComboBox* combo, ORVColor color) try {
    combo->SetPopupFontColor(InColor(color));
} catch (...) {
}

ORVKC_API void ComboBox_SetFontSize(CORVComboBox* combo, int32_t size) try {
    combo->SetFontSize(size);
} catch (...) {
}

ORVKC_API void ComboBox_SetEditFontSize(CORVComboBox* combo, int32_t size) try {
    combo->SetEditFontSize(size);
} catch (...) {
}

ORVKC_API void ComboBox_SetFontHorAlign(CORVComboBox* combo, int32_t align) try {
    combo->SetFontHorAlign(Enum<ORV::ALIGNTYPE>(align));
} catch (...) {
}

ORVKC_API void ComboBox_SetImageItemHorValue(CORVComboBox* combo, int32_t value) try {
    combo->SetImageItemHorValue(value);
} catch (...) {
}

// Height comes before width here and in ComboBox_SetShowImageSize and ComboBox_SetPopupSize. A
// call with 20 and 30 passes height 20 and width 30.
ORVKC_API void ComboBox_SetImageItemSize(CORVComboBox* combo, int32_t height, int32_t width) try {
    combo->SetImageItemSize(height, width);
} catch (...) {
}

ORVKC_API void ComboBox_SetShowImageSize(CORVComboBox* combo, int32_t height, int32_t width) try {
    combo->SetShowImageSize(height, width);
} catch (...) {
}

ORVKC_API void ComboBox_SetBtnWidth(CORVComboBox* combo, int32_t width) try {
    combo->SetBtnWidth(width);
} catch (...) {
}

ORVKC_API void ComboBox_SetPopupBgDrawColor(CORVComboBox* combo, int32_t drawColor) try {
    combo->SetPopupBgDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API void ComboBox_SetPopupFontSize(CORVComboBox* combo, int32_t size) try {
    combo->SetPopupFontSize(size);
} catch (...) {
}

ORVKC_API void ComboBox_SetPopupFontHorAlign(CORVComboBox* combo, int32_t align) try {
    combo->SetPopupFontHorAlign(Enum<ORV::ALIGNTYPE>(align));
} catch (...) {
}

ORVKC_API void ComboBox_SetPopupFontHorValue(CORVComboBox* combo, int32_t value) try {
    combo->SetPopupFontHorValue(value);
} catch (...) {
}

ORVKC_API void ComboBox_SetItemDrawColor(CORVComboBox* combo, int32_t drawColor) try {
    combo->SetItemDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API void ComboBox_SetItemColor(CORVComboBox* combo, int32_t state, ORVColor color) try {
    combo->SetItemColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API void ComboBox_SetPopupBgColor(CORVComboBox* combo, ORVColor color) try {
    combo->SetPopupBgColor(InColor(color));
} catch (...) {
}

ORVKC_API void ComboBox_SetPopupBgImg(CORVComboBox* combo, const ORVStrRecord* picture) try {
    combo->SetPopupBgImg(InText(picture));
} catch (...) {
}

ORVKC_API void ComboBox_SetScrollBgImgPath(CORVComboBox* combo, const ORVStrRecord* path) try {
    combo->SetScrollBgImgPath(InText(path));
} catch (...) {
}

// Both strings are handed on as text and are not parsed at this level. The source comes before the
// nine, the same order that the thumb and button functions below use after their path.
ORVKC_API void ComboBox_SetScrollBgImgSrcNine(CORVComboBox* combo, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    combo->SetScrollBgImgSrcNine(InText(source), InText(nine));
} catch (...) {
}

// Three records of one type follow the state, so only their order tells them apart: path, source,
// nine. All three must convert before the method is called, so a failure in the last one doesn't
// apply the first.
ORVKC_API void ComboBox_SetScrollThumbImgPath(CORVComboBox* combo, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    combo->SetScrollThumbImgPath(Enum<ORV::UISTATE>(state), InText(path), InText(source), InText(nine));
} catch (...) {
}

ORVKC_API void ComboBox_SetScrollUpBtnImgPath(CORVComboBox* combo, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    combo->SetScrollUpBtnImgPath(Enum<ORV::UISTATE>(state), InText(path), InText(source), InText(nine));
} catch (...) {
}

ORVKC_API void ComboBox_SetScrollDownBtnImgPath(CORVComboBox* combo, int32_t state, const ORVStrRecord* path, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    combo->SetScrollDownBtnImgPath(Enum<ORV::UISTATE>(state), InText(path), InText(source), InText(nine));
} catch (...) {
}

// Width comes first for the scroll parts, the reverse of ComboBox_SetPopupSize. Check the order
// for each function, since both arguments are int32_t and a swap compiles.
ORVKC_API void ComboBox_SetScrollDownBtnSize(CORVComboBox* combo, int32_t width, int32_t height) try {
    combo->SetScrollDownBtnSize(width, height);
} catch (...) {
}

ORVKC_API void ComboBox_SetScrollUpBtnSize(CORVComboBox* combo, int32_t width, int32_t height) try {
    combo->SetScrollUpBtnSize(width, height);
} catch (...) {
}

ORVKC_API void ComboBox_SetScrollThumbSize(CORVComboBox* combo, int32_t width, int32_t height) try {
    combo->SetScrollThumbSize(width, height);
} catch (...) {
}

// Despite their names these are flags, not sizes: both pass through InBool. A measure in pixels
// belongs in ComboBox_SetPopupSize.
ORVKC_API void ComboBox_SetPopupAutoSize(CORVComboBox* combo, int32_t width, int32_t height) try {
    combo->SetPopupAutoSize(InBool(width), InBool(height));
} catch (...) {
}

// Height comes first, while the flags of ComboBox_SetPopupAutoSize just above start with the
// width.
ORVKC_API void ComboBox_SetPopupSize(CORVComboBox* combo, int32_t height, int32_t width) try {
    combo->SetPopupSize(height, width);
} catch (...) {
}

ORVKC_API void ComboBox_SetPopupBtnImage(CORVComboBox* combo, int32_t state, const ORVStrRecord* path) try {
    combo->SetPopupBtnImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void ComboBox_SetItemHeight(CORVComboBox* combo, int32_t height) try {
    combo->SetItemHeight(height);
} catch (...) {
}

ORVKC_API void ComboBox_SetUseEditMode(CORVComboBox* combo, int32_t on) try {
    combo->SetUseEditMode(InBool(on));
} catch (...) {
}

// With C linkage the linker matches the plain name, so this spelling is part of the interface.
// Respelling it would break callers that were built against it.
ORVKC_API void ComboBox_SetPopuListVisible(CORVComboBox* combo, int32_t visible) try {
    combo->SetPopuListVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t ComboBox_IsBgDrawImg(CORVComboBox* combo) try {
    return OutBool(combo->IsBgDrawImg());
} catch (...) {
    return 0;
}

ORVKC_API void ComboBox_SetBgDrawImg(CORVComboBox* combo, int32_t drawImage) try {
    combo->SetBgDrawImg(InBool(drawImage));
} catch (...) {
}

ORVKC_API void ComboBox_SetBgFillColor(CORVComboBox* combo, int32_t state, ORVColor color) try {
    combo->SetBgFillColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API void ComboBox_SetBgBorderColor(CORVComboBox* combo, int32_t state, ORVColor color) try {
    combo->SetBgBorderColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API void ComboBox_SetBgBorderSize(CORVComboBox* combo, int32_t state, int32_t size) try {
    combo->SetBgBorderSize(Enum<ORV::UISTATE>(state), size);
} catch (...) {
}

// The state becomes a UISTATE, but the line type is passed on as a plain integer because the
// method takes it without an Enum conversion here.
ORVKC_API void ComboBox_SetBgBorderType(CORVComboBox* combo, int32_t state, int32_t lineType) try {
    combo->SetBgBorderType(Enum<ORV::UISTATE>(state), lineType);
} catch (...) {
}

ORVKC_API void ComboBox_ShowBgBorder(CORVComboBox* combo, int32_t show) try {
    combo->ShowBgBorder(InBool(show));
} catch (...) {
}

ORVKC_API void ComboBox_SetItemGap(CORVComboBox* combo, int32_t gap) try {
    combo->SetItemGap(gap);
} catch (...) {
}

// As with the selected index, the setter takes int32_t and the getter returns uint64_t, so don't
// declare the two with the same type in a binding.
ORVKC_API uint64_t ComboBox_GetItemGap(CORVComboBox* combo) try {
    return combo->GetItemGap();
} catch (...) {
    return 0;
}

}  // extern "C"
