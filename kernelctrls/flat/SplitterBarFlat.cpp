// The flat functions of the splitter bar (CORVSplitterBar), declared in include/OrvelleKernelCtrls.h,
// written from the method list in input/SplitterBar.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "input/SplitterBar.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVSplitterBar* SplitterBar_New(ORVEngineHandle* handle) try {
    return NewControl<CORVSplitterBar>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void SplitterBar_Delete(void* splitter) try {
    DeleteControl<CORVSplitterBar>(splitter);
} catch (...) {
}

ORVKC_API void SplitterBar_SetBgDrawColor(CORVSplitterBar* splitter, int32_t drawColor) try {
    splitter->SetBgDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t SplitterBar_GetBgDrawColor(CORVSplitterBar* splitter) try {
    return OutBool(splitter->GetBgDrawColor());
} catch (...) {
    return 0;
}

ORVKC_API void SplitterBar_SetBgImage(CORVSplitterBar* splitter, int32_t state, const ORVStrRecord* path) try {
    splitter->SetBgImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void SplitterBar_SetBgColor(CORVSplitterBar* splitter, int32_t state, ORVColor color) try {
    splitter->SetBgColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API void SplitterBar_SetUpFormName(CORVSplitterBar* splitter, const ORVStrRecord* name) try {
    splitter->SetUpFormName(InText(name));
} catch (...) {
}

ORVKC_API void SplitterBar_SetDownFormName(CORVSplitterBar* splitter, const ORVStrRecord* name) try {
    splitter->SetDownFormName(InText(name));
} catch (...) {
}

ORVKC_API void SplitterBar_SetUpMin(CORVSplitterBar* splitter, int32_t min) try {
    splitter->SetUpMin(min);
} catch (...) {
}

ORVKC_API int32_t SplitterBar_GetUpMin(CORVSplitterBar* splitter) try {
    return splitter->GetUpMin();
} catch (...) {
    return 0;
}

ORVKC_API void SplitterBar_SetDownMin(CORVSplitterBar* splitter, int32_t min) try {
    splitter->SetDownMin(min);
} catch (...) {
}

ORVKC_API int32_t SplitterBar_GetDownMin(CORVSplitterBar* splitter) try {
    return splitter->GetDownMin();
} catch (...) {
    return 0;
}

ORVKC_API void SplitterBar_SetVerticalDrag(CORVSplitterBar* splitter, int32_t vertical) try {
    splitter->SetVerticalDrag(InBool(vertical));
} catch (...) {
}

ORVKC_API int32_t SplitterBar_GetVerticalDrag(CORVSplitterBar* splitter) try {
    return OutBool(splitter->GetVerticalDrag());
} catch (...) {
    return 0;
}

ORVKC_API void SplitterBar_SetCtrlWidth(CORVSplitterBar* splitter, int32_t width) try {
    splitter->SetCtrlWidth(width);
} catch (...) {
}

ORVKC_API void SplitterBar_SetCtrlHeight(CORVSplitterBar* splitter, int32_t height) try {
    splitter->SetCtrlHeight(height);
} catch (...) {
}

}  // extern "C"
