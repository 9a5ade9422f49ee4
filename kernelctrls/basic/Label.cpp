/*
 * Implements a text control whose accessors mostly forward to one text graphic, fetched again for
 * each call and addressed with m_handle. The logic of its own is auto size: SetAutoResize and
 * OnFinishCreate set per-instance flags, SetText consults them, and ReSize measures the text,
 * stores the result and writes it into the layout between two layout passes. The background
 * switches between a colour and a picture through one property, and a mouse release sends the
 * text's address in a custom event.
 */
#include "basic/Label.h"

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

// HwndObj.cpp defines the same macro for its own class; the #undef at the end keeps the two apart
// should both sources share a translation unit.
#define ORV_KC_CLASS CORVLabel

namespace {

// The text, the background colour and the background picture all belong to this one area and
// differ only in graphic name: "text", "bgColor" and "ImageBg".
const char kText[] = "Text";

// Filled from the list that also declares the members in the header, so a new entry reaches both.
const ORV::ScriptTable<CORVLabel> s_labelScripts{ORV_KC_LABEL_METHODS(ORV_KC_SCRIPT)};

}  // namespace

namespace {

// "Width" and "Height" of the last measurement, and whether the control follows its text.
ORV::MemberVar<int> s_width, s_height;
// SetText and ReSize read these flags, not the bWidthAutoSize and bHeightAutoSize properties;
// changing only a property after creation does not switch auto size.
ORV::MemberVar<bool> s_autoWidth, s_autoHeight;

// Has to follow the variables it refers to, since objects in one file are initialised from top to
// bottom.
ORV::MemberVarList s_labelVars{
    {"Width", s_width, 0},
    {"Height", s_height, 0},
    {"AutoWidth", s_autoWidth, false},
    {"AutoHeight", s_autoHeight, false},
};

}  // namespace

ORV::MemberVarList& CORVLabel::MemberVars() { return s_labelVars; }

CORVLabel& CORVLabel::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVLabel::~CORVLabel() = default;

StrWrapper CORVLabel::GetTypeName() { return StrWrapper("ORVLabel"); }
// Reads the live rectangle, not s_width. With only the height following the text, s_width still
// receives the measured text width while the control may be wider.
int CORVLabel::GetWidth() { return GetRect().GetWidth(); }
int CORVLabel::GetHeight() { return GetRect().GetHeight(); }
int CORVLabel::GetPreStyleType() { return 1; }

// Only the UISTATE_NORMAL graphic is addressed, so the text and style accessors below all work on
// that state.
ORV::CTextGraphic CORVLabel::TextGraphic() {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, "text", ORV::UISTATE_NORMAL);
}

// ---- auto size ----

void CORVLabel::SetAutoResize(bool width, bool height) {
    // Both directions are written each time: (true, false) also stops the height from following.
    // The flags must be stored before ReSize reads them. After (false, false) the layout keeps the
    // last size written to it.
    SetProp("bWidthAutoSize", width);
    SetProp("bHeightAutoSize", height);
    s_autoWidth.Set(*this, width);
    s_autoHeight.Set(*this, height);
    ReSize();
}

// Does nothing without a control. It calls the control's ReSize(bool), not the label's ReSize(),
// so ReSize can use it without recursion.
void CORVLabel::RelayoutControl() {
    if (ORV::CCtrlBase* control = GetCtrlBaseWithFlag()) control->ReSize(false);
}

// The control gets exactly the measured size in each direction that follows the text. A
// measurement without width and height (no text graphic) changes nothing.
void CORVLabel::ReSize() {
    // Runs before the flags are checked, so ReSize() on a label without auto size is still a plain
    // relayout.
    RelayoutControl();
    const bool autoWidth = s_autoWidth.Get(*this);
    const bool autoHeight = s_autoHeight.Get(*this);
    if (!autoWidth && !autoHeight) return;
    // Element 0 is the width and 1 the height; GetTextLineCount reads the line count from element
    // 2.
    const ORV::ORVArray size = ORV::CJsCppAPIs::GetTextWH(m_handle, TextGraphic());
    if (size.GetCount() < 2) return;
    s_width.Set(*this, size[0].AsInt());
    s_height.Set(*this, size[1].AsInt());
    // The measurement is already stored here, so without a layout the stored size is new while the
    // control keeps its old one.
    CRelativeLayout* layout = GetLayout();
    if (!layout) return;
    // Each direction is handled alone: a text measured as 80 by 20 with only autoWidth set gives a
    // width value of 80 and leaves the vertical settings untouched.
    if (autoWidth) {
        layout->SetHorSpaceType(CRelativeLayout::SPACE_FASTNESS);
        layout->SetWidthValue(s_width.Get(*this));
    }
    if (autoHeight) {
        layout->SetVerSpaceType(CRelativeLayout::SPACE_FASTNESS);
        layout->SetHeightValue(s_height.Get(*this));
    }
    // The second pass applies the new layout values; without it the control would keep the
    // rectangle of the first pass.
    RelayoutControl();
}

// The template's auto-size properties switch auto size on; false leaves the flags as they are.
// Nothing is measured here: the first SetText, SetAutoResize or ReSize() does that.
void CORVLabel::OnFinishCreate(ORV::CArea) {
    // An empty property leaves the tooltip alone instead of setting an empty one.
    const StrWrapper tooltip = PropText("ToolTip");
    if (!tooltip.IsEmpty()) SetTooltip(tooltip);
    const bool widthAutoSize = PropBool("bWidthAutoSize");
    const bool heightAutoSize = PropBool("bHeightAutoSize");
    if (widthAutoSize) s_autoWidth.Set(*this, true);
    if (heightAutoSize) s_autoHeight.Set(*this, true);
}

// 0 lines (an empty text) and a measurement without a line count both count as one line.
int CORVLabel::GetTextLineCount() {
    // Measures afresh on each call, whatever the auto-size flags say, and stores nothing.
    const ORV::ORVArray size = ORV::CJsCppAPIs::GetTextWH(m_handle, TextGraphic());
    const int lines = size.GetCount() >= 3 ? size[2].AsInt() : 0;
    return lines > 0 ? lines : 1;
}

// The text stays alive until the dispatch returns; the event carries its address.
void CORVLabel::itemId(ORV::CArea, int, int) {
    const StrWrapper text = GetText();
    // A receiver that needs the text after its handler returns must copy it.
    DispatchCustomEvent(kClickEvent, reinterpret_cast<uintptr_t>(text.GetText()), kUnusedEventValue,
                        kUnusedEventValue, kUnusedEventValue);
}

// ---- background ----

void CORVLabel::SetDrawColor(bool drawColor) { SetProp("bDrawColor", drawColor); }
bool CORVLabel::IsDrawColor() { return PropBool("bDrawColor"); }

// Also selects the colour background, as SetBackGroundImage selects the picture, so the later call
// decides what shows. The picture path is kept, and SetDrawColor(false) can bring it back.
void CORVLabel::SetBackGroundColor(const ORV::Color& color) {
    SetDrawColor(true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kText, "bgColor", ORV::UISTATE_NORMAL).SetColor(m_handle, color);
}
ORV::Color CORVLabel::GetBackGroundColor() {
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kText, "bgColor", ORV::UISTATE_NORMAL).GetColor(m_handle);
}

void CORVLabel::SetBackGroundImage(const StrWrapper& path) {
    SetDrawColor(false);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kText, "ImageBg", ORV::UISTATE_NORMAL).SetPicturePath(m_handle, path);
}
StrWrapper CORVLabel::GetBackGroundImage() {
    return ORV::GraphicOf<ORV::CImageGraphic>(*this, kText, "ImageBg", ORV::UISTATE_NORMAL).GetPicturePath(m_handle);
}

// ---- text ----

void CORVLabel::SetText(const StrWrapper& text) {
    // The text must be in the graphic first, because ReSize measures what the graphic holds.
    TextGraphic().SetText(m_handle, text);
    if (s_autoWidth.Get(*this) || s_autoHeight.Get(*this)) ReSize();
}
StrWrapper CORVLabel::GetText() { return TextGraphic().GetText(m_handle); }

void CORVLabel::SetMultiLine(bool multiLine) { TextGraphic().SetMultiLine(m_handle, multiLine); }
bool CORVLabel::IsMultiLine() { return TextGraphic().IsMultiLine(m_handle); }
// To refit an auto-size label after a style change, call ReSize() once the last style is set.
void CORVLabel::SetFontSize(int size) { TextGraphic().SetFontSize(m_handle, size); }
int CORVLabel::GetFontSize() { return TextGraphic().GetFontSize(m_handle); }
void CORVLabel::SetFontColor(const ORV::Color& color) { TextGraphic().SetFontColor(m_handle, color); }
ORV::Color CORVLabel::GetFontColor() {
    // A null colour becomes Color(0u), which a caller cannot tell from a colour really set to that
    // value.
    const ORV::Color* color = TextGraphic().GetFontColor(m_handle);
    return color ? *color : ORV::Color(0u);
}
void CORVLabel::SetFontFamily(const StrWrapper& family) { TextGraphic().SetFontFamily(m_handle, family); }
StrWrapper CORVLabel::GetFontFamily() { return TextGraphic().GetFontFamily(m_handle); }
void CORVLabel::SetUnderline(bool underline) { TextGraphic().SetUnderline(m_handle, underline); }
bool CORVLabel::IsUnderline() { return TextGraphic().IsUnderline(m_handle); }
void CORVLabel::SetItalic(bool italic) { TextGraphic().SetItalic(m_handle, italic); }
bool CORVLabel::IsItalic() { return TextGraphic().IsItalic(m_handle); }
void CORVLabel::SetBold(bool bold) { TextGraphic().SetBold(m_handle, bold); }
bool CORVLabel::IsBold() { return TextGraphic().IsBold(m_handle); }

// The word is passed on unchecked, so it has to suit the chosen direction.
void CORVLabel::SetAlignType(bool horizontal, const StrWrapper& align) {
    if (horizontal)
        TextGraphic().SetHorAlign(m_handle, align);
    else
        TextGraphic().SetVerAlign(m_handle, align);
}
StrWrapper CORVLabel::GetAlignType(bool horizontal) {
    return horizontal ? TextGraphic().GetHorAlign(m_handle) : TextGraphic().GetVerAlign(m_handle);
}

// ---- hyperlink ----

void CORVLabel::SetHyperLink(bool hyperlink) { TextGraphic().SetHyperlink(m_handle, hyperlink); }
bool CORVLabel::IsHyperLink() { return TextGraphic().IsHyperlink(m_handle); }
// Stores only the address; the link itself is switched by SetHyperLink. The click event looks at
// neither.
void CORVLabel::SetHyperLinkUrl(const StrWrapper& url) { TextGraphic().SetURL(m_handle, url); }
StrWrapper CORVLabel::GetHyperLinkUrl() { return TextGraphic().GetURL(m_handle); }
void CORVLabel::SetUseShellExcute(bool use) { TextGraphic().SetUseShellExcute(m_handle, use); }
bool CORVLabel::IsUseShellExcute() { return TextGraphic().GetUseShellExcute(m_handle); }
void CORVLabel::SetOmit(bool omit) { TextGraphic().SetOmit(m_handle, omit); }
bool CORVLabel::IsOmit() { return TextGraphic().IsOmit(m_handle); }

#undef ORV_KC_CLASS
