// The flat functions of the scroll container (CORVScrollContainer), declared in include/OrvelleKernelCtrls.h,
// written from the method list in input/ScrollContainer.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "input/ScrollContainer.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVScrollContainer* ScrollContainer_New(ORVEngineHandle* handle) try {
    return NewControl<CORVScrollContainer>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void ScrollContainer_Delete(void* container) try {
    DeleteControl<CORVScrollContainer>(container);
} catch (...) {
}

ORVKC_API void ScrollContainer_SetContainerForm(CORVScrollContainer* container, const ORVStrRecord* name) try {
    container->SetContainerForm(InText(name));
} catch (...) {
}

ORVKC_API void ScrollContainer_SetVScrollBarName(CORVScrollContainer* container, const ORVStrRecord* name) try {
    container->SetVScrollBarName(InText(name));
} catch (...) {
}

ORVKC_API void ScrollContainer_SetHScrollBarName(CORVScrollContainer* container, const ORVStrRecord* name) try {
    container->SetHScrollBarName(InText(name));
} catch (...) {
}

ORVKC_API void ScrollContainer_SetContainerFormVerOffset(CORVScrollContainer* container, int32_t offset) try {
    container->SetContainerFormVerOffset(offset);
} catch (...) {
}

}  // extern "C"
