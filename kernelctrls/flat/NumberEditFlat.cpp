// The flat functions of the number field (CORVNumberEdit), declared in include/OrvelleKernelCtrls.h,
// written from the method list in input/NumberEdit.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "input/NumberEdit.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// A null result must stop the caller, since the functions below call through the pointer without
// testing it.
ORVKC_API CORVNumberEdit* NumberEdit_New(ORVEngineHandle* handle) try {
    return NewControl<CORVNumberEdit>(handle);
} catch (...) {
    return nullptr;
}

// DeleteControl needs the exact control type, which the void pointer cannot supply; a pointer from
// another control's New function would compile here but be treated as a CORVNumberEdit.
ORVKC_API void NumberEdit_Delete(void* edit) try {
    DeleteControl<CORVNumberEdit>(edit);
} catch (...) {
}

ORVKC_API void NumberEdit_SetDrawColor(CORVNumberEdit* edit, int32_t drawColor) try {
    edit->SetDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t NumberEdit_GetDrawColor(CORVNumberEdit* edit) try {
    return OutBool(edit->GetDrawColor());
} catch (...) {
    return 0;
}

// The state is an EDITUISTATE here, while the button images at the end use UISTATE. Both are
// int32_t to the caller, so the compiler does not object when a number of one enum is passed for
// the other.
ORVKC_API void NumberEdit_SetBorderColor(CORVNumberEdit* edit, int32_t state, ORVColor color) try {
    edit->SetBorderColor(Enum<ORV::EDITUISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API ORVColor NumberEdit_GetBorderColor(CORVNumberEdit* edit, int32_t state) try {
    return OutColor(edit->GetBorderColor(Enum<ORV::EDITUISTATE>(state)));
} catch (...) {
    return 0;
}

ORVKC_API void NumberEdit_SetBorderSize(CORVNumberEdit* edit, int32_t state, int32_t size) try {
    edit->SetBorderSize(Enum<ORV::EDITUISTATE>(state), size);
} catch (...) {
}

ORVKC_API int32_t NumberEdit_GetBorderSize(CORVNumberEdit* edit, int32_t state) try {
    return edit->GetBorderSize(Enum<ORV::EDITUISTATE>(state));
} catch (...) {
    return 0;
}

ORVKC_API void NumberEdit_SetBorderType(CORVNumberEdit* edit, int32_t state, int32_t lineType) try {
    // Two numbers become two different enums, in the order state, then line type. The explicit
    // target types keep them apart in this call, but a caller that swaps the numbers gets no
    // compile error.
    edit->SetBorderType(Enum<ORV::EDITUISTATE>(state), Enum<ORV::LINETYPE>(lineType));
} catch (...) {
}

ORVKC_API int32_t NumberEdit_GetBorderType(CORVNumberEdit* edit, int32_t state) try {
    // The result is returned without a converter, so the method's return type must convert to
    // int32_t by itself. Changing that type to a scoped enum would stop this line from compiling.
    return edit->GetBorderType(Enum<ORV::EDITUISTATE>(state));
} catch (...) {
    return 0;
}

ORVKC_API void NumberEdit_SetFontSize(CORVNumberEdit* edit, int32_t state, int32_t size) try {
    edit->SetFontSize(Enum<ORV::EDITUISTATE>(state), size);
} catch (...) {
}

ORVKC_API int32_t NumberEdit_GetFontSize(CORVNumberEdit* edit, int32_t state) try {
    return edit->GetFontSize(Enum<ORV::EDITUISTATE>(state));
} catch (...) {
    return 0;
}

ORVKC_API void NumberEdit_SetFontColor(CORVNumberEdit* edit, int32_t state, ORVColor color) try {
    edit->SetFontColor(Enum<ORV::EDITUISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API ORVColor NumberEdit_GetFontColor(CORVNumberEdit* edit, int32_t state) try {
    return OutColor(edit->GetFontColor(Enum<ORV::EDITUISTATE>(state)));
} catch (...) {
    return 0;
}

ORVKC_API void NumberEdit_SetFontFamily(CORVNumberEdit* edit, int32_t state, const ORVStrRecord* family) try {
    edit->SetFontFamily(Enum<ORV::EDITUISTATE>(state), InText(family));
} catch (...) {
}

ORVKC_API void NumberEdit_GetFontFamily(CORVNumberEdit* edit, int32_t state, ORVOutStrRecord* family) try {
    // The family is fetched before OutText starts, so an exception in the getter leaves the
    // caller's record untouched by this function.
    OutText(family, edit->GetFontFamily(Enum<ORV::EDITUISTATE>(state)));
} catch (...) {
}

ORVKC_API void NumberEdit_SetShowDefaultText(CORVNumberEdit* edit, int32_t show) try {
    edit->SetShowDefaultText(InBool(show));
} catch (...) {
}

ORVKC_API int32_t NumberEdit_IsShowDefaultText(CORVNumberEdit* edit) try {
    return OutBool(edit->IsShowDefaultText());
} catch (...) {
    return 0;
}

ORVKC_API void NumberEdit_SetDefaultText(CORVNumberEdit* edit, const ORVStrRecord* text) try {
    edit->SetDefaultText(InText(text));
} catch (...) {
}

ORVKC_API void NumberEdit_GetDefaultText(CORVNumberEdit* edit, ORVOutStrRecord* text) try {
    OutText(text, edit->GetDefaultText());
} catch (...) {
}

ORVKC_API void NumberEdit_SetPicturePath(CORVNumberEdit* edit, const ORVStrRecord* path) try {
    edit->SetPicturePath(InText(path));
} catch (...) {
}

ORVKC_API void NumberEdit_GetPicturePath(CORVNumberEdit* edit, ORVOutStrRecord* path) try {
    OutText(path, edit->GetPicturePath());
} catch (...) {
}

// The bound is an int32_t, so a fraction or a larger number cannot be given. There is no function
// here to read it back; a caller that needs the bound later must keep it.
ORVKC_API void NumberEdit_SetMaxValue(CORVNumberEdit* edit, int32_t value) try {
    edit->SetMaxValue(value);
} catch (...) {
}

ORVKC_API void NumberEdit_SetMinValue(CORVNumberEdit* edit, int32_t value) try {
    edit->SetMinValue(value);
} catch (...) {
}

// The content travels as text although the bounds are numbers, so a caller holding a number has to
// format it first and parse what NumberEdit_GetText gives back.
ORVKC_API void NumberEdit_SetText(CORVNumberEdit* edit, const ORVStrRecord* text) try {
    edit->SetText(InText(text));
} catch (...) {
}

ORVKC_API void NumberEdit_GetText(CORVNumberEdit* edit, ORVOutStrRecord* text) try {
    OutText(text, edit->GetText());
} catch (...) {
}

// The lower bound comes first. The pair is forwarded without a comparison: 10 and 5 reach the
// method as lower 10 and upper 5, so the caller should put them in order.
ORVKC_API void NumberEdit_SetLimit(CORVNumberEdit* edit, int32_t lower, int32_t upper) try {
    edit->SetLimit(lower, upper);
} catch (...) {
}

// One call sets the picture for one state of the down button; the up button has its own function
// with the same parameters, and neither touches the other.
ORVKC_API void NumberEdit_SetDownBtnImage(CORVNumberEdit* edit, int32_t state, const ORVStrRecord* path) try {
    edit->SetDownBtnImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void NumberEdit_SetUpBtnImage(CORVNumberEdit* edit, int32_t state, const ORVStrRecord* path) try {
    edit->SetUpBtnImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

}  // extern "C"
