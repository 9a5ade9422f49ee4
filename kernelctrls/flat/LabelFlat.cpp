// The flat functions of the label (CORVLabel), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/Label.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/Label.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// The pointer returned here is the first argument of the other Label functions, which call
// straight through it without a check, so a caller must test it for null before going on. The
// handle goes to NewControl as it came; nothing in this function examines it.
ORVKC_API CORVLabel* Label_New(ORVEngineHandle* handle) try {
    return NewControl<CORVLabel>(handle);
} catch (...) {
    // An exception must not leave an extern "C" function, whose caller may be C or another
    // language with no way to handle it, so a failed creation shows up as null.
    return nullptr;
}

// A void pointer carries no type, so the compiler accepts a pointer to some other control here,
// while DeleteControl is told that it is a CORVLabel. Pass what Label_New returned, and make no
// further Label call with it afterwards.
ORVKC_API void Label_Delete(void* label) try {
    DeleteControl<CORVLabel>(label);
} catch (...) {
}

// Both numbers are switches, not sizes: a call with 200 and 50 hands two bools to the method, and
// the pixel values 200 and 50 do not reach it.
ORVKC_API void Label_SetAutoResize(CORVLabel* label, int32_t width, int32_t height) try {
    label->SetAutoResize(InBool(width), InBool(height));
} catch (...) {
}

ORVKC_API int32_t Label_GetWidth(CORVLabel* label) try {
    return label->GetWidth();
} catch (...) {
    // The same 0 stands for an exception and for a width that really is 0, so the result alone
    // does not tell them apart.
    return 0;
}

ORVKC_API int32_t Label_GetHeight(CORVLabel* label) try {
    return label->GetHeight();
} catch (...) {
    return 0;
}

ORVKC_API int32_t Label_GetTextLineCount(CORVLabel* label) try {
    return label->GetTextLineCount();
} catch (...) {
    return 0;
}

ORVKC_API void Label_SetDrawColor(CORVLabel* label, int32_t drawColor) try {
    label->SetDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t Label_IsDrawColor(CORVLabel* label) try {
    return OutBool(label->IsDrawColor());
} catch (...) {
    return 0;
}

ORVKC_API void Label_SetBackGroundColor(CORVLabel* label, ORVColor color) try {
    label->SetBackGroundColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor Label_GetBackGroundColor(CORVLabel* label) try {
    return OutColor(label->GetBackGroundColor());
} catch (...) {
    // ORVColor has no value set aside for failure; 0 can also be a color the label really holds.
    return 0;
}

ORVKC_API void Label_SetBackGroundImage(CORVLabel* label, const ORVStrRecord* path) try {
    label->SetBackGroundImage(InText(path));
} catch (...) {
}

ORVKC_API void Label_GetBackGroundImage(CORVLabel* label, ORVOutStrRecord* path) try {
    // The getter is an argument of OutText, so it runs first. If it throws, OutText is not entered
    // and this function leaves the caller's record as it was.
    OutText(path, label->GetBackGroundImage());
} catch (...) {
}

ORVKC_API void Label_SetText(CORVLabel* label, const ORVStrRecord* text) try {
    // The text is converted before SetText is entered. If the conversion throws, the label keeps
    // its former text and the caller gets no sign of it.
    label->SetText(InText(text));
} catch (...) {
}

ORVKC_API void Label_GetText(CORVLabel* label, ORVOutStrRecord* text) try {
    OutText(text, label->GetText());
} catch (...) {
}

ORVKC_API void Label_SetMultiLine(CORVLabel* label, int32_t multiLine) try {
    label->SetMultiLine(InBool(multiLine));
} catch (...) {
}

ORVKC_API int32_t Label_IsMultiLine(CORVLabel* label) try {
    return OutBool(label->IsMultiLine());
} catch (...) {
    return 0;
}

ORVKC_API void Label_SetFontSize(CORVLabel* label, int32_t size) try {
    label->SetFontSize(size);
} catch (...) {
}

ORVKC_API int32_t Label_GetFontSize(CORVLabel* label) try {
    return label->GetFontSize();
} catch (...) {
    return 0;
}

ORVKC_API void Label_SetFontColor(CORVLabel* label, ORVColor color) try {
    label->SetFontColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor Label_GetFontColor(CORVLabel* label) try {
    return OutColor(label->GetFontColor());
} catch (...) {
    return 0;
}

ORVKC_API void Label_SetFontFamily(CORVLabel* label, const ORVStrRecord* family) try {
    label->SetFontFamily(InText(family));
} catch (...) {
}

ORVKC_API void Label_GetFontFamily(CORVLabel* label, ORVOutStrRecord* family) try {
    OutText(family, label->GetFontFamily());
} catch (...) {
}

ORVKC_API void Label_SetUnderline(CORVLabel* label, int32_t underline) try {
    label->SetUnderline(InBool(underline));
} catch (...) {
}

ORVKC_API int32_t Label_IsUnderline(CORVLabel* label) try {
    return OutBool(label->IsUnderline());
} catch (...) {
    return 0;
}

ORVKC_API void Label_SetItalic(CORVLabel* label, int32_t italic) try {
    label->SetItalic(InBool(italic));
} catch (...) {
}

ORVKC_API int32_t Label_IsItalic(CORVLabel* label) try {
    return OutBool(label->IsItalic());
} catch (...) {
    return 0;
}

ORVKC_API void Label_SetBold(CORVLabel* label, int32_t bold) try {
    label->SetBold(InBool(bold));
} catch (...) {
}

ORVKC_API int32_t Label_IsBold(CORVLabel* label) try {
    return OutBool(label->IsBold());
} catch (...) {
    return 0;
}

// The flag goes to the method with the alignment, which is text rather than an enum number.
// Label_GetAlignType takes the same flag, so reading a setting back needs the value it was set
// with.
ORVKC_API void Label_SetAlignType(CORVLabel* label, int32_t horizontal, const ORVStrRecord* align) try {
    label->SetAlignType(InBool(horizontal), InText(align));
} catch (...) {
}

ORVKC_API void Label_GetAlignType(CORVLabel* label, int32_t horizontal, ORVOutStrRecord* align) try {
    OutText(align, label->GetAlignType(InBool(horizontal)));
} catch (...) {
}

ORVKC_API void Label_SetHyperLink(CORVLabel* label, int32_t hyperlink) try {
    label->SetHyperLink(InBool(hyperlink));
} catch (...) {
}

ORVKC_API int32_t Label_IsHyperLink(CORVLabel* label) try {
    return OutBool(label->IsHyperLink());
} catch (...) {
    return 0;
}

ORVKC_API void Label_SetHyperLinkUrl(CORVLabel* label, const ORVStrRecord* url) try {
    label->SetHyperLinkUrl(InText(url));
} catch (...) {
}

ORVKC_API void Label_GetHyperLinkUrl(CORVLabel* label, ORVOutStrRecord* url) try {
    OutText(url, label->GetHyperLinkUrl());
} catch (...) {
}

// Callers bind to this exact exported name, its spelling included, so renaming it breaks them when
// they link or load.
ORVKC_API void Label_SetUseShellExcute(CORVLabel* label, int32_t use) try {
    label->SetUseShellExcute(InBool(use));
} catch (...) {
}

ORVKC_API int32_t Label_IsUseShellExcute(CORVLabel* label) try {
    return OutBool(label->IsUseShellExcute());
} catch (...) {
    return 0;
}

ORVKC_API void Label_SetOmit(CORVLabel* label, int32_t omit) try {
    label->SetOmit(InBool(omit));
} catch (...) {
}

ORVKC_API int32_t Label_IsOmit(CORVLabel* label) try {
    return OutBool(label->IsOmit());
} catch (...) {
    return 0;
}

}  // extern "C"
