// The flat functions of the horizontal scroll bar (CORVHScrollBar), declared in include/OrvelleKernelCtrls.h,
// written from the method list in input/HScrollBar.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "input/HScrollBar.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Drives a horizontal scroll bar from C: callers give it the document and visible widths, a
// position and the images and sizes of its parts, then read back where the thumb and the two
// buttons are. HScrollBar_New yields the pointer that the rest depend on, and HScrollBar_Delete
// ends its life. The bar can also be tied to an owner area and an owner control, which cross the
// boundary as engine handles and not as C++ pointers. Nothing is cached here, so each getter asks
// the bar object afresh.
ORVKC_API CORVHScrollBar* HScrollBar_New(ORVEngineHandle* handle) try {
    return NewControl<CORVHScrollBar>(handle);
} catch (...) {
    // The null has to be caught by the caller, because later functions call the bar's methods
    // without testing the pointer.
    return nullptr;
}

ORVKC_API void HScrollBar_Delete(void* bar) try {
    // The argument is cast from void* on trust in the caller: it has to be a bar made by
    // HScrollBar_New, and later calls with the same pointer are not allowed.
    DeleteControl<CORVHScrollBar>(bar);
} catch (...) {
}

ORVKC_API void HScrollBar_SetBgDrawImgMode(CORVHScrollBar* bar, int32_t imageMode) try {
    bar->SetBgDrawImgMode(InBool(imageMode));
} catch (...) {
}

ORVKC_API int32_t HScrollBar_IsBgDrawImgMode(CORVHScrollBar* bar) try {
    return OutBool(bar->IsBgDrawImgMode());
} catch (...) {
    return 0;
}

ORVKC_API void HScrollBar_SetDocWidth(CORVHScrollBar* bar, int32_t width) try {
    // Only the document width is passed on. A caller that changes width, visible width and
    // position together can use HScrollBar_SetScrollInfo, which hands them over in one method
    // call.
    bar->SetDocWidth(width);
} catch (...) {
}

ORVKC_API int32_t HScrollBar_GetDocWidth(CORVHScrollBar* bar) try {
    return bar->GetDocWidth();
} catch (...) {
    return 0;
}

ORVKC_API void HScrollBar_SetVisibleWidth(CORVHScrollBar* bar, int32_t width) try {
    bar->SetVisibleWidth(width);
} catch (...) {
}

ORVKC_API int32_t HScrollBar_GetVisibleWidth(CORVHScrollBar* bar) try {
    return bar->GetVisibleWidth();
} catch (...) {
    // A visible width of 0 may come from a failed call, so test it before using it as a divisor,
    // for example in a ratio of document to visible width.
    return 0;
}

ORVKC_API void HScrollBar_SetBgColor(CORVHScrollBar* bar, ORVColor color) try {
    bar->SetBgColor(InColor(color));
} catch (...) {
}

ORVKC_API void HScrollBar_SetBgImgPath(CORVHScrollBar* bar, const ORVStrRecord* path) try {
    bar->SetBgImgPath(InText(path));
} catch (...) {
}

ORVKC_API void HScrollBar_SetBgImgSrcNine(CORVHScrollBar* bar, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    // source and nine have the same record type and are told apart only by order, source first.
    // Both are converted before the method runs, so it does not receive one without the other.
    bar->SetBgImgSrcNine(InText(source), InText(nine));
} catch (...) {
}

ORVKC_API void HScrollBar_SetThumbImgPath(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* path) try {
    // The thumb image is chosen per state, while HScrollBar_SetBgImgPath takes no state. The
    // number is converted to UISTATE, not to the EDITUISTATE of the edit field, so state numbers
    // should not be shared between the two controls.
    bar->SetThumbImgPath(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void HScrollBar_SetThumbImgSrcNine(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    bar->SetThumbImgSrcNine(Enum<ORV::UISTATE>(state), InText(source), InText(nine));
} catch (...) {
}

ORVKC_API int32_t HScrollBar_GetThumbX(CORVHScrollBar* bar) try {
    // The thumb's x and y can be read but have no setter among these functions; only its width and
    // height can be set.
    return bar->GetThumbX();
} catch (...) {
    // 0 is also an ordinary coordinate, so this result does not show that the call failed.
    return 0;
}

ORVKC_API int32_t HScrollBar_GetThumbY(CORVHScrollBar* bar) try {
    return bar->GetThumbY();
} catch (...) {
    return 0;
}

ORVKC_API int32_t HScrollBar_GetThumbWidth(CORVHScrollBar* bar) try {
    return bar->GetThumbWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t HScrollBar_GetThumbHeight(CORVHScrollBar* bar) try {
    return bar->GetThumbHeight();
} catch (...) {
    return 0;
}

ORVKC_API void HScrollBar_SetThumbWidth(CORVHScrollBar* bar, int32_t width) try {
    // The width is forwarded as given, with no comparison here against the visible width or the
    // size of the buttons.
    bar->SetThumbWidth(width);
} catch (...) {
}

ORVKC_API void HScrollBar_SetThumbHeight(CORVHScrollBar* bar, int32_t height) try {
    bar->SetThumbHeight(height);
} catch (...) {
}

ORVKC_API void HScrollBar_SetLeftBtnImgPath(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* path) try {
    // Left and right buttons are styled by separate functions, so giving both the same picture
    // takes two calls, and that for each state wanted.
    bar->SetLeftBtnImgPath(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void HScrollBar_SetLeftBtnImgSrcNine(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    bar->SetLeftBtnImgSrcNine(Enum<ORV::UISTATE>(state), InText(source), InText(nine));
} catch (...) {
}

ORVKC_API int32_t HScrollBar_GetLeftButtonX(CORVHScrollBar* bar) try {
    // As with the thumb, the button's position is read-only here, while its width and height have
    // setters.
    return bar->GetLeftButtonX();
} catch (...) {
    return 0;
}

ORVKC_API int32_t HScrollBar_GetLeftButtonY(CORVHScrollBar* bar) try {
    return bar->GetLeftButtonY();
} catch (...) {
    return 0;
}

ORVKC_API int32_t HScrollBar_GetLeftButtonWidth(CORVHScrollBar* bar) try {
    return bar->GetLeftButtonWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t HScrollBar_GetLeftButtonHeight(CORVHScrollBar* bar) try {
    return bar->GetLeftButtonHeight();
} catch (...) {
    return 0;
}

ORVKC_API void HScrollBar_SetLeftButtonWidth(CORVHScrollBar* bar, int32_t width) try {
    bar->SetLeftButtonWidth(width);
} catch (...) {
}

ORVKC_API void HScrollBar_SetLeftButtonHeight(CORVHScrollBar* bar, int32_t height) try {
    bar->SetLeftButtonHeight(height);
} catch (...) {
}

ORVKC_API void HScrollBar_SetRightBtnImgPath(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* path) try {
    bar->SetRightBtnImgPath(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void HScrollBar_SetRightBtnImgSrcNine(CORVHScrollBar* bar, int32_t state, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    // The argument order matches the thumb and left button versions: state, source, nine. Keeping
    // it the same matters because swapping the two records would not be caught by the compiler.
    bar->SetRightBtnImgSrcNine(Enum<ORV::UISTATE>(state), InText(source), InText(nine));
} catch (...) {
}

ORVKC_API int32_t HScrollBar_GetRightButtonX(CORVHScrollBar* bar) try {
    return bar->GetRightButtonX();
} catch (...) {
    return 0;
}

ORVKC_API int32_t HScrollBar_GetRightButtonY(CORVHScrollBar* bar) try {
    return bar->GetRightButtonY();
} catch (...) {
    return 0;
}

ORVKC_API int32_t HScrollBar_GetRightButtonWidth(CORVHScrollBar* bar) try {
    return bar->GetRightButtonWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t HScrollBar_GetRightButtonHeight(CORVHScrollBar* bar) try {
    return bar->GetRightButtonHeight();
} catch (...) {
    return 0;
}

ORVKC_API void HScrollBar_SetRightButtonWidth(CORVHScrollBar* bar, int32_t width) try {
    bar->SetRightButtonWidth(width);
} catch (...) {
}

ORVKC_API void HScrollBar_SetRightButtonHeight(CORVHScrollBar* bar, int32_t height) try {
    bar->SetRightButtonHeight(height);
} catch (...) {
}

ORVKC_API void HScrollBar_SetOwnerArea(CORVHScrollBar* bar, ORVEngineHandle* area) try {
    // The area handle goes through InArea, whereas HScrollBar_SetOwnerCtrl uses InControl. Both
    // functions accept the same ORVEngineHandle*, so passing a control's handle here compiles and
    // the caller must keep the kinds apart.
    bar->SetOwnerArea(InArea(area));
} catch (...) {
}

ORVKC_API ORVEngineHandle* HScrollBar_GetOwnerArea(CORVHScrollBar* bar) try {
    // OutHandle turns the C++ result into the engine handle that C callers work with, the reverse
    // of the conversion in the setter.
    return OutHandle(bar->GetOwnerArea());
} catch (...) {
    // A caller that gets null cannot tell from it alone whether the call failed, so it should not
    // be taken as proof that no owner was set.
    return nullptr;
}

ORVKC_API void HScrollBar_SetInsideCtrl(CORVHScrollBar* bar, int32_t inside) try {
    bar->SetInsideCtrl(InBool(inside));
} catch (...) {
}

ORVKC_API int32_t HScrollBar_IsInsideCtrl(CORVHScrollBar* bar) try {
    return OutBool(bar->IsInsideCtrl());
} catch (...) {
    return 0;
}

ORVKC_API void HScrollBar_SetOwnerCtrl(CORVHScrollBar* bar, ORVEngineHandle* control) try {
    // Owner control and owner area are passed on separately; this call hands the bar no area, so a
    // bar that needs both takes two calls.
    bar->SetOwnerCtrl(InControl(control));
} catch (...) {
}

ORVKC_API ORVEngineHandle* HScrollBar_GetOwnerCtrl(CORVHScrollBar* bar) try {
    return OutHandle(bar->GetOwnerCtrl());
} catch (...) {
    return nullptr;
}

ORVKC_API void HScrollBar_SetScrollPos(CORVHScrollBar* bar, int32_t pos) try {
    // The position is not limited to the document width here; for instance, -5 is forwarded as -5.
    bar->SetScrollPos(pos);
} catch (...) {
}

ORVKC_API void HScrollBar_SetScrollInfo(CORVHScrollBar* bar, int32_t docWidth, int32_t visibleWidth, int32_t pos) try {
    // The three integers differ only by place: document width, visible width, position. For a
    // document of 1000 seen through 200 at position 300 the call is (bar, 1000, 200, 300), and
    // swapping the first two would still compile.
    bar->SetScrollInfo(docWidth, visibleWidth, pos);
} catch (...) {
}

}  // extern "C"
