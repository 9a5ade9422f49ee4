#include "basic/Checkbox.h"

#include <cstring>
#include <string>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

const char kBackground[] = "Background";
const char kCheckIcon[] = "CheckIcon";
const char kText[] = "Text";
const char kTextGraphic[] = "checkboxText";
const char kUncheckedName[] = "Unchecked";
const char kCheckedName[] = "Checked";
const char kHalfCheckedName[] = "HalfChecked";

const ORV::ScriptTable<CORVCheckbox> s_checkboxScripts{
    {"SetBgDrawColor", ORV::script<&CORVCheckbox::SetBgDrawColor>},
    {"IsBgDrawColor", ORV::script<&CORVCheckbox::IsBgDrawColor>},
    {"SetBackgroundImage", ORV::script<&CORVCheckbox::SetBackgroundImage>},
    {"GetBackgroundImage", ORV::script<&CORVCheckbox::GetBackgroundImage>},
    {"SetBackgroundColor", ORV::script<&CORVCheckbox::SetBackgroundColor>},
    {"GetBackgroundColor", ORV::script<&CORVCheckbox::GetBackgroundColor>},
    {"SetCheckIconOffset", ORV::script<&CORVCheckbox::SetCheckIconOffset>},
    {"GetCheckIconOffset", ORV::script<&CORVCheckbox::GetCheckIconOffset>},
    {"SetCheckIconSize", ORV::script<&CORVCheckbox::SetCheckIconSize>},
    {"GetCheckIconWidth", ORV::script<&CORVCheckbox::GetCheckIconWidth>},
    {"GetCheckIconHeight", ORV::script<&CORVCheckbox::GetCheckIconHeight>},
    {"SetCheckIconImage", ORV::script<&CORVCheckbox::SetCheckIconImage>},
    {"SetTextVisible", ORV::script<&CORVCheckbox::SetTextVisible>},
    {"IsTextVisible", ORV::script<&CORVCheckbox::IsTextVisible>},
    {"SetTextHorOffset", ORV::script<&CORVCheckbox::SetTextHorOffset>},
    {"GetTextHorOffset", ORV::script<&CORVCheckbox::GetTextHorOffset>},
    {"SetText", ORV::script<&CORVCheckbox::SetText>},
    {"GetText", ORV::script<&CORVCheckbox::GetText>},
    {"SetFontFamily", ORV::script<&CORVCheckbox::SetFontFamily>},
    {"GetFontFamily", ORV::script<&CORVCheckbox::GetFontFamily>},
    {"SetFontSize", ORV::script<&CORVCheckbox::SetFontSize>},
    {"GetFontSize", ORV::script<&CORVCheckbox::GetFontSize>},
    {"SetFontColor", ORV::script<&CORVCheckbox::SetFontColor>},
    {"GetFontColor", ORV::script<&CORVCheckbox::GetFontColor>},
    {"SetSelectState", ORV::script<&CORVCheckbox::SetSelectState>},
    {"GetSelectState", ORV::script<&CORVCheckbox::GetSelectState>},
    {"SetUseThreeState", ORV::script<&CORVCheckbox::SetUseThreeState>},
    {"IsUseThreeState", ORV::script<&CORVCheckbox::IsUseThreeState>},
    {"BgMouseUp", ORV::script<&CORVCheckbox::BgMouseUp>},
};

}  // namespace

CORVCheckbox& CORVCheckbox::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVCheckbox::~CORVCheckbox() = default;

StrWrapper CORVCheckbox::GetTypeName() { return StrWrapper("ORVCheckbox"); }
int CORVCheckbox::GetPreStyleType() { return 3; }

// ---- background ----

void CORVCheckbox::SetBgDrawColor(bool drawColor) { SetProp("bDrawColor", drawColor); }
bool CORVCheckbox::IsBgDrawColor() { return PropBool("bDrawColor"); }

void CORVCheckbox::SetBackgroundImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    SetBgDrawColor(false);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kBackground, "bgImage", state).SetPicturePath(m_handle, path);
}

StrWrapper CORVCheckbox::GetBackgroundImage(Enum<ORV::UISTATE> state) {
    return ORV::GraphicOf<ORV::CImageGraphic>(*this, kBackground, "bgImage", state).GetPicturePath(m_handle);
}

void CORVCheckbox::SetBackgroundColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    SetBgDrawColor(true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgColor", state).SetColor(m_handle, color);
}

ORV::Color CORVCheckbox::GetBackgroundColor(Enum<ORV::UISTATE> state) {
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgColor", state).GetColor(m_handle);
}

// ---- icon ----

void CORVCheckbox::SetCheckIconOffset(bool horizontal, int offset) {
    SetProp(horizontal ? "iIconHorValue" : "iIconVerValue", offset);
}

int CORVCheckbox::GetCheckIconOffset(bool horizontal) {
    return PropInt(horizontal ? "iIconHorValue" : "iIconVerValue");
}

void CORVCheckbox::SetCheckIconSize(int width, int height) {
    SetProp("iIconWidth", width);
    SetProp("iIconHeight", height);
}

int CORVCheckbox::GetCheckIconWidth() { return PropInt("iIconWidth"); }
int CORVCheckbox::GetCheckIconHeight() { return PropInt("iIconHeight"); }

// The icon graphic of one value state and UI state is named "<value state>_<UI state>".
void CORVCheckbox::SetCheckIconImage(Enum<ORV::VALUESTATE> valueState, Enum<ORV::UISTATE> uiState,
                                     const StrWrapper& path) {
    std::string name = GetValueStateNameByNumber(valueState).ToStdString() + "_" +
                       GetUIStateNameByNumber(uiState).ToStdString();
    auto graphic = ORV::GraphicOf<ORV::CImageGraphic>(*this, kCheckIcon, name.c_str(), uiState);
    graphic.SetPicturePath(m_handle, path);
    graphic.SetRectSoureData(m_handle, StrWrapper("0 0 0 0"));
}

// ---- text ----

void CORVCheckbox::SetTextVisible(bool visible) { SetProp("bTextVisible", visible); }
bool CORVCheckbox::IsTextVisible() { return PropBool("bTextVisible"); }
void CORVCheckbox::SetTextHorOffset(int offset) { SetProp("iTextHorValue", offset); }
int CORVCheckbox::GetTextHorOffset() { return PropInt("iTextHorValue"); }

void CORVCheckbox::SetText(const StrWrapper& text) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, ORV::UISTATE_NORMAL).SetText(m_handle, text);
}
StrWrapper CORVCheckbox::GetText() {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, ORV::UISTATE_NORMAL).GetText(m_handle);
}
void CORVCheckbox::SetFontFamily(const StrWrapper& family) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, ORV::UISTATE_NORMAL).SetFontFamily(m_handle, family);
}
StrWrapper CORVCheckbox::GetFontFamily() {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, ORV::UISTATE_NORMAL).GetFontFamily(m_handle);
}
void CORVCheckbox::SetFontSize(int size) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, ORV::UISTATE_NORMAL).SetFontSize(m_handle, size);
}
int CORVCheckbox::GetFontSize() {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, ORV::UISTATE_NORMAL).GetFontSize(m_handle);
}
void CORVCheckbox::SetFontColor(const ORV::Color& color) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, ORV::UISTATE_NORMAL).SetFontColor(m_handle, color);
}
ORV::Color CORVCheckbox::GetFontColor() {
    const ORV::Color* color =
        ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, kTextGraphic, ORV::UISTATE_NORMAL).GetFontColor(m_handle);
    return color ? *color : ORV::Color(0u);
}

// ---- select state ----

void CORVCheckbox::SetValueStateName(const char* name) { GetCtrlBase()->SetCurValueState(StrWrapper(name)); }

std::string CORVCheckbox::ValueStateName() { return GetCtrlBase()->GetCurValueState().ToStdString(); }

void CORVCheckbox::SetSelectState(Enum<ORV::VALUESTATE> state) {
    switch (static_cast<int>(state)) {
        case kUnchecked: SetValueStateName(kUncheckedName); break;
        case kChecked: SetValueStateName(kCheckedName); break;
        case kHalfChecked: SetValueStateName(IsUseThreeState() ? kHalfCheckedName : kUncheckedName); break;
        default: break;  // any other number changes nothing
    }
}

Enum<ORV::VALUESTATE> CORVCheckbox::GetSelectState() {
    std::string name = ValueStateName();
    if (name == kCheckedName) return kChecked;
    if (name == kHalfCheckedName) return kHalfChecked;
    return kUnchecked;
}

void CORVCheckbox::SetUseThreeState(bool threeState) {
    SetProp("bThreeState", threeState);
    // Leaving three-state mode moves a half-checked box to unchecked, for the control and its
    // background area alike, so the state it reports is the state it shows.
    if (!threeState && ValueStateName() == kHalfCheckedName) {
        SetValueStateName(kUncheckedName);
        ORV::AreaOf(*this, kBackground).SetCurAreaValueState(m_handle, StrWrapper(kUncheckedName));
    }
}

bool CORVCheckbox::IsUseThreeState() { return PropBool("bThreeState"); }

// Unchecked -> Checked; Checked -> Unchecked (two states) or HalfChecked (three states);
// HalfChecked -> Unchecked in three-state mode. Any other state stays and reports 0. Both
// events are raised on every click, after the state changed.
void CORVCheckbox::BgMouseUp(ORV::CArea, int, int) {
    bool threeState = IsUseThreeState();
    std::string name = ValueStateName();
    int next = kUnchecked;
    if (name == kUncheckedName) {
        SetValueStateName(kCheckedName);
        next = kChecked;
    } else if (name == kCheckedName) {
        SetValueStateName(threeState ? kHalfCheckedName : kUncheckedName);
        next = threeState ? kHalfChecked : kUnchecked;
    } else if (name == kHalfCheckedName && threeState) {
        SetValueStateName(kUncheckedName);
    }
    uint64_t value = static_cast<uint64_t>(next);
    DispatchCustomEvent(kClickEvent, value, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
    DispatchCustomEvent(kAfterClickEvent, value, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(Checkbox, CORVCheckbox)

extern "C" {
ORVKERNEL_API void Checkbox_SetBgDrawColor(CORVCheckbox* c, int32_t drawColor) try {
    c->SetBgDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Checkbox_IsBgDrawColor(CORVCheckbox* c) try {
    return OutBool(c->IsBgDrawColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Checkbox_SetBackgroundImage(CORVCheckbox* c, int32_t state, const ORVStrRecord* path) try {
    c->SetBackgroundImage(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void Checkbox_GetBackgroundImage(CORVCheckbox* c, int32_t state, ORVOutStrRecord* path) try {
    OutText(path, c->GetBackgroundImage(state));
} ORV_FLAT_CATCH
ORVKERNEL_API void Checkbox_SetBackgroundColor(CORVCheckbox* c, int32_t state, const ORVColor* color) try {
    c->SetBackgroundColor(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor Checkbox_GetBackgroundColor(CORVCheckbox* c, int32_t state) try {
    return OutColor(c->GetBackgroundColor(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Checkbox_SetCheckIconOffset(CORVCheckbox* c, int32_t horizontal, int32_t offset) try {
    c->SetCheckIconOffset(InBool(horizontal), offset);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Checkbox_GetCheckIconOffset(CORVCheckbox* c, int32_t horizontal) try {
    return c->GetCheckIconOffset(InBool(horizontal));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Checkbox_SetCheckIconSize(CORVCheckbox* c, int32_t width, int32_t height) try {
    c->SetCheckIconSize(width, height);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Checkbox_GetCheckIconWidth(CORVCheckbox* c) try {
    return c->GetCheckIconWidth();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t Checkbox_GetCheckIconHeight(CORVCheckbox* c) try {
    return c->GetCheckIconHeight();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Checkbox_SetCheckIconImage(CORVCheckbox* c, int32_t valueState, int32_t uiState, const ORVStrRecord* path) try {
    c->SetCheckIconImage(valueState, uiState, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void Checkbox_SetTextVisible(CORVCheckbox* c, int32_t visible) try {
    c->SetTextVisible(InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Checkbox_IsTextVisible(CORVCheckbox* c) try {
    return OutBool(c->IsTextVisible());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Checkbox_SetTextHorOffset(CORVCheckbox* c, int32_t offset) try {
    c->SetTextHorOffset(offset);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Checkbox_GetTextHorOffset(CORVCheckbox* c) try {
    return c->GetTextHorOffset();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Checkbox_SetText(CORVCheckbox* c, const ORVStrRecord* text) try {
    c->SetText(InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void Checkbox_GetText(CORVCheckbox* c, ORVOutStrRecord* text) try {
    OutText(text, c->GetText());
} ORV_FLAT_CATCH
ORVKERNEL_API void Checkbox_SetFontFamily(CORVCheckbox* c, const ORVStrRecord* family) try {
    c->SetFontFamily(InText(family));
} ORV_FLAT_CATCH
ORVKERNEL_API void Checkbox_GetFontFamily(CORVCheckbox* c, ORVOutStrRecord* family) try {
    OutText(family, c->GetFontFamily());
} ORV_FLAT_CATCH
ORVKERNEL_API void Checkbox_SetFontSize(CORVCheckbox* c, int32_t size) try { c->SetFontSize(size); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t Checkbox_GetFontSize(CORVCheckbox* c) try { return c->GetFontSize(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Checkbox_SetFontColor(CORVCheckbox* c, const ORVColor* color) try {
    c->SetFontColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor Checkbox_GetFontColor(CORVCheckbox* c) try {
    return OutColor(c->GetFontColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Checkbox_SetSelectState(CORVCheckbox* c, int32_t state) try {
    c->SetSelectState(state);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Checkbox_GetSelectState(CORVCheckbox* c) try { return c->GetSelectState(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Checkbox_SetUseThreeState(CORVCheckbox* c, int32_t threeState) try {
    c->SetUseThreeState(InBool(threeState));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Checkbox_IsUseThreeState(CORVCheckbox* c) try {
    return OutBool(c->IsUseThreeState());
} ORV_FLAT_CATCH_RESULT
}
