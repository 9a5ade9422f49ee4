#include "basic/ProgressBar.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVProgressBar

namespace {

const ORV::ScriptTable<CORVProgressBar> s_progressBarScripts{ORV_KC_PROGRESSBAR_METHODS(ORV_KC_SCRIPT)};

// The bar's width in percent of the range, rounded down. In 64 bits, so that no range
// overflows; a range without span (minimum at or above maximum) gives 0 instead of a division.
int WidthPercent(int value, int minimum, int maximum) {
    const int64_t span = int64_t(maximum) - minimum;
    if (span <= 0) return 0;
    return static_cast<int>((int64_t(value) - minimum) * 100 / span);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A text's leading decimal integer: blanks skipped, an optional sign, the digits up to the first
// other character; 0 without digits. Beyond the 32-bit range it is the nearer end of the range.
int LeadingInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    constexpr int64_t kBeyond = int64_t(INT32_MAX) + 1;  // enough to clamp either way
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kBeyond);
    return static_cast<int>(std::clamp<int64_t>(negative ? -magnitude : magnitude, INT32_MIN, INT32_MAX));
}

}  // namespace

namespace {

ORV::MemberVar<int> s_minStart, s_maxEnd, s_curValue;

ORV::MemberVarList s_progressBarVars{
    {"MinStart", s_minStart, 0},
    {"MaxEnd", s_maxEnd, 100},
    {"CurValue", s_curValue, 50},
};

}  // namespace

ORV::MemberVarList& CORVProgressBar::MemberVars() { return s_progressBarVars; }

CORVProgressBar& CORVProgressBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVProgressBar::~CORVProgressBar() = default;

StrWrapper CORVProgressBar::GetTypeName() { return StrWrapper("ORVProgressBar"); }
int CORVProgressBar::GetPreStyleType() { return 2; }

ORV::CTextGraphic CORVProgressBar::TextGraphic() {
    return ORV::GraphicOf<ORV::CTextGraphic>(*this, "text", "ProgressText", ORV::UISTATE_NORMAL);
}

ORV::CArea CORVProgressBar::Foreground() { return ORV::AreaOf(*this, "Foreground"); }

// ---- background and foreground ----

void CORVProgressBar::SetBackColor(const ORV::Color& color) {
    SetProp("bgDrawColor", true);
    SetProp("sBackColor", color);
}
ORV::Color CORVProgressBar::GetBackColor() { return PropColor("sBackColor"); }

void CORVProgressBar::SetForeColor(const ORV::Color& color) {
    SetProp("frontDrawColor", true);
    SetProp("sForeColor", color);
}
ORV::Color CORVProgressBar::GetForeColor() { return PropColor("sForeColor"); }

void CORVProgressBar::SetBackImage(const StrWrapper& path) {
    SetProp("bgDrawColor", false);
    SetProp("sBackImage", path);
}
StrWrapper CORVProgressBar::GetBackImage() { return PropText("sBackImage"); }

void CORVProgressBar::SetForeImage(const StrWrapper& path) {
    SetProp("frontDrawColor", false);
    SetProp("sForeImage", path);
}
StrWrapper CORVProgressBar::GetForeImage() { return PropText("sForeImage"); }

// ---- text ----

void CORVProgressBar::SetTextVisible(bool visible) { SetProp("bShowText", visible); }
bool CORVProgressBar::GetTextVisible() { return PropBool("bShowText"); }

void CORVProgressBar::SetFontSize(int size) { TextGraphic().SetFontSize(m_handle, size); }
int CORVProgressBar::GetFontSize() { return TextGraphic().GetFontSize(m_handle); }
void CORVProgressBar::SetFontColor(const ORV::Color& color) { TextGraphic().SetFontColor(m_handle, color); }
ORV::Color CORVProgressBar::GetFontColor() {
    const ORV::Color* color = TextGraphic().GetFontColor(m_handle);
    return color ? *color : ORV::Color(0u);
}

// ---- gap ----

// The template binds the same three layout values to "iGap"; they are set here as well. No
// layout or redraw is asked for.
void CORVProgressBar::SetGap(int gap) {
    SetProp("iGap", gap);
    ORV::CArea foreground = Foreground();
    if (CRelativeLayout* layout = foreground.GetLayout(m_handle, true)) {
        layout->SetHorValue(gap);
        layout->SetVerValue(gap);
        layout->SetHeightValue(gap);
    }
}
int CORVProgressBar::GetGap() { return PropInt("iGap"); }

// ---- value and range ----

// When the minimum is above the maximum every value becomes the minimum. The text shows the
// value itself, not the percentage; a hidden text is left as it was.
void CORVProgressBar::SetProgress(int value) {
    const int minimum = s_minStart.Get(*this);
    const int maximum = s_maxEnd.Get(*this);
    value = std::max(std::min(value, maximum), minimum);
    s_curValue.Set(*this, value);
    ORV::CArea foreground = Foreground();
    if (CRelativeLayout* layout = foreground.GetLayout(m_handle, true))
        layout->SetWidthValue(WidthPercent(value, minimum, maximum));
    if (GetTextVisible()) TextGraphic().SetText(m_handle, StrWrapper(std::to_string(value) + "%"));
    foreground.ReSize(m_handle);
    ReDraw();
}

int CORVProgressBar::GetProgress() { return s_curValue.Get(*this); }

void CORVProgressBar::SetRange(int minimum, int maximum) {
    if (minimum < maximum) {
        s_minStart.Set(*this, minimum);
        s_maxEnd.Set(*this, maximum);
    }
    SetProgress(GetProgress());
}

void CORVProgressBar::SetMinValue(int minimum) {
    s_minStart.Set(*this, minimum);
    SetProgress(GetProgress());
}

void CORVProgressBar::SetMaxValue(int maximum) {
    s_maxEnd.Set(*this, maximum);
    SetProgress(GetProgress());
}

// The text part of a text-style value; an empty one is 0.
void CORVProgressBar::SetProgressValue(const StrWrapper& text) {
    SetProgress(LeadingInt(ORV::FirstField(text.ToStdString(), ";")));
}

void CORVProgressBar::FinishCreate() {
    if (ORV::CCtrlBase* control = GetCtrlBaseWithFlag()) control->FinishCreate();
    SetProgressValue(PropText("sText"));
}

#undef ORV_KC_CLASS
