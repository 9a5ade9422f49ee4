// The flat functions of the native-window host (CORVHwndObj), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/HwndObj.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/HwndObj.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVHwndObj* HwndObj_New(ORVEngineHandle* handle) try {
    return NewControl<CORVHwndObj>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void HwndObj_Delete(void* host) try {
    DeleteControl<CORVHwndObj>(host);
} catch (...) {
}

ORVKC_API void HwndObj_SetBackColor(CORVHwndObj* host, ORVColor color) try {
    host->SetBackColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor HwndObj_GetBackColor(CORVHwndObj* host) try {
    return OutColor(host->GetBackColor());
} catch (...) {
    return 0;
}

ORVKC_API void HwndObj_Attach(CORVHwndObj* host, double window, int32_t visible) try {
    host->Attach(window, InBool(visible));
} catch (...) {
}

ORVKC_API void HwndObj_Detach(CORVHwndObj* host, double window) try {
    host->Detach(window);
} catch (...) {
}

ORVKC_API void HwndObj_DetachAll(CORVHwndObj* host) try {
    host->DetachAll();
} catch (...) {
}

ORVKC_API int32_t HwndObj_IsAttachedHandleExits(CORVHwndObj* host, double window) try {
    return OutBool(host->IsAttachedHandleExits(window));
} catch (...) {
    return 0;
}

ORVKC_API void HwndObj_SetWinObjVisible(CORVHwndObj* host, double window, int32_t visible) try {
    host->SetWinObjVisible(window, InBool(visible));
} catch (...) {
}

ORVKC_API void HwndObj_SetVisible(CORVHwndObj* host, int32_t visible) try {
    host->SetVisible(InBool(visible));
} catch (...) {
}

ORVKC_API void HwndObj_ReSize(CORVHwndObj* host) try {
    host->ReSize();
} catch (...) {
}

}  // extern "C"
