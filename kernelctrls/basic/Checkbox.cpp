/*
 * Implements a checkbox over a control built from a template, with two or three value states.
 * Appearance goes through named properties or through graphics looked up by area name, graphic
 * name and state. The value state itself is kept by the engine control as a string, and this code
 * translates between those strings and the numbers that callers and events use. A mouse release on
 * the background moves the state one step and then raises two events, while SetSelectState changes
 * it without raising them here.
 */
#include "basic/Checkbox.h"

#include <cstring>
#include <string>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVCheckbox

namespace {

const char kBackground[] = "Background";
const char kCheckIcon[] = "CheckIcon";
const char kText[] = "Text";
// Every text and font method below uses this graphic in its normal state, so one call changes the
// caption or font as a whole.
const char kTextGraphic[] = "checkboxText";
// The three names are written to the control and compared with what it returns, as whole strings.
// They must therefore match the engine's spelling exactly.
const char kUncheckedName[] = "Unchecked";
const char kCheckedName[] = "Checked";
const char kHalfCheckedName[] = "HalfChecked";

const ORV::ScriptTable<CORVCheckbox> s_checkboxScripts{ORV_KC_CHECKBOX_METHODS(ORV_KC_SCRIPT)};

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
    // The drawing mode belongs to the whole background and not to one state: setting a picture for
    // the hot state also takes the other states out of colour drawing. SetBackgroundColor switches
    // it the other way.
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
    // Both parts come from number-to-name lookups, and the graphic is found only if the joined
    // name exists in the icon area.
    std::string name = GetValueStateNameByNumber(valueState).ToStdString() + "_" +
                       GetUIStateNameByNumber(uiState).ToStdString();
    auto graphic = ORV::GraphicOf<ORV::CImageGraphic>(*this, kCheckIcon, name.c_str(), uiState);
    graphic.SetPicturePath(m_handle, path);
    // Replaces the source rectangle left from the former picture, which would otherwise be applied
    // to the new one.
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
    // The graphic can return no colour; the caller then gets the colour value 0 and not a null.
    return color ? *color : ORV::Color(0u);
}

// ---- select state ----

void CORVCheckbox::SetValueStateName(const char* name) { GetCtrlBase()->SetCurValueState(StrWrapper(name)); }

std::string CORVCheckbox::ValueStateName() { return GetCtrlBase()->GetCurValueState().ToStdString(); }

void CORVCheckbox::SetSelectState(Enum<ORV::VALUESTATE> state) {
    switch (static_cast<int>(state)) {
        case kUnchecked: SetValueStateName(kUncheckedName); break;
        case kChecked: SetValueStateName(kCheckedName); break;
        // Half-checked is allowed only in three-state mode. With "bThreeState" false,
        // SetSelectState(kHalfChecked) stores "Unchecked", and GetSelectState then returns
        // kUnchecked.
        case kHalfChecked: SetValueStateName(IsUseThreeState() ? kHalfCheckedName : kUncheckedName); break;
        default: break;  // any other number changes nothing
    }
}

Enum<ORV::VALUESTATE> CORVCheckbox::GetSelectState() {
    std::string name = ValueStateName();
    if (name == kCheckedName) return kChecked;
    if (name == kHalfCheckedName) return kHalfChecked;
    // Any name other than the two tested above counts as unchecked, including one this class does
    // not know.
    return kUnchecked;
}

void CORVCheckbox::SetUseThreeState(bool threeState) {
    SetProp("bThreeState", threeState);
    // Leaving three-state mode moves a half-checked box to unchecked, for the control and its
    // background area alike, so the state it reports is the state it shows.
    if (!threeState && ValueStateName() == kHalfCheckedName) {
        SetValueStateName(kUncheckedName);
        // The area keeps a value state of its own, so changing the control alone would leave the
        // background showing half-checked.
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
    // Stands for the cases that do not set it: the step from half-checked to unchecked, and a
    // state that stays as it is. A half-checked box in two-state mode is one of the latter.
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
    // Taken from the step just made and not read back from the control, so a handler of the first
    // event that changes the state does not alter the value sent with the second.
    uint64_t value = static_cast<uint64_t>(next);
    DispatchCustomEvent(kClickEvent, value, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
    DispatchCustomEvent(kAfterClickEvent, value, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
}

#undef ORV_KC_CLASS
