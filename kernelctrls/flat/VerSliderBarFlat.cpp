// The flat functions of the vertical slider bar (CORVVerSliderBar), declared in include/OrvelleKernelCtrls.h,
// written from the method list in input/VerSliderBar.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "input/VerSliderBar.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// The try block is the whole function body, so a C++ exception thrown in NewControl ends here
// instead of unwinding into a C host, which has no means to catch it. The functions below are
// guarded in the same way.
ORVKC_API CORVVerSliderBar* VerSliderBar_New(ORVEngineHandle* handle) try {
    return NewControl<CORVVerSliderBar>(handle);
} catch (...) {
    // A handler of a function with a result has to return one itself, as running off its end is
    // undefined. The header gives NULL for the handle object of a control that is gone too, so a
    // host cannot tell the two cases apart.
    return nullptr;
}

// The parameter is untyped and the template argument names the class again, so the compiler does
// not stop a host from passing another control's object; only a pointer from VerSliderBar_New
// belongs here.
ORVKC_API void VerSliderBar_Delete(void* slider) try {
    DeleteControl<CORVVerSliderBar>(slider);
} catch (...) {
}

// The text is taken up to its NUL and the record's length is not read, so a slice of a longer
// string has to be terminated first. A null record or text sets the empty path.
ORVKC_API void VerSliderBar_SetBackgroundImage(CORVVerSliderBar* slider, const ORVStrRecord* path) try {
    slider->SetBackgroundImage(InText(path));
} catch (...) {
}

ORVKC_API void VerSliderBar_GetBackgroundImage(CORVVerSliderBar* slider, ORVOutStrRecord* path) try {
    // The getter runs before OutText is entered, so when it throws the caller's record keeps the
    // text and length it had.
    OutText(path, slider->GetBackgroundImage());
} catch (...) {
}

ORVKC_API void VerSliderBar_SetSlotImage(CORVVerSliderBar* slider, const ORVStrRecord* path) try {
    slider->SetSlotImage(InText(path));
} catch (...) {
}

ORVKC_API void VerSliderBar_GetSlotImage(CORVVerSliderBar* slider, ORVOutStrRecord* path) try {
    OutText(path, slider->GetSlotImage());
} catch (...) {
}

ORVKC_API void VerSliderBar_SetDownloadImg(CORVVerSliderBar* slider, const ORVStrRecord* path) try {
    slider->SetDownloadImg(InText(path));
} catch (...) {
}

ORVKC_API void VerSliderBar_GetDownloadImg(CORVVerSliderBar* slider, ORVOutStrRecord* path) try {
    OutText(path, slider->GetDownloadImg());
} catch (...) {
}

ORVKC_API void VerSliderBar_SetForeImage(CORVVerSliderBar* slider, const ORVStrRecord* path) try {
    slider->SetForeImage(InText(path));
} catch (...) {
}

ORVKC_API void VerSliderBar_GetForeImage(CORVVerSliderBar* slider, ORVOutStrRecord* path) try {
    OutText(path, slider->GetForeImage());
} catch (...) {
}

// The state selects which image is set: 1 normal, 2 hot, 3 press, 4 disable, 6 selected. The
// numbers are not contiguous, so a host should not loop from 1 to 5.
ORVKC_API void VerSliderBar_SetSliderImage(CORVVerSliderBar* slider, int32_t state, const ORVStrRecord* path) try {
    slider->SetSliderImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void VerSliderBar_GetSliderImage(CORVVerSliderBar* slider, int32_t state, ORVOutStrRecord* path) try {
    OutText(path, slider->GetSliderImage(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

ORVKC_API void VerSliderBar_SetDrawColor(CORVVerSliderBar* slider, int32_t drawColor) try {
    // A C int may hold more than 0 and 1: passing 2 sets true, and the getter then hands true out
    // as 1.
    slider->SetDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t VerSliderBar_GetDrawColor(CORVVerSliderBar* slider) try {
    return OutBool(slider->GetDrawColor());
} catch (...) {
    // The same 0 stands for false and for a failed call.
    return 0;
}

// The colour is one 0xAARRGGBB number: 0xFF0000FF is opaque blue, and 0x000000FF is the same blue
// with alpha 0.
ORVKC_API void VerSliderBar_SetBackgroundColor(CORVVerSliderBar* slider, ORVColor color) try {
    slider->SetBackgroundColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor VerSliderBar_GetBackgroundColor(CORVVerSliderBar* slider) try {
    return OutColor(slider->GetBackgroundColor());
} catch (...) {
    // 0 is also a valid colour, black with alpha 0, so it does not prove a failure.
    return 0;
}

ORVKC_API void VerSliderBar_SetSliderSlotColor(CORVVerSliderBar* slider, ORVColor color) try {
    slider->SetSliderSlotColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor VerSliderBar_GetSliderSlotColor(CORVVerSliderBar* slider) try {
    return OutColor(slider->GetSliderSlotColor());
} catch (...) {
    return 0;
}

ORVKC_API void VerSliderBar_SetDownloadColor(CORVVerSliderBar* slider, ORVColor color) try {
    slider->SetDownloadColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor VerSliderBar_GetDownloadColor(CORVVerSliderBar* slider) try {
    return OutColor(slider->GetDownloadColor());
} catch (...) {
    return 0;
}

ORVKC_API void VerSliderBar_SetPassColor(CORVVerSliderBar* slider, ORVColor color) try {
    slider->SetPassColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor VerSliderBar_GetPassColor(CORVVerSliderBar* slider) try {
    return OutColor(slider->GetPassColor());
} catch (...) {
    return 0;
}

ORVKC_API void VerSliderBar_SetSliderColor(CORVVerSliderBar* slider, int32_t state, ORVColor color) try {
    slider->SetSliderColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

// The state numbers are those of VerSliderBar_SetSliderImage; a colour is read for one state at a
// time.
ORVKC_API ORVColor VerSliderBar_GetSliderColor(CORVVerSliderBar* slider, int32_t state) try {
    return OutColor(slider->GetSliderColor(Enum<ORV::UISTATE>(state)));
} catch (...) {
    return 0;
}

ORVKC_API void VerSliderBar_SetDownloadVisible(CORVVerSliderBar* slider, int32_t visible) try {
    slider->SetDownloadVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t VerSliderBar_GetDownloadVisible(CORVVerSliderBar* slider) try {
    return OutBool(slider->GetDownloadVisible());
} catch (...) {
    return 0;
}

// The flag can be read through this section but has no flat setter here.
ORVKC_API int32_t VerSliderBar_GetPassVisible(CORVVerSliderBar* slider) try {
    return OutBool(slider->GetPassVisible());
} catch (...) {
    return 0;
}

// Integers need no conversion, and this layer checks no range: a negative or huge width reaches
// the method as it is.
ORVKC_API void VerSliderBar_SetSlotWidth(CORVVerSliderBar* slider, int32_t width) try {
    slider->SetSlotWidth(width);
} catch (...) {
}

ORVKC_API int32_t VerSliderBar_GetSlotWidth(CORVVerSliderBar* slider) try {
    return slider->GetSlotWidth();
} catch (...) {
    return 0;
}

ORVKC_API void VerSliderBar_SetSliderHeight(CORVVerSliderBar* slider, int32_t height) try {
    slider->SetSliderHeight(height);
} catch (...) {
}

ORVKC_API int32_t VerSliderBar_GetSliderHeight(CORVVerSliderBar* slider) try {
    return slider->GetSliderHeight();
} catch (...) {
    return 0;
}

ORVKC_API void VerSliderBar_SetGap(CORVVerSliderBar* slider, int32_t gap) try {
    slider->SetGap(gap);
} catch (...) {
}

ORVKC_API int32_t VerSliderBar_GetGap(CORVVerSliderBar* slider) try {
    return slider->GetGap();
} catch (...) {
    return 0;
}

// This position is an integer while VerSliderBar_SetCurPos takes a double. A C host that passes
// 37.5 here has it cut to 37 by the prototype.
ORVKC_API void VerSliderBar_SetDownloadCurPos(CORVVerSliderBar* slider, int32_t percent) try {
    slider->SetDownloadCurPos(percent);
} catch (...) {
}

ORVKC_API int32_t VerSliderBar_GetDownloadCurPos(CORVVerSliderBar* slider) try {
    return slider->GetDownloadCurPos();
} catch (...) {
    return 0;
}

ORVKC_API void VerSliderBar_SetCurPos(CORVVerSliderBar* slider, double value) try {
    slider->SetCurPos(value);
} catch (...) {
}

ORVKC_API double VerSliderBar_GetCurPos(CORVVerSliderBar* slider) try {
    return slider->GetCurPos();
} catch (...) {
    return 0.0;
}

// The order is start, then end; the two are passed on without being compared or swapped here.
ORVKC_API void VerSliderBar_SetRange(CORVVerSliderBar* slider, int32_t start, int32_t end) try {
    slider->SetRange(start, end);
} catch (...) {
}

ORVKC_API int32_t VerSliderBar_GetMinRange(CORVVerSliderBar* slider) try {
    return slider->GetMinRange();
} catch (...) {
    // 0 can equally be a real lower bound, for example after a range of 0 to 100.
    return 0;
}

ORVKC_API int32_t VerSliderBar_GetMaxRange(CORVVerSliderBar* slider) try {
    return slider->GetMaxRange();
} catch (...) {
    return 0;
}

}  // extern "C"
