// The flat functions of the LED (CORVLed), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/Led.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/Led.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

ORVKC_API CORVLed* Led_New(ORVEngineHandle* handle) try {
    return NewControl<CORVLed>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void Led_Delete(void* led) try {
    DeleteControl<CORVLed>(led);
} catch (...) {
}

ORVKC_API void Led_SetDrawColor(CORVLed* led, int32_t drawColor) try {
    led->SetDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API void Led_SetBgColor(CORVLed* led, ORVColor color) try {
    led->SetBgColor(InColor(color));
} catch (...) {
}

ORVKC_API void Led_SetBgImage(CORVLed* led, const ORVStrRecord* path) try {
    led->SetBgImage(InText(path));
} catch (...) {
}

ORVKC_API void Led_SetLEDText(CORVLed* led, const ORVStrRecord* text) try {
    led->SetLEDText(InText(text));
} catch (...) {
}

ORVKC_API void Led_SetLetterDictionary(CORVLed* led, const ORVStrRecord* dictionary) try {
    led->SetLetterDictionary(InText(dictionary));
} catch (...) {
}

ORVKC_API void Led_SetLetterImagePath(CORVLed* led, const ORVStrRecord* path) try {
    led->SetLetterImagePath(InText(path));
} catch (...) {
}

}  // extern "C"
