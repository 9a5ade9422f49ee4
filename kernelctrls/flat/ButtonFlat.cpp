// The flat functions of the button (CORVButton), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/Button.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/Button.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// The function try block covers the whole body, so no C++ exception crosses the C boundary. A
// failed construction gives null, which the caller has to test before using the other functions:
// they call through the pointer without checking it.
ORVKC_API CORVButton* Button_New(ORVEngineHandle* handle) try {
    return NewControl<CORVButton>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void Button_Delete(void* button) try {
    // The parameter is an untyped pointer, so the template argument alone says what is deleted; it
    // has to point to a CORVButton.
    DeleteControl<CORVButton>(button);
} catch (...) {
}

ORVKC_API void Button_SetTextVisible(CORVButton* button, int32_t visible) try {
    button->SetTextVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t Button_IsTextVisible(CORVButton* button) try {
    return OutBool(button->IsTextVisible());
} catch (...) {
    // The same value as a plain "no", so a caller cannot tell a failure from hidden text.
    return 0;
}

ORVKC_API void Button_SetText(CORVButton* button, int32_t state, const ORVStrRecord* text) try {
    // Both arguments are converted before the call, so if a conversion throws, the button keeps
    // its text.
    button->SetText(Enum<ORV::UISTATE>(state), InText(text));
} catch (...) {
}

ORVKC_API void Button_GetText(CORVButton* button, int32_t state, ORVOutStrRecord* text) try {
    // The text goes back through the caller's record. GetText runs before OutText, so when it
    // throws the record is left as the caller passed it.
    OutText(text, button->GetText(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

ORVKC_API void Button_SetDrawColor(CORVButton* button, int32_t drawColor) try {
    button->SetDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t Button_IsDrawColor(CORVButton* button) try {
    return OutBool(button->IsDrawColor());
} catch (...) {
    return 0;
}

ORVKC_API void Button_SetBackColor(CORVButton* button, int32_t state, const ORVColor* color) try {
    button->SetBackColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API ORVColor Button_GetBackColor(CORVButton* button, int32_t state) try {
    return OutColor(button->GetBackColor(Enum<ORV::UISTATE>(state)));
} catch (...) {
    // Also what a stored colour with the value 0 would return.
    return 0;
}

ORVKC_API void Button_SetRoundSize(CORVButton* button, int32_t state, int32_t radius) try {
    // The radius is passed on as it is; no range is checked at this level.
    button->SetRoundSize(Enum<ORV::UISTATE>(state), radius);
} catch (...) {
}

ORVKC_API void Button_SetIconVisible(CORVButton* button, int32_t visible) try {
    button->SetIconVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t Button_IsIconVisible(CORVButton* button) try {
    return OutBool(button->IsIconVisible());
} catch (...) {
    return 0;
}

ORVKC_API void Button_SetIconMouseState(CORVButton* button, int32_t takesMouse) try {
    button->SetIconMouseState(InBool(takesMouse));
} catch (...) {
}

ORVKC_API void Button_SetIconOffset(CORVButton* button, int32_t horizontal, int32_t value) try {
    // One function serves both axes: the flag picks the horizontal or the vertical offset, and
    // Button_GetIconOffset must be given the same flag to read it back.
    button->SetIconOffset(InBool(horizontal), value);
} catch (...) {
}

ORVKC_API int32_t Button_GetIconOffset(CORVButton* button, int32_t horizontal) try {
    return button->GetIconOffset(InBool(horizontal));
} catch (...) {
    return 0;
}

ORVKC_API void Button_SetIconSize(CORVButton* button, int32_t width, int32_t height) try {
    // Width and height are set together but read back through two functions, each returning a
    // single number.
    button->SetIconSize(width, height);
} catch (...) {
}

ORVKC_API int32_t Button_GetIconWidth(CORVButton* button) try {
    return button->GetIconWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t Button_GetIconHeight(CORVButton* button) try {
    return button->GetIconHeight();
} catch (...) {
    return 0;
}

ORVKC_API void Button_SetIconAlignType(CORVButton* button, int32_t horizontal, const ORVStrRecord* align) try {
    // The alignment travels as text, not as an enum value, so an unknown word is not caught here
    // but left to the method.
    button->SetIconAlignType(InBool(horizontal), InText(align));
} catch (...) {
}

ORVKC_API void Button_SetTextMouseState(CORVButton* button, int32_t takesMouse) try {
    button->SetTextMouseState(InBool(takesMouse));
} catch (...) {
}

ORVKC_API void Button_SetTextOffset(CORVButton* button, int32_t horizontal, int32_t value) try {
    button->SetTextOffset(InBool(horizontal), value);
} catch (...) {
}

ORVKC_API int32_t Button_GetTextOffset(CORVButton* button, int32_t horizontal) try {
    return button->GetTextOffset(InBool(horizontal));
} catch (...) {
    // An offset of 0 is a valid setting too, so this result does not prove a failure.
    return 0;
}

ORVKC_API void Button_SetBackImage(CORVButton* button, int32_t state, const ORVStrRecord* path) try {
    // Sets the picture of a single UI state; a caller that wants the same picture in several
    // states calls once for each.
    button->SetBackImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

}  // extern "C"
