/*
 * Runs an integer field whose value exists only as the text of an edit graphic: each read parses
 * that text and each write formats a number back into it. Buttons and wheel lead to StepUp or
 * StepDown, while Return and focus loss lead to ClampToLimits, and the event is raised after the
 * new text is in place. The two limits are member variables looked up per control, loaded from
 * properties at creation and replaced by the setters. Style strings are split into separate font
 * and colour properties.
 */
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

// Accessors shared by all number fields; the values themselves belong to the control passed to Get
// and Set. Until creation finishes or a setter runs, both read as kNoLimit.
ORV::MemberVar<int> s_maxValue, s_minValue;

}  // namespace

ORV::MemberVarList& CORVNumberEdit::MemberVars() {
    static ORV::MemberVarList vars{
        {"MaxValue", s_maxValue, kNoLimit},
        {"MinValue", s_minValue, kNoLimit},
    };
    return vars;
}

#define ORV_KC_CLASS CORVNumberEdit

namespace {

const ORV::MemberVarList& s_numberEditVars = CORVNumberEdit::MemberVars();

const ORV::ScriptTable<CORVNumberEdit> s_numberEditScripts{ORV_KC_NUMBEREDIT_METHODS(ORV_KC_SCRIPT)};

}  // namespace

CORVNumberEdit& CORVNumberEdit::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVNumberEdit::~CORVNumberEdit() = default;

StrWrapper CORVNumberEdit::GetTypeName() { return StrWrapper("ORVNumberEdit"); }
int CORVNumberEdit::GetPreStyleType() { return 13; }

// ---- shared with the other edit field: CORVEditLooks ----
#define ORV_KC_TARGET CORVEditLooks::
ORV_KC_EDITLOOKS_METHODS(ORV_KC_FORWARD)
#undef ORV_KC_TARGET

int CORVNumberEdit::Value() { return ORV::ReadIntPrefix(Edit().GetText(m_handle).ToStdString()); }
// Raises no event, so callers that must report a change do it themselves afterwards.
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
    // Returning here also skips the redraw, since nothing has changed.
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
    // The limit is kept twice: the member variable serves StepUp and the clamp after editing, the
    // graphic's copy serves the editing itself. The current value is not clamped here.
    s_maxValue.Set(*this, value);
    Edit().SetUpperLimit(m_handle, value);
    ReDraw();
}
void CORVNumberEdit::SetMinValue(int value) {
    s_minValue.Set(*this, value);
    Edit().SetLowerLimit(m_handle, value);
    ReDraw();
}

// The text is not compared with the limits here; that waits for the next step or the end of
// editing.
void CORVNumberEdit::SetText(const StrWrapper& text) { Edit().SetText(m_handle, StrWrapper(text)); }
StrWrapper CORVNumberEdit::GetText() { return Edit().GetText(m_handle); }

void CORVNumberEdit::SetLimit(int lower, int upper) {
    // The value is read once, so the second test does not see what the first one wrote. With
    // limits 0 and 100, 150 becomes 100. With crossed limits 50 and 20, 30 is written as 50 and
    // then as 20, while 10 ends on 50.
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
    // A value at or above the maximum is set to it: with a maximum of 100, 99 and 150 both end on
    // 100. The minimum is not consulted, so 5 with a minimum of 10 becomes 6.
    WriteValue(max == kNoLimit || v < max ? (v == INT_MAX ? v : v + 1) : max);
    // Raised even when the value was already at its end and the text stays the same.
    RaiseEvent(kValueEvent);
}
void CORVNumberEdit::StepDown() {
    const int v = Value();
    const int min = s_minValue.Get(*this);
    // The mirror of StepUp: with a minimum of 0, both 1 and -5 end on 0, and the maximum plays no
    // part.
    WriteValue(min == kNoLimit || v > min ? (v == INT_MIN ? v : v - 1) : min);
    RaiseEvent(kValueEvent);
}

// ---- text styles ----

// Fields are cut by position, so an empty family stays the family (written as empty) and the
// later fields keep their meaning. Only the fields present are written.
void CORVNumberEdit::ApplyTextStyle(const StrWrapper& style, const char* family, const char* size, const char* red,
                                    const char* green, const char* blue) {
    // The first field is not used, which is why a style needs at least two fields to have any
    // effect.
    const std::vector<std::string> fields = ORV::SplitTextStyle(style.ToStdString());
    if (fields.size() >= 2) SetProp(family, StrWrapper(fields[1]));
    if (fields.size() >= 3) SetProp(size, ORV::ReadIntPrefix(fields[2]));
    if (fields.size() >= 4) {
        // "0xAARRGGBB": the alpha digits are not read; a short colour reads its missing pairs as 0.
        const std::string& colour = fields[3];
        // The positions skip "0x" and the two alpha digits: "0xFF336699" gives red 0x33 = 51,
        // green 0x66 = 102 and blue 0x99 = 153.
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
    // Focus is shown by swapping two pictures of the normal state, not by a UI state. The two
    // calls must stay opposite, or both pictures or neither would show.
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
    // Clamping comes before the event so that a listener reading the value gets one already held
    // to the limits.
    ClampToLimits();
    SetFocusImgGraVisible();
    RaiseEvent(kValueEvent);
}
void CORVNumberEdit::killFocusEvent() {
    ClampToLimits();
    SetFocusImgGraVisible();
    // Differs from editReturn only in the event, which lets a listener tell leaving the field from
    // confirming it.
    RaiseEvent(kKillFocusEvent);
}

void CORVNumberEdit::bgFinishCreate(ORV::CArea) {
    // Overwrites whatever the variables held. Unlike the setters, this does not pass the limits to
    // the edit graphic; a property equal to kNoLimit leaves its side open.
    s_maxValue.Set(*this, PropInt("iMaxValue"));
    s_minValue.Set(*this, PropInt("iMinValue"));
}

// ---- flat functions ----

#undef ORV_KC_CLASS
