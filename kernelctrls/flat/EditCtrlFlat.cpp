// The flat functions of the edit field (CORVEditCtrl), declared in include/OrvelleKernelCtrls.h,
// written from the method list in input/EditCtrl.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "input/EditCtrl.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Lets C callers create an edit field, configure it and read it back through plain functions.
// EditCtrl_New supplies the pointer that the later functions need and EditCtrl_Delete takes it
// back; between the two, calls go straight to the object, with no state kept here. Much of the
// appearance is stored per state, so those functions take a state number before the value, and a
// getter has to be given the same state as the setter it is compared with. Texts come back through
// a record supplied by the caller, while numbers, flags and colours are returned directly.
ORVKC_API CORVEditCtrl* EditCtrl_New(ORVEngineHandle* handle) try {
    return NewControl<CORVEditCtrl>(handle);
} catch (...) {
    // Null is the only sign of failure, so it has to be tested before the pointer goes to another
    // function, none of which checks it before a method call.
    return nullptr;
}

ORVKC_API void EditCtrl_Delete(void* edit) try {
    // With a void* parameter a pointer to a different control would compile here and be treated as
    // a CORVEditCtrl, so pass only what EditCtrl_New returned.
    DeleteControl<CORVEditCtrl>(edit);
} catch (...) {
}

ORVKC_API void EditCtrl_SetDrawColor(CORVEditCtrl* edit, int32_t drawColor) try {
    // The flag travels as int32_t because its width is fixed for C callers, while the size of a
    // C++ bool is left to the implementation.
    edit->SetDrawColor(InBool(drawColor));
} catch (...) {
}

ORVKC_API int32_t EditCtrl_IsDrawColor(CORVEditCtrl* edit) try {
    return OutBool(edit->IsDrawColor());
} catch (...) {
    // A failed call reads as false, so 0 does not prove that the flag is off.
    return 0;
}

ORVKC_API void EditCtrl_SetIsNum(CORVEditCtrl* edit, int32_t isNum) try {
    edit->SetIsNum(InBool(isNum));
} catch (...) {
}

ORVKC_API int32_t EditCtrl_IsNum(CORVEditCtrl* edit) try {
    return OutBool(edit->IsNum());
} catch (...) {
    return 0;
}

ORVKC_API void EditCtrl_SetCtrlFocus(CORVEditCtrl* edit) try {
    edit->SetCtrlFocus();
} catch (...) {
}

ORVKC_API void EditCtrl_SetReadOnly(CORVEditCtrl* edit, int32_t readOnly) try {
    edit->SetReadOnly(InBool(readOnly));
} catch (...) {
}

ORVKC_API int32_t EditCtrl_IsReadOnly(CORVEditCtrl* edit) try {
    return OutBool(edit->IsReadOnly());
} catch (...) {
    return 0;
}

ORVKC_API void EditCtrl_SetBorderVisible(CORVEditCtrl* edit, int32_t visible) try {
    edit->SetBorderVisible(InBool(visible));
} catch (...) {
}

ORVKC_API void EditCtrl_SetBorderColor(CORVEditCtrl* edit, int32_t state, ORVColor color) try {
    // The state number is converted to EDITUISTATE before the method runs, and an exception from
    // that conversion ends in the handler with no border changed by this call.
    edit->SetBorderColor(Enum<ORV::EDITUISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API ORVColor EditCtrl_GetBorderColor(CORVEditCtrl* edit, int32_t state) try {
    return OutColor(edit->GetBorderColor(Enum<ORV::EDITUISTATE>(state)));
} catch (...) {
    // 0 is also a possible ORVColor value, so a caller cannot distinguish a failed read from a
    // colour whose value is 0.
    return 0;
}

ORVKC_API void EditCtrl_SetBorderSize(CORVEditCtrl* edit, int32_t state, int32_t size) try {
    edit->SetBorderSize(Enum<ORV::EDITUISTATE>(state), size);
} catch (...) {
}

ORVKC_API int32_t EditCtrl_GetBorderSize(CORVEditCtrl* edit, int32_t state) try {
    return edit->GetBorderSize(Enum<ORV::EDITUISTATE>(state));
} catch (...) {
    return 0;
}

ORVKC_API void EditCtrl_SetBorderType(CORVEditCtrl* edit, int32_t state, int32_t lineType) try {
    // Two integers become two different enum types here. In C both are int32_t, so swapping state
    // and lineType compiles without complaint.
    edit->SetBorderType(Enum<ORV::EDITUISTATE>(state), Enum<ORV::LINETYPE>(lineType));
} catch (...) {
}

ORVKC_API int32_t EditCtrl_GetBorderType(CORVEditCtrl* edit, int32_t state) try {
    // The method's result converts to int32_t implicitly, with no helper, though the setter needs
    // Enum to go from the number to LINETYPE. If that result became an enum class, this line would
    // stop compiling.
    return edit->GetBorderType(Enum<ORV::EDITUISTATE>(state));
} catch (...) {
    return 0;
}

ORVKC_API void EditCtrl_SetFontSize(CORVEditCtrl* edit, int32_t state, int32_t size) try {
    edit->SetFontSize(Enum<ORV::EDITUISTATE>(state), size);
} catch (...) {
}

ORVKC_API int32_t EditCtrl_GetFontSize(CORVEditCtrl* edit, int32_t state) try {
    return edit->GetFontSize(Enum<ORV::EDITUISTATE>(state));
} catch (...) {
    return 0;
}

ORVKC_API void EditCtrl_SetFontColor(CORVEditCtrl* edit, int32_t state, ORVColor color) try {
    edit->SetFontColor(Enum<ORV::EDITUISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API ORVColor EditCtrl_GetFontColor(CORVEditCtrl* edit, int32_t state) try {
    return OutColor(edit->GetFontColor(Enum<ORV::EDITUISTATE>(state)));
} catch (...) {
    return 0;
}

ORVKC_API void EditCtrl_SetFontFamily(CORVEditCtrl* edit, int32_t state, const ORVStrRecord* family) try {
    edit->SetFontFamily(Enum<ORV::EDITUISTATE>(state), InText(family));
} catch (...) {
}

ORVKC_API void EditCtrl_GetFontFamily(CORVEditCtrl* edit, int32_t state, ORVOutStrRecord* family) try {
    // The family is fetched before OutText is entered, so an exception from the state conversion
    // or the getter leaves the record as the caller prepared it.
    OutText(family, edit->GetFontFamily(Enum<ORV::EDITUISTATE>(state)));
} catch (...) {
}

ORVKC_API void EditCtrl_SetShowDefaultText(CORVEditCtrl* edit, int32_t show) try {
    edit->SetShowDefaultText(InBool(show));
} catch (...) {
}

ORVKC_API int32_t EditCtrl_IsShowDefaultText(CORVEditCtrl* edit) try {
    return OutBool(edit->IsShowDefaultText());
} catch (...) {
    return 0;
}

ORVKC_API void EditCtrl_SetDefaultText(CORVEditCtrl* edit, const ORVStrRecord* text) try {
    // The default text and the flag for showing it are set by separate functions; this one does
    // not touch the flag that EditCtrl_SetShowDefaultText sets.
    edit->SetDefaultText(InText(text));
} catch (...) {
}

ORVKC_API void EditCtrl_GetDefaultText(CORVEditCtrl* edit, ORVOutStrRecord* text) try {
    OutText(text, edit->GetDefaultText());
} catch (...) {
}

ORVKC_API void EditCtrl_SetText(CORVEditCtrl* edit, const ORVStrRecord* text) try {
    edit->SetText(InText(text));
} catch (...) {
}

ORVKC_API void EditCtrl_GetText(CORVEditCtrl* edit, ORVOutStrRecord* text) try {
    // Since the function returns nothing, a caller that must notice a failure can put a known
    // content in the record beforehand and see whether it changed.
    OutText(text, edit->GetText());
} catch (...) {
}

ORVKC_API void EditCtrl_SetPicturePath(CORVEditCtrl* edit, const ORVStrRecord* path) try {
    edit->SetPicturePath(InText(path));
} catch (...) {
}

ORVKC_API void EditCtrl_GetPicturePath(CORVEditCtrl* edit, ORVOutStrRecord* path) try {
    OutText(path, edit->GetPicturePath());
} catch (...) {
}

ORVKC_API void EditCtrl_SetSourceTarget(CORVEditCtrl* edit, const ORVStrRecord* source) try {
    edit->SetSourceTarget(InText(source));
} catch (...) {
}

ORVKC_API void EditCtrl_GetSourceTarget(CORVEditCtrl* edit, ORVOutStrRecord* source) try {
    OutText(source, edit->GetSourceTarget());
} catch (...) {
}

ORVKC_API void EditCtrl_SetNineSplit(CORVEditCtrl* edit, const ORVStrRecord* nine) try {
    edit->SetNineSplit(InText(nine));
} catch (...) {
}

ORVKC_API void EditCtrl_GetNineSplit(CORVEditCtrl* edit, ORVOutStrRecord* nine) try {
    OutText(nine, edit->GetNineSplit());
} catch (...) {
}

ORVKC_API void EditCtrl_SetUsePassWordMode(CORVEditCtrl* edit, int32_t password) try {
    // Only the mode is passed on here; the mask text has its own setter, EditCtrl_SetEncryptChar.
    edit->SetUsePassWordMode(InBool(password));
} catch (...) {
}

ORVKC_API int32_t EditCtrl_IsUsePassWordMode(CORVEditCtrl* edit) try {
    return OutBool(edit->IsUsePassWordMode());
} catch (...) {
    return 0;
}

ORVKC_API void EditCtrl_SetEncryptChar(CORVEditCtrl* edit, const ORVStrRecord* mask) try {
    // The mask arrives as a whole text record, not as a single character, and its length is not
    // checked here.
    edit->SetEncryptChar(InText(mask));
} catch (...) {
}

ORVKC_API void EditCtrl_GetEncryptChar(CORVEditCtrl* edit, ORVOutStrRecord* mask) try {
    OutText(mask, edit->GetEncryptChar());
} catch (...) {
}

ORVKC_API void EditCtrl_SetLimitLen(CORVEditCtrl* edit, int32_t limit) try {
    // The limit is forwarded unchecked, so 0 and negative numbers reach the method too.
    edit->SetLimitLen(limit);
} catch (...) {
}

ORVKC_API int32_t EditCtrl_GetLimitLen(CORVEditCtrl* edit) try {
    return edit->GetLimitLen();
} catch (...) {
    // This 0 may mean a failed call as well as a stored limit of 0, so do not copy it into another
    // field without thought.
    return 0;
}

}  // extern "C"
