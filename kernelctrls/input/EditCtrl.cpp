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

int CORVEditCtrl::s_ctrlFocus = -1;
int CORVEditCtrl::s_readOnly = -1;

ORV::MemberVarList& CORVEditCtrl::MemberVars() {
    static ORV::MemberVarList vars{
        {"CtrlFocus", &s_ctrlFocus, CORVValue(false)},
        {"ReadOnly", &s_readOnly, CORVValue(false)},
    };
    return vars;
}

#define ORV_KC_CLASS CORVEditCtrl

namespace {

const ORV::MemberVarList& s_editCtrlVars = CORVEditCtrl::MemberVars();

const ORV::ScriptTable<CORVEditCtrl> s_editCtrlScripts{
    ORV_KC_EDITCTRL_METHODS(ORV_KC_SCRIPT)
    {"SetFocusImgGraVisible", ORV::script<&CORVEditCtrl::UpdateFocusImage>},
};

StrWrapper Text(const char* s) { return StrWrapper(s); }

}  // namespace

CORVEditCtrl& CORVEditCtrl::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVEditCtrl::~CORVEditCtrl() = default;

StrWrapper CORVEditCtrl::GetTypeName() { return StrWrapper("ORVEditCtrl"); }
int CORVEditCtrl::GetPreStyleType() { return 13; }

// ---- shared with the other edit field: CORVEditLooks ----
#define ORV_KC_TARGET CORVEditLooks::
ORV_KC_EDITLOOKS_METHODS(ORV_KC_FORWARD)
#undef ORV_KC_TARGET

ORV::CImageGraphic CORVEditCtrl::Picture(const char* name) {
    return ORV::GraphicOf<ORV::CImageGraphic>(*this, "Background", name, ORV::UISTATE_NORMAL);
}
bool CORVEditCtrl::Flag(int index) { return ORV::ReadMemberVar(m_handle, index).AsBool(); }

void CORVEditCtrl::RaiseEvent(int event) {
    DispatchCustomEvent(event, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
}

// ---- modes ----

void CORVEditCtrl::SetIsNum(bool isNum) {
    SetPropValue(Text("bIsNum"), CORVValue(isNum), true);
    Edit().SetIsNum(m_handle, isNum);
    SetNeedDraw(true);
    ReDraw();
}
bool CORVEditCtrl::IsNum() { return GetPropValue(Text("bIsNum")).AsBool(); }

void CORVEditCtrl::SetCtrlFocus() {
    ORV::CJsCppAPIs::SetFocus(m_handle, true);
    UpdateFocusImage(true, true);
}

// While the control is disabled the graphic stays read-only; enabling it applies what is kept.
void CORVEditCtrl::SetReadOnly(bool readOnly) {
    ORV::WriteMemberVar(m_handle, s_readOnly, CORVValue(readOnly));
    if (!GetPropValue(Text("bDisable")).AsBool()) Edit().SetReadOnly(m_handle, readOnly);
}
bool CORVEditCtrl::IsReadOnly() { return Edit().IsReadOnly(m_handle); }

void CORVEditCtrl::SetUsePassWordMode(bool password) {
    SetPropValue(Text("bPassword"), CORVValue(password), true);
    Edit().SetPassword(m_handle, password);
    ReDraw();
}
bool CORVEditCtrl::IsUsePassWordMode() { return GetPropValue(Text("bPassword")).AsBool(); }

void CORVEditCtrl::SetEncryptChar(const StrWrapper& mask) {
    SetPropValue(Text("strEncryptChar"), CORVValue(mask), true);
    Edit().SetEncryptChar(m_handle, mask);
    ReDraw();
}
StrWrapper CORVEditCtrl::GetEncryptChar() { return GetPropValue(Text("strEncryptChar")).AsString(); }

void CORVEditCtrl::SetLimitLen(int limit) {
    SetPropValue(Text("nLimitLen"), CORVValue(limit), true);
    Edit().SetLimitLen(m_handle, limit);
    ReDraw();
}
int CORVEditCtrl::GetLimitLen() { return GetPropValue(Text("nLimitLen")).AsInt(); }

// ---- per-state looks ----

void CORVEditCtrl::SetBorderVisible(bool visible) { Edit().SetBorderVisible(m_handle, visible); }
// ---- text ----

void CORVEditCtrl::SetText(const StrWrapper& text) { Edit().SetText(m_handle, StrWrapper(text)); }
StrWrapper CORVEditCtrl::GetText() { return ORV::CJsCppAPIs::GetEditText(Edit().GetEditORVObj(m_handle)); }

// ---- background picture and colour mode ----

void CORVEditCtrl::SetPicturePath(const StrWrapper& path) { SetPropValue(Text("normalBg"), CORVValue(path), true); }
StrWrapper CORVEditCtrl::GetPicturePath() { return GetPropValue(Text("normalBg")).AsString(); }
void CORVEditCtrl::SetSourceTarget(const StrWrapper& source) {
    SetPropValue(Text("sourceTarget"), CORVValue(source), true);
}
StrWrapper CORVEditCtrl::GetSourceTarget() { return GetPropValue(Text("sourceTarget")).AsString(); }
void CORVEditCtrl::SetNineSplit(const StrWrapper& nine) { SetPropValue(Text("normalNine"), CORVValue(nine), true); }
StrWrapper CORVEditCtrl::GetNineSplit() { return GetPropValue(Text("normalNine")).AsString(); }
void CORVEditCtrl::SetDrawColor(bool drawColor) { SetPropValue(Text("bDrawColor"), CORVValue(drawColor), true); }
bool CORVEditCtrl::IsDrawColor() { return GetPropValue(Text("bDrawColor")).AsBool(); }

void CORVEditCtrl::FinishCreate() {
    UpdateFocusImage(false, true);
    const StrWrapper tooltip = GetPropValue(Text("ToolTip")).AsString();
    if (!tooltip.IsEmpty()) SetTooltip(tooltip);
}

// ---- focus pictures, disabling, text styles ----

void CORVEditCtrl::UpdateFocusImage(bool focus, bool store) {
    if (store) ORV::WriteMemberVar(m_handle, s_ctrlFocus, CORVValue(focus));
    const bool focused = Flag(s_ctrlFocus);
    Picture("bgImg").SetVisible(m_handle, !focused);
    Picture("hotBgImg").SetVisible(m_handle, false);
    Picture("focusBgImg").SetVisible(m_handle, focused);
}

void CORVEditCtrl::OnMouseMoveOut(ORV::CArea, int x, int y) {
    if (!GetRect().PtInRect(x, y, true)) {
        const bool focused = Flag(s_ctrlFocus);
        Picture("hotBgImg").SetVisible(m_handle, false);
        Picture("bgImg").SetVisible(m_handle, !focused);
        Picture("focusBgImg").SetVisible(m_handle, focused);
    }
    ReDraw();
}

void CORVEditCtrl::SetDisable(bool disabled) {
    ORV::CEditGraphic edit = Edit();
    if (edit.GetJSObject().IsNull()) return;
    edit.SetReadOnly(m_handle, disabled || Flag(s_readOnly));
    const StrWrapper normal = GetPropValue(Text("normalBg")).AsString();
    Picture("focusBgImg").SetPicturePath(m_handle, disabled ? normal : GetPropValue(Text("focusBgImg")).AsString());
    Picture("hotBgImg").SetPicturePath(m_handle, disabled ? normal : GetPropValue(Text("hotBgImg")).AsString());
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

ORV_FLAT_NEW_DELETE(EditCtrl, CORVEditCtrl)

#define ORV_KC_PREFIX EditCtrl
ORV_KC_EDITCTRL_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX
#undef ORV_KC_CLASS
