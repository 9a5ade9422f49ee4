#include "basic/Button.h"

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

const char kBackground[] = "Background";
const char kIcon[] = "Icon";
const char kText[] = "Text";

ORV::MemberVarList s_buttonVars{};

const ORV::ScriptTable<CORVButton> s_buttonScripts{
    {"SetTextOffset", ORV::script<&CORVButton::SetTextOffset>},
    {"GetTextOffset", ORV::script<&CORVButton::GetTextOffset>},
    {"SetTextVisible", ORV::script<&CORVButton::SetTextVisible>},
    {"IsTextVisible", ORV::script<&CORVButton::IsTextVisible>},
    {"SetTextMouseState", ORV::script<&CORVButton::SetTextMouseState>},
    {"SetText", ORV::script<&CORVButton::SetText>},
    {"GetText", ORV::script<&CORVButton::GetText>},
    {"SetDrawColor", ORV::script<&CORVButton::SetDrawColor>},
    {"IsDrawColor", ORV::script<&CORVButton::IsDrawColor>},
    {"SetBackColor", ORV::script<&CORVButton::SetBackColor>},
    {"GetBackColor", ORV::script<&CORVButton::GetBackColor>},
    {"SetRoundSize", ORV::script<&CORVButton::SetRoundSize>},
    {"SetIconVisible", ORV::script<&CORVButton::SetIconVisible>},
    {"IsIconVisible", ORV::script<&CORVButton::IsIconVisible>},
    {"SetIconMouseState", ORV::script<&CORVButton::SetIconMouseState>},
    {"SetIconImage", ORV::script<&CORVButton::SetIconImage>},
    {"SetIconImageSrc", ORV::script<&CORVButton::SetIconImageSrc>},
    {"SetIconOffset", ORV::script<&CORVButton::SetIconOffset>},
    {"GetIconOffset", ORV::script<&CORVButton::GetIconOffset>},
    {"SetIconSize", ORV::script<&CORVButton::SetIconSize>},
    {"GetIconWidth", ORV::script<&CORVButton::GetIconWidth>},
    {"GetIconHeight", ORV::script<&CORVButton::GetIconHeight>},
    {"SetIconAlignType", ORV::script<&CORVButton::SetIconAlignType>},
    {"SetBackImage", ORV::script<&CORVButton::SetBackImage>},
    {"SetBackImageSrc", ORV::script<&CORVButton::SetBackImageSrc>},
};

}  // namespace

ORV::MemberVarList& CORVButton::MemberVars() { return s_buttonVars; }

CORVButton::CORVButton(const ORV::CCtrlBase& control) : CORVCtrl(control) {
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
    ReSize(false);
}

int CORVButton::GetTextOffset(bool horizontal) {
    ORV::CArea area = ORV::AreaOf(*this, kText);
    CRelativeLayout* layout = area.GetLayout(m_handle, true);
    if (!layout) return 0;
    return ORV::Truncated(horizontal ? layout->GetHorValue() : layout->GetVerValue());
}

void CORVButton::SetTextVisible(bool visible) {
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
    SetDrawColor(true);
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgClr", state).SetColor(m_handle, color);
}

ORV::Color CORVButton::GetBackColor(Enum<ORV::UISTATE> state) {
    return ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgClr", state).GetColor(m_handle);
}

void CORVButton::SetRoundSize(Enum<ORV::UISTATE> state, int radius) {
    ORV::GraphicOf<ORV::CRectangleGraphic>(*this, kBackground, "bgClr", state).SetRoundSize(m_handle, radius);
}

void CORVButton::SetBackImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    SetDrawColor(false);
    ORV::GraphicOf<ORV::CImageGraphic>(*this, kBackground, "bgImg", state).SetPicturePath(m_handle, path);
}

void CORVButton::SetBackImageSrc(Enum<ORV::UISTATE> state, const StrWrapper& source) {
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
    SetProp(horizontal ? "iIconHorValue" : "iIconVerValue", 0);
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(Button, CORVButton)

extern "C" {
ORVKERNEL_API void Button_SetTextVisible(CORVButton* b, int32_t visible) try {
    b->SetTextVisible(InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Button_IsTextVisible(CORVButton* b) try {
    return OutBool(b->IsTextVisible());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Button_SetText(CORVButton* b, int32_t state, const ORVStrRecord* text) try {
    b->SetText(state, InText(text));
} ORV_FLAT_CATCH
ORVKERNEL_API void Button_GetText(CORVButton* b, int32_t state, ORVOutStrRecord* text) try {
    OutText(text, b->GetText(state));
} ORV_FLAT_CATCH
ORVKERNEL_API void Button_SetDrawColor(CORVButton* b, int32_t drawColor) try {
    b->SetDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Button_IsDrawColor(CORVButton* b) try { return OutBool(b->IsDrawColor()); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Button_SetBackColor(CORVButton* b, int32_t state, const ORVColor* color) try {
    b->SetBackColor(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor Button_GetBackColor(CORVButton* b, int32_t state) try {
    return OutColor(b->GetBackColor(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Button_SetRoundSize(CORVButton* b, int32_t state, int32_t radius) try {
    b->SetRoundSize(state, radius);
} ORV_FLAT_CATCH
ORVKERNEL_API void Button_SetIconVisible(CORVButton* b, int32_t visible) try {
    b->SetIconVisible(InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Button_IsIconVisible(CORVButton* b) try {
    return OutBool(b->IsIconVisible());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Button_SetIconMouseState(CORVButton* b, int32_t takesMouse) try {
    b->SetIconMouseState(InBool(takesMouse));
} ORV_FLAT_CATCH
ORVKERNEL_API void Button_SetIconOffset(CORVButton* b, int32_t horizontal, int32_t value) try {
    b->SetIconOffset(InBool(horizontal), value);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Button_GetIconOffset(CORVButton* b, int32_t horizontal) try {
    return b->GetIconOffset(InBool(horizontal));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Button_SetIconSize(CORVButton* b, int32_t width, int32_t height) try {
    b->SetIconSize(width, height);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Button_GetIconWidth(CORVButton* b) try { return b->GetIconWidth(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t Button_GetIconHeight(CORVButton* b) try { return b->GetIconHeight(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Button_SetIconAlignType(CORVButton* b, int32_t horizontal, const ORVStrRecord* align) try {
    b->SetIconAlignType(InBool(horizontal), InText(align));
} ORV_FLAT_CATCH
ORVKERNEL_API void Button_SetTextMouseState(CORVButton* b, int32_t takesMouse) try {
    b->SetTextMouseState(InBool(takesMouse));
} ORV_FLAT_CATCH
ORVKERNEL_API void Button_SetTextOffset(CORVButton* b, int32_t horizontal, int32_t value) try {
    b->SetTextOffset(InBool(horizontal), value);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t Button_GetTextOffset(CORVButton* b, int32_t horizontal) try {
    return b->GetTextOffset(InBool(horizontal));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void Button_SetBackImage(CORVButton* b, int32_t state, const ORVStrRecord* path) try {
    b->SetBackImage(state, InText(path));
} ORV_FLAT_CATCH
}
