#include "input/NumberEdit.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

ORV::MemberVar<int> s_maxValue, s_minValue;

}  // namespace

ORV::MemberVarList& CORVNumberEdit::MemberVars() {
    static ORV::MemberVarList vars{
        {"MaxValue", s_maxValue, kNoLimit},
        {"MinValue", s_minValue, kNoLimit},
    };
    return vars;
}

namespace {

const ORV::MemberVarList& s_numberEditVars = CORVNumberEdit::MemberVars();

const ORV::ScriptTable<CORVNumberEdit> s_numberEditScripts{
    {"SetDrawColor", ORV::script<&CORVNumberEdit::SetDrawColor>},
    {"GetDrawColor", ORV::script<&CORVNumberEdit::GetDrawColor>},
    {"SetBorderColor", ORV::script<&CORVNumberEdit::SetBorderColor>},
    {"GetBorderColor", ORV::script<&CORVNumberEdit::GetBorderColor>},
    {"SetBorderSize", ORV::script<&CORVNumberEdit::SetBorderSize>},
    {"GetBorderSize", ORV::script<&CORVNumberEdit::GetBorderSize>},
    {"SetBorderType", ORV::script<&CORVNumberEdit::SetBorderType>},
    {"GetBorderType", ORV::script<&CORVNumberEdit::GetBorderType>},
    {"SetFontSize", ORV::script<&CORVNumberEdit::SetFontSize>},
    {"GetFontSize", ORV::script<&CORVNumberEdit::GetFontSize>},
    {"SetFontColor", ORV::script<&CORVNumberEdit::SetFontColor>},
    {"GetFontColor", ORV::script<&CORVNumberEdit::GetFontColor>},
    {"SetFontFamily", ORV::script<&CORVNumberEdit::SetFontFamily>},
    {"GetFontFamily", ORV::script<&CORVNumberEdit::GetFontFamily>},
    {"SetShowDefaultText", ORV::script<&CORVNumberEdit::SetShowDefaultText>},
    {"IsShowDefaultText", ORV::script<&CORVNumberEdit::IsShowDefaultText>},
    {"SetDefaultText", ORV::script<&CORVNumberEdit::SetDefaultText>},
    {"GetDefaultText", ORV::script<&CORVNumberEdit::GetDefaultText>},
    {"SetPicturePath", ORV::script<&CORVNumberEdit::SetPicturePath>},
    {"GetPicturePath", ORV::script<&CORVNumberEdit::GetPicturePath>},
    {"SetMaxValue", ORV::script<&CORVNumberEdit::SetMaxValue>},
    {"SetMinValue", ORV::script<&CORVNumberEdit::SetMinValue>},
    {"SetText", ORV::script<&CORVNumberEdit::SetText>},
    {"GetText", ORV::script<&CORVNumberEdit::GetText>},
    {"SetTextInfo", ORV::script<&CORVNumberEdit::SetTextInfo>},
    {"SetDefaultTextInfo", ORV::script<&CORVNumberEdit::SetDefaultTextInfo>},
    {"SetLimit", ORV::script<&CORVNumberEdit::SetLimit>},
    {"SetDownBtnImage", ORV::script<&CORVNumberEdit::SetDownBtnImage>},
    {"SetUpBtnImage", ORV::script<&CORVNumberEdit::SetUpBtnImage>},
    {"upBtnMouseClick", ORV::script<&CORVNumberEdit::upBtnMouseClick>},
    {"downBtnMouseClick", ORV::script<&CORVNumberEdit::downBtnMouseClick>},
    {"bgFinishCreate", ORV::script<&CORVNumberEdit::bgFinishCreate>},
    {"SetFocusImgGraVisible", ORV::script<&CORVNumberEdit::SetFocusImgGraVisible>},
    {"editReturn", ORV::script<&CORVNumberEdit::editReturn>},
    {"editLoseFocusEvent", ORV::script<&CORVNumberEdit::editReturn>},
    {"killFocusEvent", ORV::script<&CORVNumberEdit::killFocusEvent>},
    {"bgMouseDown", ORV::script<&CORVNumberEdit::bgMouseDown>},
    {"OnWheelEvent", ORV::script<&CORVNumberEdit::OnWheelEvent>},
};

}  // namespace

CORVNumberEdit& CORVNumberEdit::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVNumberEdit::~CORVNumberEdit() = default;

StrWrapper CORVNumberEdit::GetTypeName() { return StrWrapper("ORVNumberEdit"); }
int CORVNumberEdit::GetPreStyleType() { return 13; }

// ---- shared with the other edit field: CORVEditLooks ----
void CORVNumberEdit::SetBorderColor(Enum<ORV::EDITUISTATE> state, const ORV::Color& color) { return CORVEditLooks::SetBorderColor(state, color); }
ORV::Color CORVNumberEdit::GetBorderColor(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetBorderColor(state); }
void CORVNumberEdit::SetBorderSize(Enum<ORV::EDITUISTATE> state, int size) { return CORVEditLooks::SetBorderSize(state, size); }
int CORVNumberEdit::GetBorderSize(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetBorderSize(state); }
void CORVNumberEdit::SetBorderType(Enum<ORV::EDITUISTATE> state, Enum<ORV::LINETYPE> lineType) { return CORVEditLooks::SetBorderType(state, lineType); }
int CORVNumberEdit::GetBorderType(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetBorderType(state); }
void CORVNumberEdit::SetFontSize(Enum<ORV::EDITUISTATE> state, int size) { return CORVEditLooks::SetFontSize(state, size); }
int CORVNumberEdit::GetFontSize(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetFontSize(state); }
void CORVNumberEdit::SetFontColor(Enum<ORV::EDITUISTATE> state, const ORV::Color& color) { return CORVEditLooks::SetFontColor(state, color); }
ORV::Color CORVNumberEdit::GetFontColor(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetFontColor(state); }
void CORVNumberEdit::SetFontFamily(Enum<ORV::EDITUISTATE> state, const ORV::StrWrapper& family) { return CORVEditLooks::SetFontFamily(state, family); }
ORV::StrWrapper CORVNumberEdit::GetFontFamily(Enum<ORV::EDITUISTATE> state) { return CORVEditLooks::GetFontFamily(state); }
void CORVNumberEdit::SetShowDefaultText(bool show) { return CORVEditLooks::SetShowDefaultText(show); }
bool CORVNumberEdit::IsShowDefaultText() { return CORVEditLooks::IsShowDefaultText(); }
void CORVNumberEdit::SetDefaultText(const ORV::StrWrapper& text) { return CORVEditLooks::SetDefaultText(text); }
ORV::StrWrapper CORVNumberEdit::GetDefaultText() { return CORVEditLooks::GetDefaultText(); }

int CORVNumberEdit::Value() { return ORV::ReadIntPrefix(Edit().GetText(m_handle).ToStdString()); }
void CORVNumberEdit::WriteValue(int value) { Edit().SetText(m_handle, StrWrapper(std::to_string(value))); }

void CORVNumberEdit::RaiseEvent(int event) {
    DispatchCustomEvent(event, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
}

// ---- looks ----

void CORVNumberEdit::SetDrawColor(bool drawColor) { SetProp("bDrawColor", drawColor); }
bool CORVNumberEdit::GetDrawColor() { return PropBool("bDrawColor"); }
// ---- pictures ----

void CORVNumberEdit::SetPicturePath(const StrWrapper& path) { SetProp("normalBg", path); }
StrWrapper CORVNumberEdit::GetPicturePath() { return PropText("normalBg"); }

void CORVNumberEdit::SetButtonPicture(const char* area, const char* graphic, int state, const StrWrapper& path) {
    ORV::CImageGraphic picture = ORV::GraphicOf<ORV::CImageGraphic>(*this, area, graphic, state);
    if (picture.GetJSObject().IsNull()) return;
    picture.SetPicturePath(m_handle, path);
    ReDraw();
}
void CORVNumberEdit::SetDownBtnImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    SetButtonPicture("downBtn", "downNormal", state, path);
}
void CORVNumberEdit::SetUpBtnImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    SetButtonPicture("upBtn", "upBtnNormal", state, path);
}

// ---- value and limits ----

void CORVNumberEdit::SetMaxValue(int value) {
    s_maxValue.Set(*this, value);
    Edit().SetUpperLimit(m_handle, value);
    ReDraw();
}
void CORVNumberEdit::SetMinValue(int value) {
    s_minValue.Set(*this, value);
    Edit().SetLowerLimit(m_handle, value);
    ReDraw();
}

void CORVNumberEdit::SetText(const StrWrapper& text) { Edit().SetText(m_handle, StrWrapper(text)); }
StrWrapper CORVNumberEdit::GetText() { return Edit().GetText(m_handle); }

void CORVNumberEdit::SetLimit(int lower, int upper) {
    const int v = Value();
    if (lower != kNoLimit && v <= lower) WriteValue(lower);
    if (upper != kNoLimit && v >= upper) WriteValue(upper);
}

void CORVNumberEdit::ClampToLimits() {
    SetLimit(s_minValue.Get(*this), s_maxValue.Get(*this));
}

// Without a limit the step stops at the end of the 32-bit range instead of overflowing.
void CORVNumberEdit::StepUp() {
    const int v = Value();
    const int max = s_maxValue.Get(*this);
    WriteValue(max == kNoLimit || v < max ? (v == INT_MAX ? v : v + 1) : max);
    RaiseEvent(kValueEvent);
}
void CORVNumberEdit::StepDown() {
    const int v = Value();
    const int min = s_minValue.Get(*this);
    WriteValue(min == kNoLimit || v > min ? (v == INT_MIN ? v : v - 1) : min);
    RaiseEvent(kValueEvent);
}

// ---- text styles ----

// Fields are cut by position, so an empty family stays the family (written as empty) and the
// later fields keep their meaning. Only the fields present are written.
void CORVNumberEdit::ApplyTextStyle(const StrWrapper& style, const char* family, const char* size, const char* red,
                                    const char* green, const char* blue) {
    const std::vector<std::string> fields = ORV::SplitTextStyle(style.ToStdString());
    if (fields.size() >= 2) SetProp(family, StrWrapper(fields[1]));
    if (fields.size() >= 3) SetProp(size, ORV::ReadIntPrefix(fields[2]));
    if (fields.size() >= 4) {
        // "0xAARRGGBB": the alpha digits are not read; a short colour reads its missing pairs as 0.
        const std::string& colour = fields[3];
        SetProp(red, ORV::ReadHexPair(colour, 4));
        SetProp(green, ORV::ReadHexPair(colour, 6));
        SetProp(blue, ORV::ReadHexPair(colour, 8));
    }
}
void CORVNumberEdit::SetTextInfo(const StrWrapper& style) {
    ApplyTextStyle(style, "sFontFamily", "iFontSize", "iFontColorR", "iFontColorG", "iFontColorB");
}
void CORVNumberEdit::SetDefaultTextInfo(const StrWrapper& style) {
    ApplyTextStyle(style, "sDefaultFontFamily", "iDefaultFontSize", "iDefaultFontColorR", "iDefaultFontColorG",
                   "iDefaultFontColorB");
}

// ---- template script functions ----

void CORVNumberEdit::upBtnMouseClick(ORV::CArea) { StepUp(); }
void CORVNumberEdit::downBtnMouseClick(ORV::CArea) { StepDown(); }
void CORVNumberEdit::OnWheelEvent(ORV::CArea, int, int, int, int delta) {
    if (delta > 0)
        StepUp();
    else
        StepDown();
}

void CORVNumberEdit::SetTextAreaPicture(bool focused) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "textArea", "bgImg", ORV::UISTATE_NORMAL).SetVisible(m_handle, !focused);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, "textArea", "focusBgImg", ORV::UISTATE_NORMAL)
        .SetVisible(m_handle, focused);
}

void CORVNumberEdit::bgMouseDown(ORV::CArea) {
    SetTextAreaPicture(true);
    RaiseEvent(kMouseDownEvent);
}
void CORVNumberEdit::SetFocusImgGraVisible() { SetTextAreaPicture(false); }

void CORVNumberEdit::editReturn() {
    ClampToLimits();
    SetFocusImgGraVisible();
    RaiseEvent(kValueEvent);
}
void CORVNumberEdit::killFocusEvent() {
    ClampToLimits();
    SetFocusImgGraVisible();
    RaiseEvent(kKillFocusEvent);
}

void CORVNumberEdit::bgFinishCreate(ORV::CArea) {
    s_maxValue.Set(*this, PropInt("iMaxValue"));
    s_minValue.Set(*this, PropInt("iMinValue"));
}

// ---- flat functions ----

extern "C" {
ORV_FLAT_NEW_DELETE(NumberEdit, CORVNumberEdit)

using ORV::flat::InBool;
using ORV::flat::InColor;
using ORV::flat::InText;
using ORV::flat::OutBool;
using ORV::flat::OutColor;
using ORV::flat::OutText;

ORVKERNEL_API void NumberEdit_SetDrawColor(CORVNumberEdit* p, int32_t drawColor) try {
    p->SetDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t NumberEdit_GetDrawColor(CORVNumberEdit* p) try {
    return OutBool(p->GetDrawColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void NumberEdit_SetBorderColor(CORVNumberEdit* p, int32_t state, ORVColor color) try {
    p->SetBorderColor(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor NumberEdit_GetBorderColor(CORVNumberEdit* p, int32_t state) try {
    return OutColor(p->GetBorderColor(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void NumberEdit_SetBorderSize(CORVNumberEdit* p, int32_t state, int32_t size) try {
    p->SetBorderSize(state, size);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t NumberEdit_GetBorderSize(CORVNumberEdit* p, int32_t state) try {
    return p->GetBorderSize(state);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void NumberEdit_SetBorderType(CORVNumberEdit* p, int32_t state, int32_t lineType) try {
    p->SetBorderType(state, lineType);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t NumberEdit_GetBorderType(CORVNumberEdit* p, int32_t state) try {
    return p->GetBorderType(state);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void NumberEdit_SetFontSize(CORVNumberEdit* p, int32_t state, int32_t size) try {
    p->SetFontSize(state, size);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t NumberEdit_GetFontSize(CORVNumberEdit* p, int32_t state) try {
    return p->GetFontSize(state);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void NumberEdit_SetFontColor(CORVNumberEdit* p, int32_t state, ORVColor color) try {
    p->SetFontColor(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor NumberEdit_GetFontColor(CORVNumberEdit* p, int32_t state) try {
    return OutColor(p->GetFontColor(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void NumberEdit_SetFontFamily(CORVNumberEdit* p, int32_t state, const ORVStrRecord* family) try {
    p->SetFontFamily(state, InText(family));
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_GetFontFamily(CORVNumberEdit* p, int32_t state, ORVOutStrRecord* family) try {
    OutText(family, p->GetFontFamily(state));
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_SetShowDefaultText(CORVNumberEdit* p, int32_t show) try {
    p->SetShowDefaultText(InBool(show));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t NumberEdit_IsShowDefaultText(CORVNumberEdit* p) try {
    return OutBool(p->IsShowDefaultText());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void NumberEdit_SetDefaultText(CORVNumberEdit* p, const ORVStrRecord* text) try {
    p->SetDefaultText(InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_GetDefaultText(CORVNumberEdit* p, ORVOutStrRecord* text) try {
    OutText(text, p->GetDefaultText());
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_SetPicturePath(CORVNumberEdit* p, const ORVStrRecord* path) try {
    p->SetPicturePath(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_GetPicturePath(CORVNumberEdit* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetPicturePath());
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_SetMaxValue(CORVNumberEdit* p, int32_t value) try {
    p->SetMaxValue(value);
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_SetMinValue(CORVNumberEdit* p, int32_t value) try {
    p->SetMinValue(value);
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_SetText(CORVNumberEdit* p, const ORVStrRecord* text) try {
    p->SetText(InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_GetText(CORVNumberEdit* p, ORVOutStrRecord* text) try {
    OutText(text, p->GetText());
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_SetLimit(CORVNumberEdit* p, int32_t lower, int32_t upper) try {
    p->SetLimit(lower, upper);
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_SetDownBtnImage(CORVNumberEdit* p, int32_t state, const ORVStrRecord* path) try {
    p->SetDownBtnImage(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void NumberEdit_SetUpBtnImage(CORVNumberEdit* p, int32_t state, const ORVStrRecord* path) try {
    p->SetUpBtnImage(state, InText(path));
} ORV_FLAT_CATCH
}
