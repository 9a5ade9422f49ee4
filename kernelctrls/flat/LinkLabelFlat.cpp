// The flat functions of the link label (CORVLinkLabel), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/LinkLabel.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/LinkLabel.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// The result is a CORVLinkLabel, which the LinkLabel functions expect; the Label functions take a
// CORVLabel and are a separate set, even where the names match. Test for null before using it.
ORVKC_API CORVLinkLabel* LinkLabel_New(ORVEngineHandle* handle) try {
    return NewControl<CORVLinkLabel>(handle);
} catch (...) {
    return nullptr;
}

// The type is known just from the template argument, since a void pointer tells nothing about its
// object. The pointer must come from LinkLabel_New and must not be used once this has returned.
ORVKC_API void LinkLabel_Delete(void* label) try {
    DeleteControl<CORVLinkLabel>(label);
} catch (...) {
}

// The state crosses the C boundary as a plain number and becomes a UISTATE here. As state is an
// int32_t for the caller, the compiler cannot catch a number meant for another enum.
ORVKC_API void LinkLabel_SetBackgroundImage(CORVLinkLabel* label, int32_t state, const ORVStrRecord* path) try {
    label->SetBackgroundImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void LinkLabel_SetFontColor(CORVLinkLabel* label, int32_t state, ORVColor color) try {
    label->SetFontColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

// Setter and getter differ in form: LinkLabel_SetFontColor takes an ORVColor, but the method
// returns the color as text, so it comes back through a string record. A caller cannot pass the
// result straight to the setter.
ORVKC_API void LinkLabel_GetFontColor(CORVLinkLabel* label, int32_t state, ORVOutStrRecord* color) try {
    OutText(color, label->GetFontColor(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

ORVKC_API void LinkLabel_SetText(CORVLinkLabel* label, int32_t state, const ORVStrRecord* text) try {
    label->SetText(Enum<ORV::UISTATE>(state), InText(text));
} catch (...) {
}

ORVKC_API void LinkLabel_GetText(CORVLinkLabel* label, int32_t state, ORVOutStrRecord* text) try {
    // If GetText throws, OutText does not run, and the record still holds what the caller had in
    // it, which may be the text of a state read earlier.
    OutText(text, label->GetText(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

// Two int32_t values stand side by side, first the state and then the flag. Swapping them still
// compiles in the caller: 2 and 1 mean state 2 with flag 1, while 1 and 2 address state 1.
ORVKC_API void LinkLabel_SetIsMultiLine(CORVLinkLabel* label, int32_t state, int32_t multiLine) try {
    label->SetIsMultiLine(Enum<ORV::UISTATE>(state), InBool(multiLine));
} catch (...) {
}

ORVKC_API int32_t LinkLabel_GetIsMultiLine(CORVLinkLabel* label, int32_t state) try {
    return OutBool(label->GetIsMultiLine(Enum<ORV::UISTATE>(state)));
} catch (...) {
    return 0;
}

ORVKC_API void LinkLabel_SetFontSize(CORVLinkLabel* label, int32_t state, int32_t size) try {
    label->SetFontSize(Enum<ORV::UISTATE>(state), size);
} catch (...) {
}

ORVKC_API int32_t LinkLabel_GetFontSize(CORVLinkLabel* label, int32_t state) try {
    return label->GetFontSize(Enum<ORV::UISTATE>(state));
} catch (...) {
    // A 0 can come from the method or from an exception, so it is not a sure sign of either.
    return 0;
}

ORVKC_API void LinkLabel_SetFontFamily(CORVLinkLabel* label, int32_t state, const ORVStrRecord* family) try {
    label->SetFontFamily(Enum<ORV::UISTATE>(state), InText(family));
} catch (...) {
}

ORVKC_API void LinkLabel_GetFontFamily(CORVLinkLabel* label, int32_t state, ORVOutStrRecord* family) try {
    OutText(family, label->GetFontFamily(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

ORVKC_API void LinkLabel_SetIsUnderline(CORVLinkLabel* label, int32_t state, int32_t underline) try {
    label->SetIsUnderline(Enum<ORV::UISTATE>(state), InBool(underline));
} catch (...) {
}

ORVKC_API int32_t LinkLabel_GetIsUnderline(CORVLinkLabel* label, int32_t state) try {
    return OutBool(label->GetIsUnderline(Enum<ORV::UISTATE>(state)));
} catch (...) {
    return 0;
}

ORVKC_API void LinkLabel_SetIsItalic(CORVLinkLabel* label, int32_t state, int32_t italic) try {
    label->SetIsItalic(Enum<ORV::UISTATE>(state), InBool(italic));
} catch (...) {
}

ORVKC_API int32_t LinkLabel_GetIsItalic(CORVLinkLabel* label, int32_t state) try {
    return OutBool(label->GetIsItalic(Enum<ORV::UISTATE>(state)));
} catch (...) {
    return 0;
}

ORVKC_API void LinkLabel_SetIsBold(CORVLinkLabel* label, int32_t state, int32_t bold) try {
    label->SetIsBold(Enum<ORV::UISTATE>(state), InBool(bold));
} catch (...) {
}

ORVKC_API int32_t LinkLabel_GetIsBold(CORVLinkLabel* label, int32_t state) try {
    return OutBool(label->GetIsBold(Enum<ORV::UISTATE>(state)));
} catch (...) {
    return 0;
}

// Unlike the text and font functions above, this setting and the URL settings below take no state:
// they hold for the label as a whole.
ORVKC_API void LinkLabel_SetIsHyperLinkStyle(CORVLinkLabel* label, int32_t hyperlink) try {
    label->SetIsHyperLinkStyle(InBool(hyperlink));
} catch (...) {
}

ORVKC_API int32_t LinkLabel_GetIsHyperLinkStyle(CORVLinkLabel* label) try {
    return OutBool(label->GetIsHyperLinkStyle());
} catch (...) {
    return 0;
}

ORVKC_API void LinkLabel_SetHyperLinkUrl(CORVLinkLabel* label, const ORVStrRecord* url) try {
    label->SetHyperLinkUrl(InText(url));
} catch (...) {
}

ORVKC_API void LinkLabel_GetHyperLinkUrl(CORVLinkLabel* label, ORVOutStrRecord* url) try {
    OutText(url, label->GetHyperLinkUrl());
} catch (...) {
}

ORVKC_API void LinkLabel_SetIsAutoOpenUrl(CORVLinkLabel* label, int32_t autoOpen) try {
    label->SetIsAutoOpenUrl(InBool(autoOpen));
} catch (...) {
}

ORVKC_API int32_t LinkLabel_GetIsAutoOpenUrl(CORVLinkLabel* label) try {
    return OutBool(label->GetIsAutoOpenUrl());
} catch (...) {
    return 0;
}

}  // extern "C"
