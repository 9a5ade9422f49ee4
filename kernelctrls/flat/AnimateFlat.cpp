// The flat functions of the animation (CORVAnimate), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/Animate.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/Animate.h"
#include "flat/FlatBodies.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVAnimate* Animate_New(ORVEngineHandle* handle) try {
    return NewControl<CORVAnimate>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void Animate_Delete(void* animation) try {
    DeleteControl<CORVAnimate>(animation);
} catch (...) {
}

ORVKC_API int32_t Animate_IsGifState(CORVAnimate* animation) try {
    return OutBool(animation->IsGifState());
} catch (...) {
    return 0;
}

ORVKC_API void Animate_SetGifState(CORVAnimate* animation, int32_t isGif) try {
    animation->SetGifState(InBool(isGif));
} catch (...) {
}

ORVKC_API int32_t Animate_GetCurFramePos(CORVAnimate* animation) try {
    return animation->GetCurFramePos();
} catch (...) {
    return 0;
}

ORVKC_API void Animate_SetCurFramePos(CORVAnimate* animation, int32_t frame) try {
    animation->SetCurFramePos(frame);
} catch (...) {
}

ORVKC_API void Animate_SetGifStart(CORVAnimate* animation) try {
    FlatSetGifStart(animation);
} catch (...) {
}

ORVKC_API void Animate_SetGifPause(CORVAnimate* animation) try {
    FlatSetGifPause(animation);
} catch (...) {
}

ORVKC_API void Animate_SetGifPath(CORVAnimate* animation, const ORVStrRecord* path) try {
    animation->SetGifPath(InText(path));
} catch (...) {
}

ORVKC_API void Animate_SetPicPath(CORVAnimate* animation, const ORVStrRecord* path, int32_t offset, int32_t interval) try {
    animation->SetPicPath(InText(path), offset, interval);
} catch (...) {
}

}  // extern "C"
