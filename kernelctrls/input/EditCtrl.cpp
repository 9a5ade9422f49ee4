/*
 * Implements a one-line edit field as a thin layer over an engine edit graphic that does the
 * editing. Most mode setters write a property and then pass the value to the graphic, while the
 * matching getters read the property back. Focus runs through one stored flag: the handlers for
 * focus gained, focus lost and Return record it, let it choose the visible background picture, and
 * then raise an event. Disabling goes to the same graphic as read-only, so the host's own
 * read-only wish is stored separately and combined with it.
 */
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

// One pair of handles serves all controls; the value belongs to the control passed to Set or Get.
ORV::MemberVar<bool> s_ctrlFocus, s_readOnly;

}  // namespace

// The list is built on the first call and shared afterwards. It ties each name to its handle, with
// false as the last entry.
ORV::MemberVarList& CORVEditCtrl::MemberVars() {
    static ORV::MemberVarList vars{
        {"CtrlFocus", s_ctrlFocus, false},
        {"ReadOnly", s_readOnly, false},
    };
    return vars;
}

#define ORV_KC_CLASS CORVEditCtrl

namespace {

// Calling MemberVars() here builds the list during this unit's static initialisation instead of at
// some later first use. The handles it refers to are defined higher up in the same unit, so they
// are initialised before it.
const ORV::MemberVarList& s_editCtrlVars = CORVEditCtrl::MemberVars();

const ORV::ScriptTable<CORVEditCtrl> s_editCtrlScripts{ORV_KC_EDITCTRL_METHODS(ORV_KC_SCRIPT)};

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
    // Records the focus at once, without waiting for editGotFocusEvent, and raises no event
    // itself.
    UpdateFocusImage(true, true);
}

// While the control is disabled the graphic stays read-only; enabling it applies what is kept.
void CORVEditCtrl::SetReadOnly(bool readOnly) {
    s_readOnly.Set(*this, readOnly);
    // For example, SetReadOnly(false) on a disabled control only stores false; a later
    // SetDisable(false) computes false || false and makes the graphic editable.
    if (!PropBool("bDisable")) Edit().SetReadOnly(m_handle, readOnly);
}
// Asks the graphic, not "ReadOnly", so the answer can be true because of disabling alone.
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
// Read from the graphic's edit object on each call; the text has no mirroring property here.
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
    // The focus argument counts only when store is true. With store false it is ignored and the
    // pictures are refreshed from the flag already recorded.
    if (store) s_ctrlFocus.Set(*this, focus);
    const bool focused = s_ctrlFocus.Get(*this);
    Picture("bgImg").SetVisible(m_handle, !focused);
    Picture("hotBgImg").SetVisible(m_handle, false);
    Picture("focusBgImg").SetVisible(m_handle, focused);
}

void CORVEditCtrl::OnMouseMoveOut(ORV::CArea, int x, int y) {
    // If the point is still inside the control's rectangle, the pictures stay as they are and only
    // the redraw happens.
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
    // Without an edit graphic nothing is changed, including the pictures.
    if (edit.GetJSObject().IsNull()) return;
    // Reads the stored wish rather than the graphic's state, which an earlier disable may have
    // forced to true.
    edit.SetReadOnly(m_handle, disabled || s_readOnly.Get(*this));
    const StrWrapper normal = PropText("normalBg");
    // Only the pictures' paths change, never the properties, so enabling can read the original
    // hover and focus paths again.
    Picture("focusBgImg").SetPicturePath(m_handle, disabled ? normal : PropText("focusBgImg"));
    Picture("hotBgImg").SetPicturePath(m_handle, disabled ? normal : PropText("hotBgImg"));
}

// Fields are cut by position, so an empty field leaves its attribute as it is instead of moving
// the later fields forward.
void CORVEditCtrl::SetTextInfo(Enum<ORV::EDITUISTATE> state, const StrWrapper& style) {
    const std::vector<std::string> fields = ORV::SplitTextStyle(style.ToStdString());
    // Gives null for both a missing and an empty field, so short styles are accepted. The pointer
    // refers into fields and is valid only while that vector lives. If only fields 1 and 3 are
    // filled, the font family and colour change while size, alignment and offsets stay. Fields 0,
    // 6 and 7 are not applied.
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
    // The flag and pictures are updated before the event is raised, so a handler it runs finds the
    // control already in its new state. The two methods below keep the same order.
    UpdateFocusImage(true, true);
    RaiseEvent(kGotFocusEvent);
}
void CORVEditCtrl::killFocusEvent() {
    UpdateFocusImage(false, true);
    RaiseEvent(kLoseFocusEvent);
}
void CORVEditCtrl::editReturn() {
    // Return clears the focus flag just as losing focus does, but raises its own event number.
    UpdateFocusImage(false, true);
    RaiseEvent(kReturnEvent);
}
void CORVEditCtrl::OnMouseMoveIn() { ReDraw(); }
void CORVEditCtrl::SetNorTextInfo(const StrWrapper& style) { SetTextInfo(ORV::EDITUISTATE_NORMAL, style); }
void CORVEditCtrl::SetDefaultTextInfo(const StrWrapper& style) { SetTextInfo(ORV::EDITUISTATE_DEFAULTTEXT, style); }
void CORVEditCtrl::SetFocusTextInfo(const StrWrapper& style) { SetTextInfo(ORV::EDITUISTATE_FOCUS, style); }

// ---- flat functions ----

#undef ORV_KC_CLASS
