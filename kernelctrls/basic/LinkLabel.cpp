#include "basic/LinkLabel.h"

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

const char kText[] = "Text";
const char kTextGraphic[] = "text";
const char kImageGraphic[] = "image";
const char kHandCursor[] = "Hand";
const char kArrowCursor[] = "Arrow";

ORV::CTextGraphic TextOf(CORVLinkLabel& label, int state) {
    return ORV::GraphicOf<ORV::CTextGraphic>(label, kText, kTextGraphic, state);
}

// "mouseMoveInEvent" and "mouseMoveOutEvent" (area, x, y): the hand over the text, the arrow
// when the mouse leaves it. They have no method of their own; the area wrapper goes on return.
template <const char* Cursor>
bool SetCursorScript(void* object, int argc, CORVValue* argv, CORVValue*) {
    ORV::CArea area(argc > 0 && argv ? argv[0] : CORVValue());
    auto* label = static_cast<CORVLinkLabel*>(static_cast<IORVCtrlPlugIn*>(object));
    label->GetCtrlBase()->SetCurCursor(StrWrapper(Cursor));
    return true;
}

const ORV::ScriptTable<CORVLinkLabel> s_linkLabelScripts{
    {"SetBackgroundImage", ORV::script<&CORVLinkLabel::SetBackgroundImage>},
    {"SetFontColor", ORV::script<&CORVLinkLabel::SetFontColor>},
    {"GetFontColor", ORV::script<&CORVLinkLabel::GetFontColor>},
    {"SetText", ORV::script<&CORVLinkLabel::SetText>},
    {"GetText", ORV::script<&CORVLinkLabel::GetText>},
    {"SetIsMultiLine", ORV::script<&CORVLinkLabel::SetIsMultiLine>},
    {"GetIsMultiLine", ORV::script<&CORVLinkLabel::GetIsMultiLine>},
    {"SetFontSize", ORV::script<&CORVLinkLabel::SetFontSize>},
    {"GetFontSize", ORV::script<&CORVLinkLabel::GetFontSize>},
    {"SetFontFamily", ORV::script<&CORVLinkLabel::SetFontFamily>},
    {"GetFontFamily", ORV::script<&CORVLinkLabel::GetFontFamily>},
    {"SetIsUnderline", ORV::script<&CORVLinkLabel::SetIsUnderline>},
    {"GetIsUnderline", ORV::script<&CORVLinkLabel::GetIsUnderline>},
    {"SetIsItalic", ORV::script<&CORVLinkLabel::SetIsItalic>},
    {"GetIsItalic", ORV::script<&CORVLinkLabel::GetIsItalic>},
    {"SetIsBold", ORV::script<&CORVLinkLabel::SetIsBold>},
    {"GetIsBold", ORV::script<&CORVLinkLabel::GetIsBold>},
    {"SetIsHyperLinkStyle", ORV::script<&CORVLinkLabel::SetIsHyperLinkStyle>},
    {"GetIsHyperLinkStyle", ORV::script<&CORVLinkLabel::GetIsHyperLinkStyle>},
    {"SetHyperLinkUrl", ORV::script<&CORVLinkLabel::SetHyperLinkUrl>},
    {"GetHyperLinkUrl", ORV::script<&CORVLinkLabel::GetHyperLinkUrl>},
    {"SetIsAutoOpenUrl", ORV::script<&CORVLinkLabel::SetIsAutoOpenUrl>},
    {"GetIsAutoOpenUrl", ORV::script<&CORVLinkLabel::GetIsAutoOpenUrl>},
    {"mouseMoveInEvent", SetCursorScript<kHandCursor>},
    {"mouseMoveOutEvent", SetCursorScript<kArrowCursor>},
};

}  // namespace

CORVLinkLabel& CORVLinkLabel::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVLinkLabel::~CORVLinkLabel() = default;

StrWrapper CORVLinkLabel::GetTypeName() { return StrWrapper("ORVLinkLabel"); }
int CORVLinkLabel::GetPreStyleType() { return 1; }

// ---- per-state picture, text and font ----

void CORVLinkLabel::SetBackgroundImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kText, kImageGraphic, state).SetPicturePath(m_handle, path);
}

void CORVLinkLabel::SetFontColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    TextOf(*this, state).SetFontColor(m_handle, color);
}
StrWrapper CORVLinkLabel::GetFontColor(Enum<ORV::UISTATE> state) { return TextOf(*this, state).GetFontColorStr(m_handle); }

void CORVLinkLabel::SetText(Enum<ORV::UISTATE> state, const StrWrapper& text) { TextOf(*this, state).SetText(m_handle, text); }
StrWrapper CORVLinkLabel::GetText(Enum<ORV::UISTATE> state) { return TextOf(*this, state).GetText(m_handle); }

void CORVLinkLabel::SetIsMultiLine(Enum<ORV::UISTATE> state, bool multiLine) {
    TextOf(*this, state).SetMultiLine(m_handle, multiLine);
}
bool CORVLinkLabel::GetIsMultiLine(Enum<ORV::UISTATE> state) { return TextOf(*this, state).IsMultiLine(m_handle); }

void CORVLinkLabel::SetFontSize(Enum<ORV::UISTATE> state, int size) { TextOf(*this, state).SetFontSize(m_handle, size); }
int CORVLinkLabel::GetFontSize(Enum<ORV::UISTATE> state) { return TextOf(*this, state).GetFontSize(m_handle); }

void CORVLinkLabel::SetFontFamily(Enum<ORV::UISTATE> state, const StrWrapper& family) {
    TextOf(*this, state).SetFontFamily(m_handle, family);
}
StrWrapper CORVLinkLabel::GetFontFamily(Enum<ORV::UISTATE> state) { return TextOf(*this, state).GetFontFamily(m_handle); }

void CORVLinkLabel::SetIsUnderline(Enum<ORV::UISTATE> state, bool underline) {
    TextOf(*this, state).SetUnderline(m_handle, underline);
}
bool CORVLinkLabel::GetIsUnderline(Enum<ORV::UISTATE> state) { return TextOf(*this, state).IsUnderline(m_handle); }

void CORVLinkLabel::SetIsItalic(Enum<ORV::UISTATE> state, bool italic) { TextOf(*this, state).SetItalic(m_handle, italic); }
bool CORVLinkLabel::GetIsItalic(Enum<ORV::UISTATE> state) { return TextOf(*this, state).IsItalic(m_handle); }

void CORVLinkLabel::SetIsBold(Enum<ORV::UISTATE> state, bool bold) { TextOf(*this, state).SetBold(m_handle, bold); }
bool CORVLinkLabel::GetIsBold(Enum<ORV::UISTATE> state) { return TextOf(*this, state).IsBold(m_handle); }

// ---- hyperlink properties ----

void CORVLinkLabel::SetIsHyperLinkStyle(bool hyperlink) { SetProp("bHyperLink", hyperlink); }
bool CORVLinkLabel::GetIsHyperLinkStyle() { return PropBool("bHyperLink"); }

void CORVLinkLabel::SetHyperLinkUrl(const StrWrapper& url) { SetProp("sHyperLinkUrl", url); }
StrWrapper CORVLinkLabel::GetHyperLinkUrl() { return PropText("sHyperLinkUrl"); }

void CORVLinkLabel::SetIsAutoOpenUrl(bool autoOpen) { SetProp("bAutoOpenUrl", autoOpen); }
bool CORVLinkLabel::GetIsAutoOpenUrl() { return PropBool("bAutoOpenUrl"); }

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(LinkLabel, CORVLinkLabel)

extern "C" {
ORVKERNEL_API void LinkLabel_SetBackgroundImage(CORVLinkLabel* l, int32_t state, const ORVStrRecord* path) try {
    l->SetBackgroundImage(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void LinkLabel_SetFontColor(CORVLinkLabel* l, int32_t state, ORVColor color) try {
    l->SetFontColor(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void LinkLabel_GetFontColor(CORVLinkLabel* l, int32_t state, ORVOutStrRecord* color) try {
    OutText(color, l->GetFontColor(state));
} ORV_FLAT_CATCH
ORVKERNEL_API void LinkLabel_SetText(CORVLinkLabel* l, int32_t state, const ORVStrRecord* text) try {
    l->SetText(state, InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void LinkLabel_GetText(CORVLinkLabel* l, int32_t state, ORVOutStrRecord* text) try {
    OutText(text, l->GetText(state));
} ORV_FLAT_CATCH
ORVKERNEL_API void LinkLabel_SetIsMultiLine(CORVLinkLabel* l, int32_t state, int32_t multiLine) try {
    l->SetIsMultiLine(state, InBool(multiLine));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t LinkLabel_GetIsMultiLine(CORVLinkLabel* l, int32_t state) try {
    return OutBool(l->GetIsMultiLine(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void LinkLabel_SetFontSize(CORVLinkLabel* l, int32_t state, int32_t size) try {
    l->SetFontSize(state, size);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t LinkLabel_GetFontSize(CORVLinkLabel* l, int32_t state) try {
    return l->GetFontSize(state);
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void LinkLabel_SetFontFamily(CORVLinkLabel* l, int32_t state, const ORVStrRecord* family) try {
    l->SetFontFamily(state, InText(family));
} ORV_FLAT_CATCH
ORVKERNEL_API void LinkLabel_GetFontFamily(CORVLinkLabel* l, int32_t state, ORVOutStrRecord* family) try {
    OutText(family, l->GetFontFamily(state));
} ORV_FLAT_CATCH
ORVKERNEL_API void LinkLabel_SetIsUnderline(CORVLinkLabel* l, int32_t state, int32_t underline) try {
    l->SetIsUnderline(state, InBool(underline));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t LinkLabel_GetIsUnderline(CORVLinkLabel* l, int32_t state) try {
    return OutBool(l->GetIsUnderline(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void LinkLabel_SetIsItalic(CORVLinkLabel* l, int32_t state, int32_t italic) try {
    l->SetIsItalic(state, InBool(italic));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t LinkLabel_GetIsItalic(CORVLinkLabel* l, int32_t state) try {
    return OutBool(l->GetIsItalic(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void LinkLabel_SetIsBold(CORVLinkLabel* l, int32_t state, int32_t bold) try {
    l->SetIsBold(state, InBool(bold));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t LinkLabel_GetIsBold(CORVLinkLabel* l, int32_t state) try {
    return OutBool(l->GetIsBold(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void LinkLabel_SetIsHyperLinkStyle(CORVLinkLabel* l, int32_t hyperlink) try {
    l->SetIsHyperLinkStyle(InBool(hyperlink));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t LinkLabel_GetIsHyperLinkStyle(CORVLinkLabel* l) try {
    return OutBool(l->GetIsHyperLinkStyle());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void LinkLabel_SetHyperLinkUrl(CORVLinkLabel* l, const ORVStrRecord* url) try {
    l->SetPropValue(StrWrapper("sHyperLinkUrl"), CORVValue(InText(url)), true);
} ORV_FLAT_CATCH
ORVKERNEL_API void LinkLabel_GetHyperLinkUrl(CORVLinkLabel* l, ORVOutStrRecord* url) try {
    OutText(url, l->GetHyperLinkUrl());
} ORV_FLAT_CATCH
ORVKERNEL_API void LinkLabel_SetIsAutoOpenUrl(CORVLinkLabel* l, int32_t autoOpen) try {
    l->SetIsAutoOpenUrl(InBool(autoOpen));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t LinkLabel_GetIsAutoOpenUrl(CORVLinkLabel* l) try {
    return OutBool(l->GetIsAutoOpenUrl());
} ORV_FLAT_CATCH_RESULT
}
