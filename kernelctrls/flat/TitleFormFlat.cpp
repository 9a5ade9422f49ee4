// The flat functions of the title-bar form (CORVTitleForm), declared in include/OrvelleKernelCtrls.h,
// written from the method list in containers/TitleForm.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "containers/TitleForm.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Gives callers of plain C functions control over a form with its own title bar: background,
// title, icons, drag limits, border sizes and switches. TitleForm_New yields the pointer that the
// other functions take, and TitleForm_Delete ends its use. Sizes and switches mostly come as a
// getter and a setter on the same value held by the form, so nothing is stored here between calls.
// Setters return nothing, which makes reading the value back the way to confirm one. The form
// pointer is used unchecked and must be live.
ORVKC_API CORVTitleForm* TitleForm_New(ORVEngineHandle* handle) try {
    return NewControl<CORVTitleForm>(handle);
} catch (...) {
    return nullptr;
}

// The form arrives as void*, so the compiler doesn't check its kind. It must come from
// TitleForm_New, since the template argument fixes the type to be deleted.
ORVKC_API void TitleForm_Delete(void* form) try {
    DeleteControl<CORVTitleForm>(form);
} catch (...) {
}

ORVKC_API void TitleForm_SetDrawColor(CORVTitleForm* form, int32_t drawColor) try {
    form->SetDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t TitleForm_IsDrawColor(CORVTitleForm* form) try {
    return OutBool(form->IsDrawColor());
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetBackColor(CORVTitleForm* form, ORVColor color) try {
    form->SetBackColor(InColor(color));
} catch (...) {
}

// The result after an exception is 0, which is also a possible ORVColor value. A caller can't tell
// a failed read from a form whose colour converts to 0.
ORVKC_API ORVColor TitleForm_GetBackColor(CORVTitleForm* form) try {
    return OutColor(form->GetBackColor());
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetBackImage(CORVTitleForm* form, const ORVStrRecord* path) try {
    form->SetBackImage(InText(path));
} catch (...) {
}

ORVKC_API void TitleForm_GetBackImage(CORVTitleForm* form, ORVOutStrRecord* path) try {
    // GetBackImage is evaluated before OutText is entered. If it throws, the record keeps its
    // former content, so a reused record may still show an older path.
    OutText(path, form->GetBackImage());
} catch (...) {
}

ORVKC_API void TitleForm_SetTitleText(CORVTitleForm* form, const ORVStrRecord* text) try {
    form->SetTitleText(InText(text));
} catch (...) {
}

// This switch and the three icon switches after it have no getter, so a caller that needs the
// current setting must remember what it last passed.
ORVKC_API void TitleForm_ShowTitleBarIcon(CORVTitleForm* form, int32_t show) try {
    form->ShowTitleBarIcon(InBool(show));
} catch (...) {
}

ORVKC_API void TitleForm_ShowMinIcon(CORVTitleForm* form, int32_t show) try {
    form->ShowMinIcon(InBool(show));
} catch (...) {
}

ORVKC_API void TitleForm_ShowMaxIcon(CORVTitleForm* form, int32_t show) try {
    form->ShowMaxIcon(InBool(show));
} catch (...) {
}

ORVKC_API void TitleForm_ShowCloseIcon(CORVTitleForm* form, int32_t show) try {
    form->ShowCloseIcon(InBool(show));
} catch (...) {
}

// In spite of its name, this takes no width: the caller can only trigger the method, and whatever
// width results is decided by the form.
ORVKC_API void TitleForm_SetTitleTextWidth(CORVTitleForm* form) try {
    form->SetTitleTextWidth();
} catch (...) {
}

// Because 0 also stands for a caught exception, take care when changing a value relative to the
// old one. With a width of 200, a failed read followed by adding 10 would set 10 instead of 210.
// The other size getters return the same 0.
ORVKC_API int32_t TitleForm_GetDragMinWidth(CORVTitleForm* form) try {
    return form->GetDragMinWidth();
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetDragMinWidth(CORVTitleForm* form, int32_t value) try {
    form->SetDragMinWidth(value);
} catch (...) {
}

ORVKC_API int32_t TitleForm_GetDragMinHeight(CORVTitleForm* form) try {
    return form->GetDragMinHeight();
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetDragMinHeight(CORVTitleForm* form, int32_t value) try {
    form->SetDragMinHeight(value);
} catch (...) {
}

ORVKC_API int32_t TitleForm_GetTopHeight(CORVTitleForm* form) try {
    return form->GetTopHeight();
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetTopHeight(CORVTitleForm* form, int32_t value) try {
    form->SetTopHeight(value);
} catch (...) {
}

ORVKC_API int32_t TitleForm_GetBottomHeight(CORVTitleForm* form) try {
    return form->GetBottomHeight();
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetBottomHeight(CORVTitleForm* form, int32_t value) try {
    form->SetBottomHeight(value);
} catch (...) {
}

ORVKC_API int32_t TitleForm_GetLeftWidth(CORVTitleForm* form) try {
    return form->GetLeftWidth();
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetLeftWidth(CORVTitleForm* form, int32_t value) try {
    form->SetLeftWidth(value);
} catch (...) {
}

ORVKC_API int32_t TitleForm_GetRightWidth(CORVTitleForm* form) try {
    return form->GetRightWidth();
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetRightWidth(CORVTitleForm* form, int32_t value) try {
    form->SetRightWidth(value);
} catch (...) {
}

ORVKC_API int32_t TitleForm_GetDragable(CORVTitleForm* form) try {
    return OutBool(form->GetDragable());
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetDragable(CORVTitleForm* form, int32_t value) try {
    form->SetDragable(InBool(value));
} catch (...) {
}

ORVKC_API int32_t TitleForm_GetPrePixel(CORVTitleForm* form) try {
    return OutBool(form->GetPrePixel());
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetPrePixel(CORVTitleForm* form, int32_t value) try {
    form->SetPrePixel(InBool(value));
} catch (...) {
}

// A 0 here may come from an exception as well as from a false setting, as with the other switch
// getters, so it doesn't prove that the setting is off.
ORVKC_API int32_t TitleForm_GetResizeable(CORVTitleForm* form) try {
    return OutBool(form->GetResizeable());
} catch (...) {
    return 0;
}

ORVKC_API void TitleForm_SetResizeable(CORVTitleForm* form, int32_t value) try {
    form->SetResizeable(InBool(value));
} catch (...) {
}

}  // extern "C"
