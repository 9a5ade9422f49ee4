// The flat functions of the round picture (CORVRoundPicture), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/RoundPicture.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/RoundPicture.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVRoundPicture* RoundPicture_New(ORVEngineHandle* handle) try {
    return NewControl<CORVRoundPicture>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void RoundPicture_Delete(void* picture) try {
    DeleteControl<CORVRoundPicture>(picture);
} catch (...) {
}

ORVKC_API void RoundPicture_SetRadius(CORVRoundPicture* picture, int32_t radius) try {
    picture->SetRadius(radius);
} catch (...) {
}

ORVKC_API void RoundPicture_SetAutoSize(CORVRoundPicture* picture, int32_t autoSize) try {
    picture->SetAutoSize(InBool(autoSize));
} catch (...) {
}

ORVKC_API void RoundPicture_SetPicturePath(CORVRoundPicture* picture, const ORVStrRecord* path) try {
    picture->SetPicturePath(InText(path));
} catch (...) {
}

ORVKC_API void RoundPicture_GetPicturePath(CORVRoundPicture* picture, ORVOutStrRecord* path) try {
    OutText(path, picture->GetPicturePath());
} catch (...) {
}

}  // extern "C"
