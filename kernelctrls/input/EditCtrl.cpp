#include "input/EditCtrl.h"

#include <cstdint>
#include <string>
#include <vector>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

ORV::MemberVar<bool> s_ctrlFocus, s_readOnly;

}  // namespace

ORV::MemberVarList& CORVEditCtrl::MemberVars() {
    static ORV::MemberVarList vars{
        {"CtrlFocus", s_ctrlFocus, false},
        {"ReadOnly", s_readOnly, false},
    };
    return vars;
}

namespace {

const ORV::MemberVarList& s_editCtrlVars = CORVEditCtrl::MemberVars();

const ORV::ScriptTable<CORVEditCtrl> s_editCtrlScripts{
    {"SetDrawColor", ORV::script<&CORVEditCtrl::SetDrawColor>},
    {"IsDrawColor", ORV::script<&CORVEditCtrl::IsDrawColor>},
    {"SetIsNum", ORV::script<&CORVEditCtrl::SetIsNum>},
    {"IsNum", ORV::script<&CORVEditCtrl::IsNum>},
    {"SetCtrlFocus", ORV::script<&CORVEditCtrl::SetCtrlFocus>},
    {"SetReadOnly", ORV::script<&CORVEditCtrl::SetReadOnly>},
    {"IsReadOnly", ORV::script<&CORVEditCtrl::IsReadOnly>},
    {"SetBorderVisible", ORV::script<&CORVEditCtrl::SetBorderVisible>},
    {"SetBorderColor", ORV::script<&CORVEditCtrl::SetBorderColor>},
    {"GetBorderColor", ORV::script<&CORVEditCtrl::GetBorderColor>},
    {"SetBorderSize", ORV::script<&CORVEditCtrl::SetBorderSize>},
    {"GetBorderSize", ORV::script<&CORVEditCtrl::GetBorderSize>},
    {"SetBorderType", ORV::script<&CORVEditCtrl::SetBorderType>},
    {"GetBorderType", ORV::script<&CORVEditCtrl::GetBorderType>},
    {"SetFontSize", ORV::script<&CORVEditCtrl::SetFontSize>},
    {"GetFontSize", ORV::script<&CORVEditCtrl::GetFontSize>},
    {"SetFontColor", ORV::script<&CORVEditCtrl::SetFontColor>},
    {"GetFontColor", ORV::script<&CORVEditCtrl::GetFontColor>},
    {"SetFontFamily", ORV::script<&CORVEditCtrl::SetFontFamily>},
    {"GetFontFamily", ORV::script<&CORVEditCtrl::GetFontFamily>},
    {"SetShowDefaultText", ORV::script<&CORVEditCtrl::SetShowDefaultText>},
    {"IsShowDefaultText", ORV::script<&CORVEditCtrl::IsShowDefaultText>},
    {"SetDefaultText", ORV::script<&CORVEditCtrl::SetDefaultText>},
    {"GetDefaultText", ORV::script<&CORVEditCtrl::GetDefaultText>},
    {"SetText", ORV::script<&CORVEditCtrl::SetText>},
    {"GetText", ORV::script<&CORVEditCtrl::GetText>},
    {"SetPicturePath", ORV::script<&CORVEditCtrl::SetPicturePath>},
    {"GetPicturePath", ORV::script<&CORVEditCtrl::GetPicturePath>},
    {"SetSourceTarget", ORV::script<&CORVEditCtrl::SetSourceTarget>},
    {"GetSourceTarget", ORV::script<&CORVEditCtrl::GetSourceTarget>},
    {"SetNineSplit", ORV::script<&CORVEditCtrl::SetNineSplit>},
    {"GetNineSplit", ORV::script<&CORVEditCtrl::GetNineSplit>},
    {"SetUsePassWordMode", ORV::script<&CORVEditCtrl::SetUsePassWordMode>},
    {"IsUsePassWordMode", ORV::script<&CORVEditCtrl::IsUsePassWordMode>},
    {"SetEncryptChar", ORV::script<&CORVEditCtrl::SetEncryptChar>},
    {"GetEncryptChar", ORV::script<&CORVEditCtrl::GetEncryptChar>},
    {"SetLimitLen", ORV::script<&CORVEditCtrl::SetLimitLen>},
    {"GetLimitLen", ORV::script<&CORVEditCtrl::GetLimitLen>},
    {"FinishCreate", ORV::script<&CORVEditCtrl::FinishCreate>},
    {"SetFocusImgGraVisible", ORV::script<&CORVEditCtrl::UpdateFocusImage>},
    {"killFocusEvent", ORV::script<&CORVEditCtrl::killFocusEvent>},
    {"editReturn", ORV::script<&CORVEditCtrl::editReturn>},
    {"editGotFocusEvent", ORV::script<&CORVEditCtrl::editGotFocusEvent>},
    {"OnMouseMoveIn", ORV::script<&CORVEditCtrl::OnMouseMoveIn>},
    {"OnMouseMoveOut", ORV::script<&CORVEditCtrl::OnMouseMoveOut>},
    {"SetDisable", ORV::script<&CORVEditCtrl::SetDisable>},
    {"SetTextInfo", ORV::script<&CORVEditCtrl::SetTextInfo>},
    {"SetNorTextInfo", ORV::script<&CORVEditCtrl::SetNorTextInfo>},
    {"SetDefaultTextInfo", ORV::script<&CORVEditCtrl::SetDefaultTextInfo>},
    {"SetFocusTextInfo", ORV::script<&CORVEditCtrl::SetFocusTextInfo>},
};

}  // namespace

CORVEditCtrl& CORVEditCtrl::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVEditCtrl::~CORVEditCtrl() = default;

StrWrapper CORVEditCtrl::GetTypeName() { return StrWrapper("ORVEditCtrl"); }
int CORVEditCtrl::GetPreStyleType() { return 13; }

// ---- shared with the other edit field: CORVEditLooks ----
void CORVEditCtrl::SetBorderColor(Enum<ORV::EDITUISTATE> state, const ORV::Color& color) { return CORVEditLooks::SetBorderColor(state, color); }
ORV::Color CORVEditCtrl::GetBorderColor(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetBorderColor(state); }
void CORVEditCtrl::SetBorderSize(Enum<ORV::EDITUISTATE> state, int size) { return CORVEditLooks::SetBorderSize(state, size); }
int CORVEditCtrl::GetBorderSize(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetBorderSize(state); }
void CORVEditCtrl::SetBorderType(Enum<ORV::EDITUISTATE> state, Enum<ORV::LINETYPE> lineType) { return CORVEditLooks::SetBorderType(state, lineType); }
int CORVEditCtrl::GetBorderType(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetBorderType(state); }
void CORVEditCtrl::SetFontSize(Enum<ORV::EDITUISTATE> state, int size) { return CORVEditLooks::SetFontSize(state, size); }
int CORVEditCtrl::GetFontSize(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetFontSize(state); }
void CORVEditCtrl::SetFontColor(Enum<ORV::EDITUISTATE> state, const ORV::Color& color) { return CORVEditLooks::SetFontColor(state, color); }
ORV::Color CORVEditCtrl::GetFontColor(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetFontColor(state); }
void CORVEditCtrl::SetFontFamily(Enum<ORV::EDITUISTATE> state, const ORV::StrWrapper& family) { return CORVEditLooks::SetFontFamily(state, family); }
ORV::StrWrapper CORVEditCtrl::GetFontFamily(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetFontFamily(state); }
void CORVEditCtrl::SetShowDefaultText(bool show) { return CORVEditLooks::SetShowDefaultText(show); }
bool CORVEditCtrl::IsShowDefaultText() { return CORVEditLooks::IsShowDefaultText(); }
void CORVEditCtrl::SetDefaultText(const ORV::StrWrapper& text) { return CORVEditLooks::SetDefaultText(text); }
ORV::StrWrapper CORVEditCtrl::GetDefaultText() { return CORVEditLooks::GetDefaultText(); }

ORV::CImageGraphic CORVEditCtrl::Picture(const char* name) {
    return ORV::GraphicOf<ORV::CImageGraphic>(*this, "Background", name, ORV::UISTATE_NORMAL);
}

void CORVEditCtrl::RaiseEvent(int event) {
    DispatchCustomEvent(event, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
}

// ---- modes ----

void CORVEditCtrl::SetIsNum(bool isNum) {
    SetProp("bIsNum", isNum);
    Edit().SetIsNum(m_handle, isNum);
    SetNeedDraw(true);
    ReDraw();
}
bool CORVEditCtrl::IsNum() { return PropBool("bIsNum"); }

void CORVEditCtrl::SetCtrlFocus() {
    ORV::CJsCppAPIs::SetFocus(m_handle, true);
    UpdateFocusImage(true, true);
}

// While the control is disabled the graphic stays read-only; enabling it applies what is kept.
void CORVEditCtrl::SetReadOnly(bool readOnly) {
    s_readOnly.Set(*this, readOnly);
    if (!PropBool("bDisable")) Edit().SetReadOnly(m_handle, readOnly);
}
bool CORVEditCtrl::IsReadOnly() { return Edit().IsReadOnly(m_handle); }

void CORVEditCtrl::SetUsePassWordMode(bool password) {
    SetProp("bPassword", password);
    Edit().SetPassword(m_handle, password);
    ReDraw();
}
bool CORVEditCtrl::IsUsePassWordMode() { return PropBool("bPassword"); }

void CORVEditCtrl::SetEncryptChar(const StrWrapper& mask) {
    SetProp("strEncryptChar", mask);
    Edit().SetEncryptChar(m_handle, mask);
    ReDraw();
}
StrWrapper CORVEditCtrl::GetEncryptChar() { return PropText("strEncryptChar"); }

void CORVEditCtrl::SetLimitLen(int limit) {
    SetProp("nLimitLen", limit);
    Edit().SetLimitLen(m_handle, limit);
    ReDraw();
}
int CORVEditCtrl::GetLimitLen() { return PropInt("nLimitLen"); }

// ---- per-state looks ----

void CORVEditCtrl::SetBorderVisible(bool visible) { Edit().SetBorderVisible(m_handle, visible); }
// ---- text ----

void CORVEditCtrl::SetText(const StrWrapper& text) { Edit().SetText(m_handle, StrWrapper(text)); }
StrWrapper CORVEditCtrl::GetText() { return ORV::CJsCppAPIs::GetEditText(Edit().GetEditORVObj(m_handle)); }

// ---- background picture and colour mode ----

void CORVEditCtrl::SetPicturePath(const StrWrapper& path) { SetProp("normalBg", path); }
StrWrapper CORVEditCtrl::GetPicturePath() { return PropText("normalBg"); }
void CORVEditCtrl::SetSourceTarget(const StrWrapper& source) {
    SetProp("sourceTarget", source);
}
StrWrapper CORVEditCtrl::GetSourceTarget() { return PropText("sourceTarget"); }
void CORVEditCtrl::SetNineSplit(const StrWrapper& nine) { SetProp("normalNine", nine); }
StrWrapper CORVEditCtrl::GetNineSplit() { return PropText("normalNine"); }
void CORVEditCtrl::SetDrawColor(bool drawColor) { SetProp("bDrawColor", drawColor); }
bool CORVEditCtrl::IsDrawColor() { return PropBool("bDrawColor"); }

void CORVEditCtrl::FinishCreate() {
    UpdateFocusImage(false, true);
    const StrWrapper tooltip = PropText("ToolTip");
    if (!tooltip.IsEmpty()) SetTooltip(tooltip);
}

// ---- focus pictures, disabling, text styles ----

void CORVEditCtrl::UpdateFocusImage(bool focus, bool store) {
    if (store) s_ctrlFocus.Set(*this, focus);
    const bool focused = s_ctrlFocus.Get(*this);
    Picture("bgImg").SetVisible(m_handle, !focused);
    Picture("hotBgImg").SetVisible(m_handle, false);
    Picture("focusBgImg").SetVisible(m_handle, focused);
}

void CORVEditCtrl::OnMouseMoveOut(ORV::CArea, int x, int y) {
    if (!GetRect().PtInRect(x, y, true)) {
        const bool focused = s_ctrlFocus.Get(*this);
        Picture("hotBgImg").SetVisible(m_handle, false);
        Picture("bgImg").SetVisible(m_handle, !focused);
        Picture("focusBgImg").SetVisible(m_handle, focused);
    }
    ReDraw();
}

void CORVEditCtrl::SetDisable(bool disabled) {
    ORV::CEditGraphic edit = Edit();
    if (edit.GetJSObject().IsNull()) return;
    edit.SetReadOnly(m_handle, disabled || s_readOnly.Get(*this));
    const StrWrapper normal = PropText("normalBg");
    Picture("focusBgImg").SetPicturePath(m_handle, disabled ? normal : PropText("focusBgImg"));
    Picture("hotBgImg").SetPicturePath(m_handle, disabled ? normal : PropText("hotBgImg"));
}

// Fields are cut by position, so an empty field leaves its attribute as it is instead of moving
// the later fields forward.
void CORVEditCtrl::SetTextInfo(Enum<ORV::EDITUISTATE> state, const StrWrapper& style) {
    const std::vector<std::string> fields = ORV::SplitTextStyle(style.ToStdString());
    const auto field = [&](size_t i) -> const std::string* {
        return i < fields.size() && !fields[i].empty() ? &fields[i] : nullptr;
    };
    ORV::CEditGraphic edit = Edit();
    if (const std::string* f = field(1)) edit.SetFontFamilyByState(m_handle, state, StrWrapper(*f));
    if (const std::string* f = field(2)) edit.SetFontSizeByState(m_handle, state, ORV::ReadIntPrefix(*f));
    if (const std::string* f = field(3)) edit.SetFontColorByState(m_handle, state, ORV::Color(*f));
    if (const std::string* f = field(4)) edit.SetFontHorAlignStrByState(m_handle, state, StrWrapper(*f));
    if (const std::string* f = field(5)) edit.SetFontVerAlignStrByState(m_handle, state, StrWrapper(*f));
    if (const std::string* f = field(8)) edit.SetFontHorOffsetByState(m_handle, state, ORV::ReadIntPrefix(*f));
    if (const std::string* f = field(9)) edit.SetFontVerOffsetByState(m_handle, state, ORV::ReadIntPrefix(*f));
    ReDraw();
}

void CORVEditCtrl::editGotFocusEvent() {
    UpdateFocusImage(true, true);
    RaiseEvent(kGotFocusEvent);
}
void CORVEditCtrl::killFocusEvent() {
    UpdateFocusImage(false, true);
    RaiseEvent(kLoseFocusEvent);
}
void CORVEditCtrl::editReturn() {
    UpdateFocusImage(false, true);
    RaiseEvent(kReturnEvent);
}
void CORVEditCtrl::OnMouseMoveIn() { ReDraw(); }
void CORVEditCtrl::SetNorTextInfo(const StrWrapper& style) { SetTextInfo(ORV::EDITUISTATE_NORMAL, style); }
void CORVEditCtrl::SetDefaultTextInfo(const StrWrapper& style) { SetTextInfo(ORV::EDITUISTATE_DEFAULTTEXT, style); }
void CORVEditCtrl::SetFocusTextInfo(const StrWrapper& style) { SetTextInfo(ORV::EDITUISTATE_FOCUS, style); }

// ---- flat functions ----

extern "C" {
ORV_FLAT_NEW_DELETE(EditCtrl, CORVEditCtrl)

using ORV::flat::InBool;
using ORV::flat::InColor;
using ORV::flat::InText;
using ORV::flat::OutBool;
using ORV::flat::OutColor;
using ORV::flat::OutText;

ORVKERNEL_API void EditCtrl_SetDrawColor(CORVEditCtrl* p, int32_t drawColor) try {
    p->SetDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t EditCtrl_IsDrawColor(CORVEditCtrl* p) try {
    return OutBool(p->IsDrawColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetIsNum(CORVEditCtrl* p, int32_t isNum) try { p->SetIsNum(InBool(isNum)); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t EditCtrl_IsNum(CORVEditCtrl* p) try { return OutBool(p->IsNum()); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetCtrlFocus(CORVEditCtrl* p) try { p->SetCtrlFocus(); } ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_SetReadOnly(CORVEditCtrl* p, int32_t readOnly) try {
    p->SetReadOnly(InBool(readOnly));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t EditCtrl_IsReadOnly(CORVEditCtrl* p) try {
    return OutBool(p->IsReadOnly());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetBorderVisible(CORVEditCtrl* p, int32_t visible) try {
    p->SetBorderVisible(InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_SetBorderColor(CORVEditCtrl* p, int32_t state, ORVColor color) try {
    p->SetBorderColor(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor EditCtrl_GetBorderColor(CORVEditCtrl* p, int32_t state) try {
    return OutColor(p->GetBorderColor(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetBorderSize(CORVEditCtrl* p, int32_t state, int32_t size) try {
    p->SetBorderSize(state, size);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t EditCtrl_GetBorderSize(CORVEditCtrl* p, int32_t state) try {
    return p->GetBorderSize(state);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetBorderType(CORVEditCtrl* p, int32_t state, int32_t lineType) try {
    p->SetBorderType(state, lineType);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t EditCtrl_GetBorderType(CORVEditCtrl* p, int32_t state) try {
    return p->GetBorderType(state);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetFontSize(CORVEditCtrl* p, int32_t state, int32_t size) try {
    p->SetFontSize(state, size);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t EditCtrl_GetFontSize(CORVEditCtrl* p, int32_t state) try {
    return p->GetFontSize(state);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetFontColor(CORVEditCtrl* p, int32_t state, ORVColor color) try {
    p->SetFontColor(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor EditCtrl_GetFontColor(CORVEditCtrl* p, int32_t state) try {
    return OutColor(p->GetFontColor(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetFontFamily(CORVEditCtrl* p, int32_t state, const ORVStrRecord* family) try {
    p->SetFontFamily(state, InText(family));
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_GetFontFamily(CORVEditCtrl* p, int32_t state, ORVOutStrRecord* family) try {
    OutText(family, p->GetFontFamily(state));
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_SetShowDefaultText(CORVEditCtrl* p, int32_t show) try {
    p->SetShowDefaultText(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t EditCtrl_IsShowDefaultText(CORVEditCtrl* p) try {
    return OutBool(p->IsShowDefaultText());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetDefaultText(CORVEditCtrl* p, const ORVStrRecord* text) try {
    p->SetDefaultText(InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_GetDefaultText(CORVEditCtrl* p, ORVOutStrRecord* text) try {
    OutText(text, p->GetDefaultText());
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_SetText(CORVEditCtrl* p, const ORVStrRecord* text) try {
    p->SetText(InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_GetText(CORVEditCtrl* p, ORVOutStrRecord* text) try {
    OutText(text, p->GetText());
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_SetPicturePath(CORVEditCtrl* p, const ORVStrRecord* path) try {
    p->SetPicturePath(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_GetPicturePath(CORVEditCtrl* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetPicturePath());
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_SetSourceTarget(CORVEditCtrl* p, const ORVStrRecord* source) try {
    p->SetSourceTarget(InText(source));
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_GetSourceTarget(CORVEditCtrl* p, ORVOutStrRecord* source) try {
    OutText(source, p->GetSourceTarget());
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_SetNineSplit(CORVEditCtrl* p, const ORVStrRecord* nine) try {
    p->SetNineSplit(InText(nine));
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_GetNineSplit(CORVEditCtrl* p, ORVOutStrRecord* nine) try {
    OutText(nine, p->GetNineSplit());
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_SetUsePassWordMode(CORVEditCtrl* p, int32_t password) try {
    p->SetUsePassWordMode(InBool(password));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t EditCtrl_IsUsePassWordMode(CORVEditCtrl* p) try {
    return OutBool(p->IsUsePassWordMode());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void EditCtrl_SetEncryptChar(CORVEditCtrl* p, const ORVStrRecord* mask) try {
    p->SetEncryptChar(InText(mask));
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_GetEncryptChar(CORVEditCtrl* p, ORVOutStrRecord* mask) try {
    OutText(mask, p->GetEncryptChar());
} ORV_FLAT_CATCH
ORVKERNEL_API void EditCtrl_SetLimitLen(CORVEditCtrl* p, int32_t limit) try { p->SetLimitLen(limit); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t EditCtrl_GetLimitLen(CORVEditCtrl* p) try { return p->GetLimitLen(); } ORV_FLAT_CATCH_RESULT
}
