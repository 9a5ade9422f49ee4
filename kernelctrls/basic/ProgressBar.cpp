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

int CORVProgressBar::s_minStartVar = -1;
int CORVProgressBar::s_maxEndVar = -1;
int CORVProgressBar::s_curValueVar = -1;

ORV::MemberVarList CORVProgressBar::s_vars{
    {"MinStart", &s_minStartVar, CORVValue(0)},
    {"MaxEnd", &s_maxEndVar, CORVValue(100)},
    {"CurValue", &s_curValueVar, CORVValue(50)},
};

ORV::MemberVarList& CORVProgressBar::MemberVars() { return s_vars; }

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
    SetPropValue(StrWrapper("bgDrawColor"), CORVValue(true), true);
    SetPropValue(StrWrapper("sBackColor"), CORVValue(color), true);
}
ORV::Color CORVProgressBar::GetBackColor() { return GetPropValue(StrWrapper("sBackColor")).AsColor(); }

void CORVProgressBar::SetForeColor(const ORV::Color& color) {
    SetPropValue(StrWrapper("frontDrawColor"), CORVValue(true), true);
    SetPropValue(StrWrapper("sForeColor"), CORVValue(color), true);
}
ORV::Color CORVProgressBar::GetForeColor() { return GetPropValue(StrWrapper("sForeColor")).AsColor(); }

void CORVProgressBar::SetBackImage(const StrWrapper& path) {
    SetPropValue(StrWrapper("bgDrawColor"), CORVValue(false), true);
    SetPropValue(StrWrapper("sBackImage"), CORVValue(path), true);
}
StrWrapper CORVProgressBar::GetBackImage() { return GetPropValue(StrWrapper("sBackImage")).AsString(); }

void CORVProgressBar::SetForeImage(const StrWrapper& path) {
    SetPropValue(StrWrapper("frontDrawColor"), CORVValue(false), true);
    SetPropValue(StrWrapper("sForeImage"), CORVValue(path), true);
}
StrWrapper CORVProgressBar::GetForeImage() { return GetPropValue(StrWrapper("sForeImage")).AsString(); }

// ---- text ----

void CORVProgressBar::SetTextVisible(bool visible) { SetPropValue(StrWrapper("bShowText"), CORVValue(visible), true); }
bool CORVProgressBar::GetTextVisible() { return GetPropValue(StrWrapper("bShowText")).AsBool(); }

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
    SetPropValue(StrWrapper("iGap"), CORVValue(gap), true);
    ORV::CArea foreground = Foreground();
    if (CRelativeLayout* layout = foreground.GetLayout(m_handle, true)) {
        layout->SetHorValue(gap);
        layout->SetVerValue(gap);
        layout->SetHeightValue(gap);
    }
}
int CORVProgressBar::GetGap() { return GetPropValue(StrWrapper("iGap")).AsInt(); }

// ---- value and range ----

// When the minimum is above the maximum every value becomes the minimum. The text shows the
// value itself, not the percentage; a hidden text is left as it was.
void CORVProgressBar::SetProgress(int value) {
    const int minimum = ORV::ReadMemberVar(m_handle, s_minStartVar).AsInt();
    const int maximum = ORV::ReadMemberVar(m_handle, s_maxEndVar).AsInt();
    value = std::max(std::min(value, maximum), minimum);
    ORV::WriteMemberVar(m_handle, s_curValueVar, CORVValue(value));
    ORV::CArea foreground = Foreground();
    if (CRelativeLayout* layout = foreground.GetLayout(m_handle, true))
        layout->SetWidthValue(WidthPercent(value, minimum, maximum));
    if (GetTextVisible()) TextGraphic().SetText(m_handle, StrWrapper(std::to_string(value) + "%"));
    foreground.ReSize(m_handle);
    ReDraw();
}

int CORVProgressBar::GetProgress() { return ORV::ReadMemberVar(m_handle, s_curValueVar).AsInt(); }

void CORVProgressBar::SetRange(int minimum, int maximum) {
    if (minimum < maximum) {
        ORV::WriteMemberVar(m_handle, s_minStartVar, CORVValue(minimum));
        ORV::WriteMemberVar(m_handle, s_maxEndVar, CORVValue(maximum));
    }
    SetProgress(GetProgress());
}

void CORVProgressBar::SetMinValue(int minimum) {
    ORV::WriteMemberVar(m_handle, s_minStartVar, CORVValue(minimum));
    SetProgress(GetProgress());
}

void CORVProgressBar::SetMaxValue(int maximum) {
    ORV::WriteMemberVar(m_handle, s_maxEndVar, CORVValue(maximum));
    SetProgress(GetProgress());
}

// The text part of a text-style value; an empty one is 0.
void CORVProgressBar::SetProgressValue(const StrWrapper& text) {
    SetProgress(LeadingInt(ORV::FirstField(text.ToStdString(), ";")));
}

void CORVProgressBar::FinishCreate() {
    if (ORV::CCtrlBase* control = GetCtrlBaseWithFlag()) control->FinishCreate();
    SetProgressValue(GetPropValue(StrWrapper("sText")).AsString());
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(ProgressBar, CORVProgressBar)

#define ORV_KC_PREFIX ProgressBar
ORV_KC_PROGRESSBAR_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX
#undef ORV_KC_CLASS
