// The flat functions of the slider bar (CORVSliderBar), declared in include/OrvelleKernelCtrls.h,
// written from the method list in input/SliderBar.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "input/SliderBar.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Makes a CORVSliderBar usable from C, covering its images, colours, sizes, range and two
// positions. SliderBar_New hands out the pointer, the other functions work on it, and
// SliderBar_Delete must come last. Most properties come as a setter and a getter: image paths are
// returned through a caller's record, the rest by value. The current position and the download
// position are separate values with separate functions. No value is clamped or compared with the
// range at this level.
ORVKC_API CORVSliderBar* SliderBar_New(ORVEngineHandle* handle) try {
    return NewControl<CORVSliderBar>(handle);
} catch (...) {
    return nullptr;
}

// Use it once for each pointer from SliderBar_New. The caller's own copy of the pointer is not
// changed, because it is passed by value, so it must not be used afterwards.
ORVKC_API void SliderBar_Delete(void* slider) try {
    DeleteControl<CORVSliderBar>(slider);
} catch (...) {
}

ORVKC_API void SliderBar_SetBackgroundImage(CORVSliderBar* slider, const ORVStrRecord* path) try {
    slider->SetBackgroundImage(InText(path));
} catch (...) {
}

// The function returns nothing, so a failed read is not reported. The record is filled only after
// GetBackgroundImage has returned.
ORVKC_API void SliderBar_GetBackgroundImage(CORVSliderBar* slider, ORVOutStrRecord* path) try {
    OutText(path, slider->GetBackgroundImage());
} catch (...) {
}

ORVKC_API void SliderBar_SetSlotImage(CORVSliderBar* slider, const ORVStrRecord* path) try {
    slider->SetSlotImage(InText(path));
} catch (...) {
}

ORVKC_API void SliderBar_GetSlotImage(CORVSliderBar* slider, ORVOutStrRecord* path) try {
    OutText(path, slider->GetSlotImage());
} catch (...) {
}

ORVKC_API void SliderBar_SetDownloadImg(CORVSliderBar* slider, const ORVStrRecord* path) try {
    slider->SetDownloadImg(InText(path));
} catch (...) {
}

ORVKC_API void SliderBar_GetDownloadImg(CORVSliderBar* slider, ORVOutStrRecord* path) try {
    OutText(path, slider->GetDownloadImg());
} catch (...) {
}

ORVKC_API void SliderBar_SetForeImage(CORVSliderBar* slider, const ORVStrRecord* path) try {
    slider->SetForeImage(InText(path));
} catch (...) {
}

ORVKC_API void SliderBar_GetForeImage(CORVSliderBar* slider, ORVOutStrRecord* path) try {
    OutText(path, slider->GetForeImage());
} catch (...) {
}

// The slider image is the only image here that depends on a state; background, slot, download and
// fore image have one path each.
ORVKC_API void SliderBar_SetSliderImage(CORVSliderBar* slider, int32_t state, const ORVStrRecord* path) try {
    slider->SetSliderImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void SliderBar_GetSliderImage(CORVSliderBar* slider, int32_t state, ORVOutStrRecord* path) try {
    OutText(path, slider->GetSliderImage(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

// One flag covers the whole bar: there is no separate choice between colour and image for slot,
// download or slider part.
ORVKC_API void SliderBar_SetDrawColor(CORVSliderBar* slider, int32_t drawColor) try {
    slider->SetDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t SliderBar_GetDrawColor(CORVSliderBar* slider) try {
    return OutBool(slider->GetDrawColor());
} catch (...) {
    return 0;
}

ORVKC_API void SliderBar_SetBackgroundColor(CORVSliderBar* slider, ORVColor color) try {
    slider->SetBackgroundColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor SliderBar_GetBackgroundColor(CORVSliderBar* slider) try {
    return OutColor(slider->GetBackgroundColor());
} catch (...) {
    // The neutral colour is 0, which a caller may also have set itself, so the two cases look the
    // same.
    return 0;
}

ORVKC_API void SliderBar_SetSlideSlotColor(CORVSliderBar* slider, ORVColor color) try {
    slider->SetSlideSlotColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor SliderBar_GetSlideSlotColor(CORVSliderBar* slider) try {
    return OutColor(slider->GetSlideSlotColor());
} catch (...) {
    return 0;
}

ORVKC_API void SliderBar_SetDownloadColor(CORVSliderBar* slider, ORVColor color) try {
    slider->SetDownloadColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor SliderBar_GetDownloadColor(CORVSliderBar* slider) try {
    return OutColor(slider->GetDownloadColor());
} catch (...) {
    return 0;
}

ORVKC_API void SliderBar_SetPassColor(CORVSliderBar* slider, ORVColor color) try {
    slider->SetPassColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor SliderBar_GetPassColor(CORVSliderBar* slider) try {
    return OutColor(slider->GetPassColor());
} catch (...) {
    return 0;
}

// An integer state and a colour follow each other, and C converts silently between integer types.
// Keep the state first, as in SliderBar_SetSliderImage.
ORVKC_API void SliderBar_SetSliderColor(CORVSliderBar* slider, int32_t state, ORVColor color) try {
    slider->SetSliderColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API ORVColor SliderBar_GetSliderColor(CORVSliderBar* slider, int32_t state) try {
    return OutColor(slider->GetSliderColor(Enum<ORV::UISTATE>(state)));
} catch (...) {
    return 0;
}

ORVKC_API void SliderBar_SetDownloadVisible(CORVSliderBar* slider, int32_t visible) try {
    slider->SetDownloadVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t SliderBar_GetDownloadVisible(CORVSliderBar* slider) try {
    return OutBool(slider->GetDownloadVisible());
} catch (...) {
    return 0;
}

// Only the getter exists here. Unlike the download part, the pass part cannot be shown or hidden
// through these functions.
ORVKC_API int32_t SliderBar_GetPassVisible(CORVSliderBar* slider) try {
    return OutBool(slider->GetPassVisible());
} catch (...) {
    return 0;
}

ORVKC_API void SliderBar_SetSlotHeight(CORVSliderBar* slider, int32_t height) try {
    slider->SetSlotHeight(height);
} catch (...) {
}

ORVKC_API int32_t SliderBar_GetSlotHeight(CORVSliderBar* slider) try {
    return slider->GetSlotHeight();
} catch (...) {
    return 0;
}

ORVKC_API void SliderBar_SetSliderWidth(CORVSliderBar* slider, int32_t width) try {
    slider->SetSliderWidth(width);
} catch (...) {
}

ORVKC_API int32_t SliderBar_GetSliderWidth(CORVSliderBar* slider) try {
    return slider->GetSliderWidth();
} catch (...) {
    return 0;
}

ORVKC_API void SliderBar_SetGap(CORVSliderBar* slider, int32_t gap) try {
    slider->SetGap(gap);
} catch (...) {
}

ORVKC_API int32_t SliderBar_GetGap(CORVSliderBar* slider) try {
    return slider->GetGap();
} catch (...) {
    return 0;
}

// The argument is named percent, while SliderBar_SetCurPos takes a value. Neither is converted
// into the other's scale here.
ORVKC_API void SliderBar_SetDownloadCurPos(CORVSliderBar* slider, int32_t percent) try {
    slider->SetDownloadCurPos(percent);
} catch (...) {
}

ORVKC_API int32_t SliderBar_GetDownloadCurPos(CORVSliderBar* slider) try {
    return slider->GetDownloadCurPos();
} catch (...) {
    return 0;
}

// The value goes on as it is. With a range of 0 to 100, a value of 150 is not stopped by this
// function.
ORVKC_API void SliderBar_SetCurPos(CORVSliderBar* slider, int32_t value) try {
    slider->SetCurPos(value);
} catch (...) {
}

ORVKC_API int32_t SliderBar_GetCurPos(CORVSliderBar* slider) try {
    return slider->GetCurPos();
} catch (...) {
    return 0;
}

// Start and end travel in one call, so the bar is never given a new start without its end. Their
// order is not checked here.
ORVKC_API void SliderBar_SetRange(CORVSliderBar* slider, int32_t start, int32_t end) try {
    slider->SetRange(start, end);
} catch (...) {
}

// The two ends are read by separate calls. If the range changes from 0 to 100 into 200 to 300
// between them, the caller ends up with 0 and 300, which was never a range.
ORVKC_API int32_t SliderBar_GetMinRange(CORVSliderBar* slider) try {
    return slider->GetMinRange();
} catch (...) {
    // For a range of 10 to 50 this fallback lies outside the range, so do not take it as a usable
    // minimum without care.
    return 0;
}

ORVKC_API int32_t SliderBar_GetMaxRange(CORVSliderBar* slider) try {
    return slider->GetMaxRange();
} catch (...) {
    // If both range getters fail, the caller sees 0 and 0, a span of zero. Test for that before
    // dividing by the span.
    return 0;
}

}  // extern "C"
