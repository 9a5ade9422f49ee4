// The flat functions of the form (CORVForm), declared in include/OrvelleKernelCtrls.h,
// written from the method list in containers/Form.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "containers/Form.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Exposes a form to C callers as an opaque pointer with paired setters and getters for its
// background, drag and resize flags, edge sizes and drag limits. Form_New has to succeed first,
// and Form_Delete must come last, because the functions between them use the pointer without
// testing it. Each property is passed in a call of its own, so a group of related values is not
// applied as one step: if one setter fails, those called before it keep their effect. Setters
// report no failure, which leaves reading the value back as the check.
ORVKC_API CORVForm* Form_New(ORVEngineHandle* handle) try {
    return NewControl<CORVForm>(handle);
} catch (...) {
    // An exception while the control is made ends here, so the C caller gets null and must not go
    // on to the setters.
    return nullptr;
}

ORVKC_API void Form_Delete(void* form) try {
    // The type is lost in void*, and CORVForm is named again only here; the pointer must be one
    // from Form_New and must not be used afterwards.
    DeleteControl<CORVForm>(form);
} catch (...) {
}

ORVKC_API void Form_SetDrawColor(CORVForm* form, int32_t drawColor) try {
    form->SetDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t Form_IsDrawColor(CORVForm* form) try {
    return OutBool(form->IsDrawColor());
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetBackColor(CORVForm* form, ORVColor color) try {
    form->SetBackColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor Form_GetBackColor(CORVForm* form) try {
    // The colour passes through OutColor on the way out, the counterpart of InColor in the setter,
    // so callers deal only in ORVColor.
    return OutColor(form->GetBackColor());
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetBackImage(CORVForm* form, const ORVStrRecord* path) try {
    // The path is handed on as text; this function does not look at whether such an image exists,
    // and an exception on the way is swallowed, so the caller is not told.
    form->SetBackImage(InText(path));
} catch (...) {
}

ORVKC_API void Form_GetBackImage(CORVForm* form, ORVOutStrRecord* path) try {
    OutText(path, form->GetBackImage());
} catch (...) {
}

ORVKC_API void Form_SetDisabledBackColor(CORVForm* form, ORVColor color) try {
    // The disabled look has its own colour and image, set apart from the normal pair; this call
    // does not alter what Form_SetBackColor set.
    form->SetDisabledBackColor(InColor(color));
} catch (...) {
}

ORVKC_API ORVColor Form_GetDisabledBackColor(CORVForm* form) try {
    return OutColor(form->GetDisabledBackColor());
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetDisabledBackImage(CORVForm* form, const ORVStrRecord* path) try {
    form->SetDisabledBackImage(InText(path));
} catch (...) {
}

ORVKC_API void Form_GetDisabledBackImage(CORVForm* form, ORVOutStrRecord* path) try {
    OutText(path, form->GetDisabledBackImage());
} catch (...) {
}

ORVKC_API int32_t Form_IsDragable(CORVForm* form) try {
    return OutBool(form->IsDragable());
} catch (...) {
    // 0 is also the answer for a form that is not dragable, so a failed call looks like a plain
    // no.
    return 0;
}

ORVKC_API void Form_SetDragable(CORVForm* form, int32_t value) try {
    form->SetDragable(InBool(value));
} catch (...) {
}

ORVKC_API int32_t Form_IsPrePixel(CORVForm* form) try {
    return OutBool(form->IsPrePixel());
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetPrePixel(CORVForm* form, int32_t value) try {
    form->SetPrePixel(InBool(value));
} catch (...) {
}

ORVKC_API int32_t Form_IsResizeable(CORVForm* form) try {
    return OutBool(form->IsResizeable());
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetResizeable(CORVForm* form, int32_t value) try {
    form->SetResizeable(InBool(value));
} catch (...) {
}

ORVKC_API int32_t Form_GetLeftWidth(CORVForm* form) try {
    return form->GetLeftWidth();
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetLeftWidth(CORVForm* form, int32_t value) try {
    // The value goes through without a sign or range check here. The four edges are independent
    // calls, so setting left to 8 passes nothing on for right, top or bottom.
    form->SetLeftWidth(value);
} catch (...) {
}

ORVKC_API int32_t Form_GetRightWidth(CORVForm* form) try {
    return form->GetRightWidth();
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetRightWidth(CORVForm* form, int32_t value) try {
    form->SetRightWidth(value);
} catch (...) {
}

ORVKC_API int32_t Form_GetTopHeight(CORVForm* form) try {
    return form->GetTopHeight();
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetTopHeight(CORVForm* form, int32_t value) try {
    form->SetTopHeight(value);
} catch (...) {
}

ORVKC_API int32_t Form_GetBottomHeight(CORVForm* form) try {
    return form->GetBottomHeight();
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetBottomHeight(CORVForm* form, int32_t value) try {
    form->SetBottomHeight(value);
} catch (...) {
}

ORVKC_API int32_t Form_GetDragMinWidth(CORVForm* form) try {
    return form->GetDragMinWidth();
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetDragMinWidth(CORVForm* form, int32_t value) try {
    // This function does not compare the minimum with the maximum: a minimum of 500 after a
    // maximum of 300 is forwarded as given, so the caller should keep the two in order.
    form->SetDragMinWidth(value);
} catch (...) {
}

ORVKC_API int32_t Form_GetDragMinHeight(CORVForm* form) try {
    return form->GetDragMinHeight();
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetDragMinHeight(CORVForm* form, int32_t value) try {
    form->SetDragMinHeight(value);
} catch (...) {
}

ORVKC_API int32_t Form_GetDragMaxWidth(CORVForm* form) try {
    return form->GetDragMaxWidth();
} catch (...) {
    // On failure the maximum reads as 0, which a caller should not take for a real limit when it
    // computes a size.
    return 0;
}

ORVKC_API void Form_SetDragMaxWidth(CORVForm* form, int32_t value) try {
    form->SetDragMaxWidth(value);
} catch (...) {
}

ORVKC_API int32_t Form_GetDragMaxHeight(CORVForm* form) try {
    return form->GetDragMaxHeight();
} catch (...) {
    return 0;
}

ORVKC_API void Form_SetDragMaxHeight(CORVForm* form, int32_t value) try {
    form->SetDragMaxHeight(value);
} catch (...) {
}

ORVKC_API void Form_SetScrollBar(CORVForm* form, const ORVEngineHandle* verBar, const ORVEngineHandle* horBar) try {
    // Both handles have the same type, so the order matters and the compiler cannot check it:
    // vertical bar first, horizontal bar second. Both are converted by InControl before the form
    // is called, so an exception from either conversion leaves the form without the call.
    form->SetScrollBar(InControl(verBar), InControl(horBar));
} catch (...) {
}

}  // extern "C"
