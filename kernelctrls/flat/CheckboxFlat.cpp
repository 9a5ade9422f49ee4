// The flat functions of the check box (CORVCheckbox), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/Checkbox.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/Checkbox.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// The function try block wraps the whole body, so an exception thrown while the control is being
// made ends here as nullptr and does not cross the C boundary. Test the result before using it:
// the functions below call through their pointer without a null test.
ORVKC_API CORVCheckbox* Checkbox_New(ORVEngineHandle* handle) try {
    return NewControl<CORVCheckbox>(handle);
} catch (...) {
    return nullptr;
}

// A void pointer carries no type, so the template argument alone decides which class the object is
// handled as. A pointer to another kind of control would compile here just as well, so the caller
// must pair this call with Checkbox_New.
ORVKC_API void Checkbox_Delete(void* checkbox) try {
    DeleteControl<CORVCheckbox>(checkbox);
} catch (...) {
}

ORVKC_API void Checkbox_SetBgDrawColor(CORVCheckbox* checkbox, int32_t drawColor) try {
    checkbox->SetBgDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t Checkbox_IsBgDrawColor(CORVCheckbox* checkbox) try {
    return OutBool(checkbox->IsBgDrawColor());
} catch (...) {
    return 0;
}

// Both conversions run inside the try and finish before the method is entered. If either throws,
// SetBackgroundImage is not called at all.
ORVKC_API void Checkbox_SetBackgroundImage(CORVCheckbox* checkbox, int32_t state, const ORVStrRecord* path) try {
    checkbox->SetBackgroundImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

// The getter's result is an argument of OutText, so it is computed first. If the getter throws,
// OutText is not reached and the record keeps what the caller put in it; nothing in the return
// type reports this.
ORVKC_API void Checkbox_GetBackgroundImage(CORVCheckbox* checkbox, int32_t state, ORVOutStrRecord* path) try {
    OutText(path, checkbox->GetBackgroundImage(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

// The colour comes in by address here, while the combo box functions take ORVColor by value.
// Checkbox_GetBackgroundColor hands it back by value, so a caller needs a variable of its own to
// pass a colour on.
ORVKC_API void Checkbox_SetBackgroundColor(CORVCheckbox* checkbox, int32_t state, const ORVColor* color) try {
    checkbox->SetBackgroundColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API ORVColor Checkbox_GetBackgroundColor(CORVCheckbox* checkbox, int32_t state) try {
    return OutColor(checkbox->GetBackgroundColor(Enum<ORV::UISTATE>(state)));
} catch (...) {
    return 0;
}

// The flag and the offset are both int32_t, so swapped arguments still compile. A call with 1 and
// 8 passes the flag 1 and the offset 8.
ORVKC_API void Checkbox_SetCheckIconOffset(CORVCheckbox* checkbox, int32_t horizontal, int32_t offset) try {
    checkbox->SetCheckIconOffset(InBool(horizontal), offset);
} catch (...) {
}

ORVKC_API int32_t Checkbox_GetCheckIconOffset(CORVCheckbox* checkbox, int32_t horizontal) try {
    return checkbox->GetCheckIconOffset(InBool(horizontal));
} catch (...) {
    return 0;
}

ORVKC_API void Checkbox_SetCheckIconSize(CORVCheckbox* checkbox, int32_t width, int32_t height) try {
    checkbox->SetCheckIconSize(width, height);
} catch (...) {
}

// Width and height are set by one call but read by two, as a C function has one return value.
ORVKC_API int32_t Checkbox_GetCheckIconWidth(CORVCheckbox* checkbox) try {
    return checkbox->GetCheckIconWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t Checkbox_GetCheckIconHeight(CORVCheckbox* checkbox) try {
    return checkbox->GetCheckIconHeight();
} catch (...) {
    return 0;
}

// The value state comes before the UI state. They convert to different enums inside, but are plain
// int32_t at this boundary, so the compiler can't catch a swap by the caller.
ORVKC_API void Checkbox_SetCheckIconImage(CORVCheckbox* checkbox, int32_t valueState, int32_t uiState, const ORVStrRecord* path) try {
    checkbox->SetCheckIconImage(Enum<ORV::VALUESTATE>(valueState), Enum<ORV::UISTATE>(uiState), InText(path));
} catch (...) {
}

ORVKC_API void Checkbox_SetTextVisible(CORVCheckbox* checkbox, int32_t visible) try {
    checkbox->SetTextVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t Checkbox_IsTextVisible(CORVCheckbox* checkbox) try {
    return OutBool(checkbox->IsTextVisible());
} catch (...) {
    return 0;
}

ORVKC_API void Checkbox_SetTextHorOffset(CORVCheckbox* checkbox, int32_t offset) try {
    checkbox->SetTextHorOffset(offset);
} catch (...) {
}

ORVKC_API int32_t Checkbox_GetTextHorOffset(CORVCheckbox* checkbox) try {
    return checkbox->GetTextHorOffset();
} catch (...) {
    return 0;
}

ORVKC_API void Checkbox_SetText(CORVCheckbox* checkbox, const ORVStrRecord* text) try {
    checkbox->SetText(InText(text));
} catch (...) {
}

ORVKC_API void Checkbox_GetText(CORVCheckbox* checkbox, ORVOutStrRecord* text) try {
    OutText(text, checkbox->GetText());
} catch (...) {
}

ORVKC_API void Checkbox_SetFontFamily(CORVCheckbox* checkbox, const ORVStrRecord* family) try {
    checkbox->SetFontFamily(InText(family));
} catch (...) {
}

ORVKC_API void Checkbox_GetFontFamily(CORVCheckbox* checkbox, ORVOutStrRecord* family) try {
    OutText(family, checkbox->GetFontFamily());
} catch (...) {
}

ORVKC_API void Checkbox_SetFontSize(CORVCheckbox* checkbox, int32_t size) try {
    checkbox->SetFontSize(size);
} catch (...) {
}

ORVKC_API int32_t Checkbox_GetFontSize(CORVCheckbox* checkbox) try {
    return checkbox->GetFontSize();
} catch (...) {
    return 0;
}

ORVKC_API void Checkbox_SetFontColor(CORVCheckbox* checkbox, const ORVColor* color) try {
    checkbox->SetFontColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor Checkbox_GetFontColor(CORVCheckbox* checkbox) try {
    return OutColor(checkbox->GetFontColor());
} catch (...) {
    return 0;
}

ORVKC_API void Checkbox_SetSelectState(CORVCheckbox* checkbox, int32_t state) try {
    checkbox->SetSelectState(Enum<ORV::VALUESTATE>(state));
} catch (...) {
}

ORVKC_API int32_t Checkbox_GetSelectState(CORVCheckbox* checkbox) try {
    // No converter stands here, so the method's return type must convert to int32_t by itself. A
    // scoped enum would not compile without a cast.
    return checkbox->GetSelectState();
} catch (...) {
    return 0;
}

ORVKC_API void Checkbox_SetUseThreeState(CORVCheckbox* checkbox, int32_t threeState) try {
    checkbox->SetUseThreeState(InBool(threeState));
} catch (...) {
}

ORVKC_API int32_t Checkbox_IsUseThreeState(CORVCheckbox* checkbox) try {
    return OutBool(checkbox->IsUseThreeState());
} catch (...) {
    return 0;
}

}  // extern "C"
