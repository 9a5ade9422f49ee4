/*
 * Maps the button's public calls onto three named areas of the control, for background, icon and
 * text. Calls that take a state look up the graphic under that state and change it there, while
 * the choice between colour and picture drawing belongs to the whole background area. Offsets,
 * sizes and alignment are written to an area's layout, and icon visibility is kept as a control
 * property. A released left button is sent on as the click event.
 */
#include "basic/Button.h"

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVButton

namespace {

// Areas and graphics are found by string, so these names have to match the control's areas; a
// misspelt one still compiles.
const char kBackground[] = "Background";
const char kIcon[] = "Icon";
const char kText[] = "Text";

ORV::MemberVarList s_buttonVars{};

const ORV::ScriptTable<CORVButton> s_buttonScripts{ORV_KC_BUTTON_METHODS(ORV_KC_SCRIPT)};

}  // namespace

// One list serves the whole class and is handed out by reference, so a change made through it is
// seen by every button.
ORV::MemberVarList& CORVButton::MemberVars() { return s_buttonVars; }

CORVButton::CORVButton(const ORV::CCtrlBase& control) : CORVCtrl(control) {
    // Reached on each construction from an existing control, so the call has to tolerate being
    // repeated.
    ORV::MemberVarRegistration<CORVButton>::RegisterDefinitionsOnce();
}

CORVButton& CORVButton::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVButton::~CORVButton() = default;

StrWrapper CORVButton::GetTypeName() { return StrWrapper("ORVButton"); }

void CORVButton::ReSize(bool force) { CORVCtrl::ReSize(force); }

// The position is not passed on; whether a disabled button gets here is the engine's business.
void CORVButton::OnLButtonUp(int, int) {
    DispatchCustomEvent(kClickEvent, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue);
}

// ---- text ----

void CORVButton::SetTextOffset(bool horizontal, int value) {
    ORV::CArea area = ORV::AreaOf(*this, kText);
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) {
        if (horizontal)
            layout->SetHorValue(value);
        else
            layout->SetVerValue(value);
    }
    // Runs even when the area gave no layout and nothing was written.
    ReSize(false);
}

int CORVButton::GetTextOffset(bool horizontal) {
    ORV::CArea area = ORV::AreaOf(*this, kText);
    CRelativeLayout* layout = area.GetLayout(m_handle, true);
    // 0 stands for a missing layout as well as for a real offset of 0, so callers cannot tell the
    // two apart. The int result also cannot carry a fraction of the layout's value.
    if (!layout) return 0;
    return ORV::Truncated(horizontal ? layout->GetHorValue() : layout->GetVerValue());
}

void CORVButton::SetTextVisible(bool visible) {
    // Visibility is set and read on the normal state's graphic alone, so the setter and
    // IsTextVisible agree whatever state the button is in.
    ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, "btnText", ORV::UISTATE_NORMAL).SetVisible(m_handle, visible);
}

bool CORVButton::IsTextVisible() {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, "btnText", ORV::UISTATE_NORMAL).IsVisible(m_handle);
}

void CORVButton::SetTextMouseState(bool takesMouse) { ORV::AreaOf(*this, kText).SetMouseState(m_handle, takesMouse); }

void CORVButton::SetText(Enum<ORV::UISTATE> state, const StrWrapper& text) {
    ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, "btnText", state).SetText(m_handle, text);
}

StrWrapper CORVButton::GetText(Enum<ORV::UISTATE> state) {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, "btnText", state).GetText(m_handle);
}

// ---- background ----

void CORVButton::SetDrawColor(bool drawColor) { ORV::AreaOf(*this, kBackground).SetDrawColor(m_handle, drawColor); }

bool CORVButton::IsDrawColor() { return ORV::AreaOf(*this, kBackground).IsDrawColor(m_handle); }

// Setting a colour turns the whole background to colour drawing; setting a picture turns it back.
void CORVButton::SetBackColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    // The last call wins for the whole area: after SetBackImage for one state, SetBackColor for
    // another puts the background in colour drawing for both.
    SetDrawColor(true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgClr", state).SetColor(m_handle, color);
}

ORV::Color CORVButton::GetBackColor(Enum<ORV::UISTATE> state) {
    // Reads the stored colour without looking at the drawing mode; IsDrawColor tells whether
    // colours are in use.
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgClr", state).GetColor(m_handle);
}

void CORVButton::SetRoundSize(Enum<ORV::UISTATE> state, int radius) {
    // Unlike SetBackColor, this leaves the drawing mode alone, so the radius can be set in advance
    // while pictures are drawn.
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgClr", state).SetRoundSize(m_handle, radius);
}

void CORVButton::SetBackImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    SetDrawColor(false);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kBackground, "bgImg", state).SetPicturePath(m_handle, path);
}

void CORVButton::SetBackImageSrc(Enum<ORV::UISTATE> state, const StrWrapper& source) {
    // Does not switch to picture drawing; that takes SetBackImage or SetDrawColor(false).
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kBackground, "bgImg", state).SetRectSoureData(m_handle, source);
}

// ---- icon ----

void CORVButton::SetIconVisible(bool visible) { SetProp("iconVisible", visible); }

bool CORVButton::IsIconVisible() { return PropBool("iconVisible"); }

void CORVButton::SetIconMouseState(bool takesMouse) { ORV::AreaOf(*this, kIcon).SetMouseState(m_handle, takesMouse); }

void CORVButton::SetIconImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kIcon, "iconImg", state).SetPicturePath(m_handle, path);
}

void CORVButton::SetIconImageSrc(Enum<ORV::UISTATE> state, const StrWrapper& source) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kIcon, "iconImg", state).SetRectSoureData(m_handle, source);
}

void CORVButton::SetIconOffset(bool horizontal, int value) {
    ORV::CArea area = ORV::AreaOf(*this, kIcon);
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) {
        if (horizontal)
            layout->SetHorValue(value);
        else
            layout->SetVerValue(value);
    }
    // Asks for a redraw, where the text offset asks for a resize.
    ReDraw();
}

int CORVButton::GetIconOffset(bool horizontal) {
    ORV::CArea area = ORV::AreaOf(*this, kIcon);
    CRelativeLayout* layout = area.GetLayout(m_handle, true);
    if (!layout) return 0;
    return ORV::Truncated(horizontal ? layout->GetHorValue() : layout->GetVerValue());
}

void CORVButton::SetIconSize(int width, int height) {
    ORV::CArea area = ORV::AreaOf(*this, kIcon);
    // Width and height are written together; without a layout the call does nothing.
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) {
        layout->SetWidthValue(width);
        layout->SetHeightValue(height);
    }
}

int CORVButton::GetIconWidth() {
    ORV::CArea area = ORV::AreaOf(*this, kIcon);
    CRelativeLayout* layout = area.GetLayout(m_handle, true);
    return layout ? ORV::Truncated(layout->GetWidthValue()) : 0;
}

int CORVButton::GetIconHeight() {
    ORV::CArea area = ORV::AreaOf(*this, kIcon);
    CRelativeLayout* layout = area.GetLayout(m_handle, true);
    return layout ? ORV::Truncated(layout->GetHeightValue()) : 0;
}

// The offset property of that direction goes to 0, so the icon stands at the new alignment.
void CORVButton::SetIconAlignType(bool horizontal, const StrWrapper& align) {
    ORV::CArea area = ORV::AreaOf(*this, kIcon);
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) {
        if (horizontal)
            layout->SetHorAlignString(align);
        else
            layout->SetVerAlignString(align);
    }
    // Only the given direction is reset: with horizontal true, "iIconVerValue" keeps its value and
    // the vertical offset is not touched. The reset happens even when there was no layout to
    // align.
    SetProp(horizontal ? "iIconHorValue" : "iIconVerValue", 0);
}

#undef ORV_KC_CLASS
