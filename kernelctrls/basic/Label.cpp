#include "basic/Label.h"

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

const char kText[] = "Text";

constexpr void (CORVLabel::*kOnFinishCreateArea)(ORV::CArea) = &CORVLabel::OnFinishCreate;
constexpr void (CORVLabel::*kAutoSize)() = &CORVLabel::ReSize;

const ORV::ScriptTable<CORVLabel> s_labelScripts{
    {"SetAutoResize", ORV::script<&CORVLabel::SetAutoResize>},
    {"GetWidth", ORV::script<&CORVLabel::GetWidth>},
    {"GetHeight", ORV::script<&CORVLabel::GetHeight>},
    {"SetDrawColor", ORV::script<&CORVLabel::SetDrawColor>},
    {"IsDrawColor", ORV::script<&CORVLabel::IsDrawColor>},
    {"SetBackGroundColor", ORV::script<&CORVLabel::SetBackGroundColor>},
    {"GetBackGroundColor", ORV::script<&CORVLabel::GetBackGroundColor>},
    {"SetBackGroundImage", ORV::script<&CORVLabel::SetBackGroundImage>},
    {"GetBackGroundImage", ORV::script<&CORVLabel::GetBackGroundImage>},
    {"SetText", ORV::script<&CORVLabel::SetText>},
    {"GetText", ORV::script<&CORVLabel::GetText>},
    {"SetMultiLine", ORV::script<&CORVLabel::SetMultiLine>},
    {"IsMultiLine", ORV::script<&CORVLabel::IsMultiLine>},
    {"SetFontSize", ORV::script<&CORVLabel::SetFontSize>},
    {"GetFontSize", ORV::script<&CORVLabel::GetFontSize>},
    {"SetFontColor", ORV::script<&CORVLabel::SetFontColor>},
    {"GetFontColor", ORV::script<&CORVLabel::GetFontColor>},
    {"SetFontFamily", ORV::script<&CORVLabel::SetFontFamily>},
    {"GetFontFamily", ORV::script<&CORVLabel::GetFontFamily>},
    {"SetUnderline", ORV::script<&CORVLabel::SetUnderline>},
    {"IsUnderline", ORV::script<&CORVLabel::IsUnderline>},
    {"SetItalic", ORV::script<&CORVLabel::SetItalic>},
    {"IsItalic", ORV::script<&CORVLabel::IsItalic>},
    {"SetBold", ORV::script<&CORVLabel::SetBold>},
    {"IsBold", ORV::script<&CORVLabel::IsBold>},
    {"SetAlignType", ORV::script<&CORVLabel::SetAlignType>},
    {"GetAlignType", ORV::script<&CORVLabel::GetAlignType>},
    {"SetHyperLink", ORV::script<&CORVLabel::SetHyperLink>},
    {"IsHyperLink", ORV::script<&CORVLabel::IsHyperLink>},
    {"SetHyperLinkUrl", ORV::script<&CORVLabel::SetHyperLinkUrl>},
    {"GetHyperLinkUrl", ORV::script<&CORVLabel::GetHyperLinkUrl>},
    {"SetUseShellExcute", ORV::script<&CORVLabel::SetUseShellExcute>},
    {"IsUseShellExcute", ORV::script<&CORVLabel::IsUseShellExcute>},
    {"SetOmit", ORV::script<&CORVLabel::SetOmit>},
    {"IsOmit", ORV::script<&CORVLabel::IsOmit>},
    {"OnFinishCreate", ORV::script<kOnFinishCreateArea>},
    {"ReSize", ORV::script<kAutoSize>},
    {"itemId", ORV::script<&CORVLabel::itemId>},
    {"GetTextLineCount", ORV::script<&CORVLabel::GetTextLineCount>},
};

}  // namespace

namespace {

// "Width" and "Height" of the last measurement, and whether the control follows its text.
ORV::MemberVar<int> s_width, s_height;
ORV::MemberVar<bool> s_autoWidth, s_autoHeight;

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
int CORVLabel::GetWidth() { return GetRect().GetWidth(); }
int CORVLabel::GetHeight() { return GetRect().GetHeight(); }
int CORVLabel::GetPreStyleType() { return 1; }

ORV::CTextGraphic CORVLabel::TextGraphic() {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, kText, "text", ORV::UISTATE_NORMAL);
}

// ---- auto size ----

void CORVLabel::SetAutoResize(bool width, bool height) {
    SetProp("bWidthAutoSize", width);
    SetProp("bHeightAutoSize", height);
    s_autoWidth.Set(*this, width);
    s_autoHeight.Set(*this, height);
    ReSize();
}

void CORVLabel::RelayoutControl() {
    if (ORV::CCtrlBase* control = GetCtrlBaseWithFlag()) control->ReSize(false);
}

// The control gets exactly the measured size in each direction that follows the text. A
// measurement without width and height (no text graphic) changes nothing.
void CORVLabel::ReSize() {
    RelayoutControl();
    const bool autoWidth = s_autoWidth.Get(*this);
    const bool autoHeight = s_autoHeight.Get(*this);
    if (!autoWidth && !autoHeight) return;
    const ORV::ORVArray size = ORV::CJsCppAPIs::GetTextWH(m_handle, TextGraphic());
    if (size.GetCount() < 2) return;
    s_width.Set(*this, size[0].AsInt());
    s_height.Set(*this, size[1].AsInt());
    CRelativeLayout* layout = GetLayout();
    if (!layout) return;
    if (autoWidth) {
        layout->SetHorSpaceType(CRelativeLayout::SPACE_FASTNESS);
        layout->SetWidthValue(s_width.Get(*this));
    }
    if (autoHeight) {
        layout->SetVerSpaceType(CRelativeLayout::SPACE_FASTNESS);
        layout->SetHeightValue(s_height.Get(*this));
    }
    RelayoutControl();
}

// The template's auto-size properties switch auto size on; false leaves the flags as they are.
// Nothing is measured here: the first SetText, SetAutoResize or ReSize() does that.
void CORVLabel::OnFinishCreate(ORV::CArea) {
    const StrWrapper tooltip = PropText("ToolTip");
    if (!tooltip.IsEmpty()) SetTooltip(tooltip);
    const bool widthAutoSize = PropBool("bWidthAutoSize");
    const bool heightAutoSize = PropBool("bHeightAutoSize");
    if (widthAutoSize) s_autoWidth.Set(*this, true);
    if (heightAutoSize) s_autoHeight.Set(*this, true);
}

// 0 lines (an empty text) and a measurement without a line count both count as one line.
int CORVLabel::GetTextLineCount() {
    const ORV::ORVArray size = ORV::CJsCppAPIs::GetTextWH(m_handle, TextGraphic());
    const int lines = size.GetCount() >= 3 ? size[2].AsInt() : 0;
    return lines > 0 ? lines : 1;
}

// The text stays alive until the dispatch returns; the event carries its address.
void CORVLabel::itemId(ORV::CArea, int, int) {
    const StrWrapper text = GetText();
    DispatchCustomEvent(kClickEvent, reinterpret_cast<uintptr_t>(text.GetText()), kUnusedEventValue,
                        kUnusedEventValue, kUnusedEventValue);
}

// ---- background ----

void CORVLabel::SetDrawColor(bool drawColor) { SetProp("bDrawColor", drawColor); }
bool CORVLabel::IsDrawColor() { return PropBool("bDrawColor"); }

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
    TextGraphic().SetText(m_handle, text);
    if (s_autoWidth.Get(*this) || s_autoHeight.Get(*this)) ReSize();
}
StrWrapper CORVLabel::GetText() { return TextGraphic().GetText(m_handle); }

void CORVLabel::SetMultiLine(bool multiLine) { TextGraphic().SetMultiLine(m_handle, multiLine); }
bool CORVLabel::IsMultiLine() { return TextGraphic().IsMultiLine(m_handle); }
void CORVLabel::SetFontSize(int size) { TextGraphic().SetFontSize(m_handle, size); }
int CORVLabel::GetFontSize() { return TextGraphic().GetFontSize(m_handle); }
void CORVLabel::SetFontColor(const ORV::Color& color) { TextGraphic().SetFontColor(m_handle, color); }
ORV::Color CORVLabel::GetFontColor() {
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
void CORVLabel::SetHyperLinkUrl(const StrWrapper& url) { TextGraphic().SetURL(m_handle, url); }
StrWrapper CORVLabel::GetHyperLinkUrl() { return TextGraphic().GetURL(m_handle); }
void CORVLabel::SetUseShellExcute(bool use) { TextGraphic().SetUseShellExcute(m_handle, use); }
bool CORVLabel::IsUseShellExcute() { return TextGraphic().GetUseShellExcute(m_handle); }
void CORVLabel::SetOmit(bool omit) { TextGraphic().SetOmit(m_handle, omit); }
bool CORVLabel::IsOmit() { return TextGraphic().IsOmit(m_handle); }

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(Label, CORVLabel)

extern "C" {
ORVKERNEL_API void Label_SetAutoResize(CORVLabel* l, int32_t width, int32_t height) try {
    l->SetAutoResize(InBool(width), InBool(height));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_GetWidth(CORVLabel* l) try { return l->GetWidth(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t Label_GetHeight(CORVLabel* l) try { return l->GetHeight(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t Label_GetTextLineCount(CORVLabel* l) try { return l->GetTextLineCount(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetDrawColor(CORVLabel* l, int32_t drawColor) try {
    l->SetDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_IsDrawColor(CORVLabel* l) try { return OutBool(l->IsDrawColor()); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetBackGroundColor(CORVLabel* l, ORVColor color) try {
    l->SetBackGroundColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor Label_GetBackGroundColor(CORVLabel* l) try {
    return OutColor(l->GetBackGroundColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetBackGroundImage(CORVLabel* l, const ORVStrRecord* path) try {
    l->SetBackGroundImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_GetBackGroundImage(CORVLabel* l, ORVOutStrRecord* path) try {
    OutText(path, l->GetBackGroundImage());
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_SetText(CORVLabel* l, const ORVStrRecord* text) try {
    l->SetText(InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_GetText(CORVLabel* l, ORVOutStrRecord* text) try {
    OutText(text, l->GetText());
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_SetMultiLine(CORVLabel* l, int32_t multiLine) try {
    l->SetMultiLine(InBool(multiLine));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_IsMultiLine(CORVLabel* l) try { return OutBool(l->IsMultiLine()); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetFontSize(CORVLabel* l, int32_t size) try { l->SetFontSize(size); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_GetFontSize(CORVLabel* l) try { return l->GetFontSize(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetFontColor(CORVLabel* l, ORVColor color) try {
    l->SetFontColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor Label_GetFontColor(CORVLabel* l) try {
    return OutColor(l->GetFontColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetFontFamily(CORVLabel* l, const ORVStrRecord* family) try {
    l->SetFontFamily(InText(family));
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_GetFontFamily(CORVLabel* l, ORVOutStrRecord* family) try {
    OutText(family, l->GetFontFamily());
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_SetUnderline(CORVLabel* l, int32_t underline) try {
    l->SetUnderline(InBool(underline));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_IsUnderline(CORVLabel* l) try { return OutBool(l->IsUnderline()); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetItalic(CORVLabel* l, int32_t italic) try { l->SetItalic(InBool(italic)); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_IsItalic(CORVLabel* l) try { return OutBool(l->IsItalic()); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetBold(CORVLabel* l, int32_t bold) try { l->SetBold(InBool(bold)); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_IsBold(CORVLabel* l) try { return OutBool(l->IsBold()); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetAlignType(CORVLabel* l, int32_t horizontal, const ORVStrRecord* align) try {
    l->SetAlignType(InBool(horizontal), InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_GetAlignType(CORVLabel* l, int32_t horizontal, ORVOutStrRecord* align) try {
    OutText(align, l->GetAlignType(InBool(horizontal)));
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_SetHyperLink(CORVLabel* l, int32_t hyperlink) try {
    l->SetHyperLink(InBool(hyperlink));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_IsHyperLink(CORVLabel* l) try { return OutBool(l->IsHyperLink()); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetHyperLinkUrl(CORVLabel* l, const ORVStrRecord* url) try {
    l->SetHyperLinkUrl(InText(url));
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_GetHyperLinkUrl(CORVLabel* l, ORVOutStrRecord* url) try {
    OutText(url, l->GetHyperLinkUrl());
} ORV_FLAT_CATCH
ORVKERNEL_API void Label_SetUseShellExcute(CORVLabel* l, int32_t use) try {
    l->SetUseShellExcute(InBool(use));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_IsUseShellExcute(CORVLabel* l) try {
    return OutBool(l->IsUseShellExcute());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Label_SetOmit(CORVLabel* l, int32_t omit) try { l->SetOmit(InBool(omit)); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t Label_IsOmit(CORVLabel* l) try { return OutBool(l->IsOmit()); } ORV_FLAT_CATCH_RESULT
}
