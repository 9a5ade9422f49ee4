// The flat functions of the radio box (CORVRadiobox), declared in include/OrvelleKernelCtrls.h,
// written from the method list in basic/Radiobox.h by kernelctrls/flatgen: the build target
// kernel_flat_header rewrites this file with the header, and kernel_flat_header_test fails
// while either differs. Each converts its arguments (frame/Flat.h), calls its method or its
// body written by hand and converts the result; an exception ends in its neutral result.
#include "basic/Radiobox.h"
#include "flat/FlatBodies.h"
#include "frame/Flat.h"

using namespace ORV::flat;

extern "C" {

// Lets C callers configure and query a CORVRadiobox, from its images, texts and colours to its
// group number and selection. Radiobox_New gives the pointer that the other functions need and
// Radiobox_Delete ends its use. Many properties exist once for each ORV::UISTATE, so those
// functions take a state before the value. Texts come back through a record that the caller
// supplies, numbers and flags as the return value. One query, Radiobox_IsBgDrawImgMode, goes
// through a helper and not straight to a method.
ORVKC_API CORVRadiobox* Radiobox_New(ORVEngineHandle* handle) try {
    return NewControl<CORVRadiobox>(handle);
} catch (...) {
    return nullptr;
}

ORVKC_API void Radiobox_Delete(void* radiobox) try {
    DeleteControl<CORVRadiobox>(radiobox);
} catch (...) {
}

ORVKC_API void Radiobox_SetData(CORVRadiobox* radiobox, const ORVStrRecord* data) try {
    radiobox->SetData(InText(data));
} catch (...) {
}

// GetData is evaluated before OutText is entered. If it throws, OutText never runs and the
// caller's record keeps its earlier content, so set the record up before the call.
ORVKC_API void Radiobox_GetData(CORVRadiobox* radiobox, ORVOutStrRecord* data) try {
    OutText(data, radiobox->GetData());
} catch (...) {
}

ORVKC_API void Radiobox_SetBGDrawImgMode(CORVRadiobox* radiobox, int32_t imageMode) try {
    radiobox->SetBGDrawImgMode(InBool(imageMode));
} catch (...) {
}

ORVKC_API int32_t Radiobox_IsBgDrawImgMode(CORVRadiobox* radiobox) try {
    // The only body in this file that is not a direct method call. Its logic belongs in
    // flat/FlatBodies.h, since a change made here is lost when the file is generated again. The
    // helper's result is returned without OutBool.
    return FlatIsBgDrawImgMode(radiobox);
} catch (...) {
    return 0;
}

// Only the image of the given state is addressed, so a box that needs a picture in three states
// takes three calls.
ORVKC_API void Radiobox_SetBackgroundImage(CORVRadiobox* radiobox, int32_t state, const ORVStrRecord* path) try {
    radiobox->SetBackgroundImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

// The state is converted first, then the path is read, and only then is the record filled. A throw
// in either of the first two steps leaves the record alone.
ORVKC_API void Radiobox_GetBackgroundImage(CORVRadiobox* radiobox, int32_t state, ORVOutStrRecord* path) try {
    OutText(path, radiobox->GetBackgroundImage(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

ORVKC_API void Radiobox_SetBackgroundColor(CORVRadiobox* radiobox, int32_t state, ORVColor color) try {
    radiobox->SetBackgroundColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API ORVColor Radiobox_GetBackgroundColor(CORVRadiobox* radiobox, int32_t state) try {
    return OutColor(radiobox->GetBackgroundColor(Enum<ORV::UISTATE>(state)));
} catch (...) {
    // 0 is also a possible ORVColor value, so it cannot serve the caller as an error mark.
    return 0;
}

ORVKC_API void Radiobox_SetTextVisible(CORVRadiobox* radiobox, int32_t visible) try {
    radiobox->SetTextVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t Radiobox_IsTextVisible(CORVRadiobox* radiobox) try {
    return OutBool(radiobox->IsTextVisible());
} catch (...) {
    return 0;
}

ORVKC_API void Radiobox_SetText(CORVRadiobox* radiobox, int32_t state, const ORVStrRecord* text) try {
    radiobox->SetText(Enum<ORV::UISTATE>(state), InText(text));
} catch (...) {
}

ORVKC_API void Radiobox_GetText(CORVRadiobox* radiobox, int32_t state, ORVOutStrRecord* text) try {
    OutText(text, radiobox->GetText(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

// Neither the text colour nor the text size has a getter here, so a caller that needs them later
// has to remember what it set.
ORVKC_API void Radiobox_SetTextColor(CORVRadiobox* radiobox, int32_t state, ORVColor color) try {
    radiobox->SetTextColor(Enum<ORV::UISTATE>(state), InColor(color));
} catch (...) {
}

ORVKC_API void Radiobox_SetTextSize(CORVRadiobox* radiobox, int32_t state, int32_t size) try {
    radiobox->SetTextSize(Enum<ORV::UISTATE>(state), size);
} catch (...) {
}

ORVKC_API void Radiobox_SetIconImage(CORVRadiobox* radiobox, int32_t state, const ORVStrRecord* path) try {
    radiobox->SetIconImage(Enum<ORV::UISTATE>(state), InText(path));
} catch (...) {
}

ORVKC_API void Radiobox_GetIconImage(CORVRadiobox* radiobox, int32_t state, ORVOutStrRecord* path) try {
    OutText(path, radiobox->GetIconImage(Enum<ORV::UISTATE>(state)));
} catch (...) {
}

// The flag selects the axis and offset is the distance for that axis alone. Moving the icon by 4
// and 6 takes two calls, one with each flag value.
ORVKC_API void Radiobox_SetIconOffset(CORVRadiobox* radiobox, int32_t horizontal, int32_t offset) try {
    radiobox->SetIconOffset(InBool(horizontal), offset);
} catch (...) {
}

// Pass the same flag value that was used with Radiobox_SetIconOffset, otherwise the offset of the
// other axis is read.
ORVKC_API int32_t Radiobox_GetIconOffset(CORVRadiobox* radiobox, int32_t horizontal) try {
    return radiobox->GetIconOffset(InBool(horizontal));
} catch (...) {
    return 0;
}

// Width comes first here, whereas PopupList_SetImageItemSize starts with height. The size is set
// as a pair but read back through two separate functions.
ORVKC_API void Radiobox_SetIconSize(CORVRadiobox* radiobox, int32_t width, int32_t height) try {
    radiobox->SetIconSize(width, height);
} catch (...) {
}

ORVKC_API int32_t Radiobox_GetIconWidth(CORVRadiobox* radiobox) try {
    return radiobox->GetIconWidth();
} catch (...) {
    return 0;
}

ORVKC_API int32_t Radiobox_GetIconHeight(CORVRadiobox* radiobox) try {
    return radiobox->GetIconHeight();
} catch (...) {
    return 0;
}

ORVKC_API void Radiobox_SetIconVisible(CORVRadiobox* radiobox, int32_t visible) try {
    radiobox->SetIconVisible(InBool(visible));
} catch (...) {
}

ORVKC_API int32_t Radiobox_IsIconVisible(CORVRadiobox* radiobox) try {
    return OutBool(radiobox->IsIconVisible());
} catch (...) {
    return 0;
}

ORVKC_API void Radiobox_SetGroupID(CORVRadiobox* radiobox, int32_t group) try {
    radiobox->SetGroupID(group);
} catch (...) {
}

ORVKC_API int32_t Radiobox_GetGroupID(CORVRadiobox* radiobox) try {
    return radiobox->GetGroupID();
} catch (...) {
    return 0;
}

// Radiobox_SetSelectState has the same parameters but calls a different method, so do not exchange
// one for the other without checking both methods in CORVRadiobox.
ORVKC_API void Radiobox_SelectRadio(CORVRadiobox* radiobox, int32_t select) try {
    radiobox->SelectRadio(InBool(select));
} catch (...) {
}

ORVKC_API void Radiobox_SetSelectState(CORVRadiobox* radiobox, int32_t select) try {
    radiobox->SetSelectState(InBool(select));
} catch (...) {
}

ORVKC_API int32_t Radiobox_GetSelectState(CORVRadiobox* radiobox) try {
    return OutBool(radiobox->GetSelectState());
} catch (...) {
    // A failure reads as not selected, the same answer an unselected box gives.
    return 0;
}

ORVKC_API void Radiobox_SetUsePushLike(CORVRadiobox* radiobox, int32_t pushLike) try {
    radiobox->SetUsePushLike(InBool(pushLike));
} catch (...) {
}

ORVKC_API int32_t Radiobox_IsUsePushLike(CORVRadiobox* radiobox) try {
    return OutBool(radiobox->IsUsePushLike());
} catch (...) {
    return 0;
}

}  // extern "C"
