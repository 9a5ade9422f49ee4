// The flat functions of the progress bar (CORVProgressBar), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/ProgressBar.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/ProgressBar.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVProgressBar* ProgressBar_New(ORVEngineHandle* handle) try {
    return NewControl<CORVProgressBar>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void ProgressBar_Delete(void* bar) try {
    DeleteControl<CORVProgressBar>(bar);
} catch (...) {
}

ORVKC_API void ProgressBar_SetBackColor(CORVProgressBar* bar, ORVColor color) try {
    bar->SetBackColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor ProgressBar_GetBackColor(CORVProgressBar* bar) try {
    return OutColor(bar->GetBackColor());
} catch (...) {
    return 0;
}

ORVKC_API void ProgressBar_SetForeColor(CORVProgressBar* bar, ORVColor color) try {
    bar->SetForeColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor ProgressBar_GetForeColor(CORVProgressBar* bar) try {
    return OutColor(bar->GetForeColor());
} catch (...) {
    return 0;
}

ORVKC_API void ProgressBar_SetBackImage(CORVProgressBar* bar, const ORVStrRecord* path) try {
    bar->SetBackImage(InText(path));
} catch (...) {
}

ORVKC_API void ProgressBar_GetBackImage(CORVProgressBar* bar, ORVOutStrRecord* path) try {
    OutText(path, bar->GetBackImage());
} catch (...) {
}

ORVKC_API void ProgressBar_SetForeImage(CORVProgressBar* bar, const ORVStrRecord* path) try {
    bar->SetForeImage(InText(path));
} catch (...) {
}

ORVKC_API void ProgressBar_GetForeImage(CORVProgressBar* bar, ORVOutStrRecord* path) try {
    OutText(path, bar->GetForeImage());
} catch (...) {
}

ORVKC_API void ProgressBar_SetTextVisible(CORVProgressBar* bar, int32_t visible) try {
    bar->SetTextVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t ProgressBar_GetTextVisible(CORVProgressBar* bar) try {
    return OutBool(bar->GetTextVisible());
} catch (...) {
    return 0;
}

ORVKC_API void ProgressBar_SetFontSize(CORVProgressBar* bar, int32_t size) try {
    bar->SetFontSize(size);
} catch (...) {
}

ORVKC_API int32_t ProgressBar_GetFontSize(CORVProgressBar* bar) try {
    return bar->GetFontSize();
} catch (...) {
    return 0;
}

ORVKC_API void ProgressBar_SetFontColor(CORVProgressBar* bar, ORVColor color) try {
    bar->SetFontColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor ProgressBar_GetFontColor(CORVProgressBar* bar) try {
    return OutColor(bar->GetFontColor());
} catch (...) {
    return 0;
}

ORVKC_API void ProgressBar_SetGap(CORVProgressBar* bar, int32_t gap) try {
    bar->SetGap(gap);
} catch (...) {
}

ORVKC_API int32_t ProgressBar_GetGap(CORVProgressBar* bar) try {
    return bar->GetGap();
} catch (...) {
    return 0;
}

ORVKC_API void ProgressBar_SetProgress(CORVProgressBar* bar, int32_t value) try {
    bar->SetProgress(value);
} catch (...) {
}

ORVKC_API int32_t ProgressBar_GetProgress(CORVProgressBar* bar) try {
    return bar->GetProgress();
} catch (...) {
    return 0;
}

ORVKC_API void ProgressBar_SetRange(CORVProgressBar* bar, int32_t minimum, int32_t maximum) try {
    bar->SetRange(minimum, maximum);
} catch (...) {
}

}  // extern "C"
