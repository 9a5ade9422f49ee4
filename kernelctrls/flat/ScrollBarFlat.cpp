// The flat functions of the vertical scroll bar (CORVScrollBar), declared in include/OrvelleKernelCtrls.h,
// written from the method list in input/ScrollBar.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "input/ScrollBar.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Exposes a CORVScrollBar to C callers: the scroll range, the images and sizes of thumb and
// buttons, and the owner it serves. The pointer from ScrollBar_New must stay valid for each later
// call and goes to ScrollBar_Delete at the end. Document height, visible height and position can
// be set one by one or together through ScrollBar_SetScrollInfo. The owner can be given as an area
// or as a control, by separate functions. The wrappers hold no state, so what a getter returns
// comes from the bar itself.
ORVKC_API CORVScrollBar* ScrollBar_New(ORVEngineHandle* handle) try {
    return NewControl<CORVScrollBar>(handle);
} catch (...) {
    return nullptr;
}

// The pointer's type is lost in the void* parameter. A pointer to another control, such as one
// from SliderBar_New, would compile here and be treated as a CORVScrollBar.
ORVKC_API void ScrollBar_Delete(void* bar) try {
    DeleteControl<CORVScrollBar>(bar);
} catch (...) {
}

ORVKC_API void ScrollBar_SetBgDrawImgMode(CORVScrollBar* bar, int32_t imageMode) try {
    bar->SetBgDrawImgMode(InBool(imageMode));
} catch (...) {
}

ORVKC_API int32_t ScrollBar_IsBgDrawImgMode(CORVScrollBar* bar) try {
    return OutBool(bar->IsBgDrawImgMode());
} catch (...) {
    return 0;
}

// The height is passed on unchanged: a negative value or one below the visible height is not
// filtered at this level.
ORVKC_API void ScrollBar_SetDocHeight(CORVScrollBar* bar, int32_t height) try {
    bar->SetDocHeight(height);
} catch (...) {
}

ORVKC_API int32_t ScrollBar_GetDocHeight(CORVScrollBar* bar) try {
    return bar->GetDocHeight();
} catch (...) {
    return 0;
}

ORVKC_API void ScrollBar_SetVisibleHeight(CORVScrollBar* bar, int32_t height) try {
    bar->SetVisibleHeight(height);
} catch (...) {
}

ORVKC_API int32_t ScrollBar_GetVisibleHeight(CORVScrollBar* bar) try {
    return bar->GetVisibleHeight();
} catch (...) {
    return 0;
}

ORVKC_API void ScrollBar_SetBgColor(CORVScrollBar* bar, ORVColor color) try {
    bar->SetBgColor(InColor(color));
} catch (...) {
}

ORVKC_API void ScrollBar_SetBgImgPath(CORVScrollBar* bar, const ORVStrRecord* path) try {
    bar->SetBgImgPath(InText(path));
} catch (...) {
}

// Source and nine are both text records, so the compiler cannot notice a swap. C++ does not fix
// which of the two is converted first, but both are ready before the method is called.
ORVKC_API void ScrollBar_SetBgImgSrcNine(CORVScrollBar* bar, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    bar->SetBgImgSrcNine(InText(source), InText(nine));
} catch (...) {
}

// Unlike ScrollBar_SetBgImgPath, this takes a state, so each thumb state gets its picture by its
// own call.
ORVKC_API void ScrollBar_SetThumbImgPath(CORVScrollBar* bar, int32_t state, const ORVStrRecord* path) try {
    bar->SetThumbImgPath(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void ScrollBar_SetThumbImgSrcNine(CORVScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    bar->SetThumbImgSrcNine(Enum<ORV::UISTATE>(state), InText(source), InText(nine));
} catch (...) {
}

// The thumb's x and y can only be read through these functions, while its width and height can
// also be set.
ORVKC_API int32_t ScrollBar_GetThumbX(CORVScrollBar* bar) try {
    return bar->GetThumbX();
} catch (...) {
    return 0;
}

ORVKC_API int32_t ScrollBar_GetThumbY(CORVScrollBar* bar) try {
    return bar->GetThumbY();
} catch (...) {
    // 0 is a valid coordinate too, so a caller cannot conclude from it that the call failed.
    return 0;
}

ORVKC_API int32_t ScrollBar_GetThumbWidth(CORVScrollBar* bar) try {
    return bar->GetThumbWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t ScrollBar_GetThumbHeight(CORVScrollBar* bar) try {
    return bar->GetThumbHeight();
} catch (...) {
    return 0;
}

ORVKC_API void ScrollBar_SetThumbWidth(CORVScrollBar* bar, int32_t width) try {
    bar->SetThumbWidth(width);
} catch (...) {
}

ORVKC_API void ScrollBar_SetThumbHeight(CORVScrollBar* bar, int32_t height) try {
    bar->SetThumbHeight(height);
} catch (...) {
}

ORVKC_API void ScrollBar_SetUpBtnImgPath(CORVScrollBar* bar, int32_t state, const ORVStrRecord* path) try {
    bar->SetUpBtnImgPath(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

// The state applies to both texts of the call. If any of the three conversions throws, neither
// source nor nine reaches the bar.
ORVKC_API void ScrollBar_SetUpBtnImgSrcNine(CORVScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    bar->SetUpBtnImgSrcNine(Enum<ORV::UISTATE>(state), InText(source), InText(nine));
} catch (...) {
}

// As with the thumb, the up button has getters for its position but no setters here.
ORVKC_API int32_t ScrollBar_GetUpButtonX(CORVScrollBar* bar) try {
    return bar->GetUpButtonX();
} catch (...) {
    return 0;
}

ORVKC_API int32_t ScrollBar_GetUpButtonY(CORVScrollBar* bar) try {
    return bar->GetUpButtonY();
} catch (...) {
    return 0;
}

ORVKC_API int32_t ScrollBar_GetUpButtonWidth(CORVScrollBar* bar) try {
    return bar->GetUpButtonWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t ScrollBar_GetUpButtonHeight(CORVScrollBar* bar) try {
    return bar->GetUpButtonHeight();
} catch (...) {
    return 0;
}

ORVKC_API void ScrollBar_SetUpButtonWidth(CORVScrollBar* bar, int32_t width) try {
    bar->SetUpButtonWidth(width);
} catch (...) {
}

ORVKC_API void ScrollBar_SetUpButtonHeight(CORVScrollBar* bar, int32_t height) try {
    bar->SetUpButtonHeight(height);
} catch (...) {
}

// The down button has its own set of functions, and nothing here copies values from the up button.
// Buttons that should look alike need both sets of calls.
ORVKC_API void ScrollBar_SetDownBtnImgPath(CORVScrollBar* bar, int32_t state, const ORVStrRecord* path) try {
    bar->SetDownBtnImgPath(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void ScrollBar_SetDownBtnImgSrcNine(CORVScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    bar->SetDownBtnImgSrcNine(Enum<ORV::UISTATE>(state), InText(source), InText(nine));
} catch (...) {
}

ORVKC_API int32_t ScrollBar_GetDownButtonX(CORVScrollBar* bar) try {
    return bar->GetDownButtonX();
} catch (...) {
    return 0;
}

ORVKC_API int32_t ScrollBar_GetDownButtonY(CORVScrollBar* bar) try {
    return bar->GetDownButtonY();
} catch (...) {
    return 0;
}

ORVKC_API int32_t ScrollBar_GetDownButtonWidth(CORVScrollBar* bar) try {
    return bar->GetDownButtonWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t ScrollBar_GetDownButtonHeight(CORVScrollBar* bar) try {
    return bar->GetDownButtonHeight();
} catch (...) {
    return 0;
}

ORVKC_API void ScrollBar_SetDownButtonWidth(CORVScrollBar* bar, int32_t width) try {
    bar->SetDownButtonWidth(width);
} catch (...) {
}

ORVKC_API void ScrollBar_SetDownButtonHeight(CORVScrollBar* bar, int32_t height) try {
    bar->SetDownButtonHeight(height);
} catch (...) {
}

// InArea treats the handle as an area, whereas ScrollBar_SetOwnerCtrl uses InControl. Both
// parameters are ORVEngineHandle*, so the compiler accepts a control handle here; the caller has
// to choose the matching function.
ORVKC_API void ScrollBar_SetOwnerArea(CORVScrollBar* bar, ORVEngineHandle* area) try {
    bar->SetOwnerArea(InArea(area));
} catch (...) {
}

ORVKC_API ORVEngineHandle* ScrollBar_GetOwnerArea(CORVScrollBar* bar) try {
    return OutHandle(bar->GetOwnerArea());
} catch (...) {
    // The caller gets nullptr when the lookup throws, so test the result before using it.
    return nullptr;
}

// This passes on only the flag. It neither sets nor clears an owner, which is the work of
// ScrollBar_SetOwnerArea and ScrollBar_SetOwnerCtrl.
ORVKC_API void ScrollBar_SetInsideCtrl(CORVScrollBar* bar, int32_t inside) try {
    bar->SetInsideCtrl(InBool(inside));
} catch (...) {
}

ORVKC_API int32_t ScrollBar_IsInsideCtrl(CORVScrollBar* bar) try {
    return OutBool(bar->IsInsideCtrl());
} catch (...) {
    return 0;
}

ORVKC_API void ScrollBar_SetOwnerCtrl(CORVScrollBar* bar, ORVEngineHandle* control) try {
    bar->SetOwnerCtrl(InControl(control));
} catch (...) {
}

ORVKC_API ORVEngineHandle* ScrollBar_GetOwnerCtrl(CORVScrollBar* bar) try {
    return OutHandle(bar->GetOwnerCtrl());
} catch (...) {
    return nullptr;
}

// The position can be set here but no function of this file reads it back.
ORVKC_API void ScrollBar_SetScrollPos(CORVScrollBar* bar, int32_t pos) try {
    bar->SetScrollPos(pos);
} catch (...) {
}

// Three int32_t values in a row make the order matter: for a document 1000 high, 200 of it visible
// and scrolled to 300, pass 1000, 200, 300. The bar receives them in one method call, so the
// caller does not have to order three separate setters.
ORVKC_API void ScrollBar_SetScrollInfo(CORVScrollBar* bar, int32_t docHeight, int32_t visibleHeight, int32_t pos) try {
    bar->SetScrollInfo(docHeight, visibleHeight, pos);
} catch (...) {
}

}  // extern "C"
