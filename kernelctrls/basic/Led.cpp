#include "basic/Led.h"

#include <algorithm>
#include <cstdint>

#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVLed

namespace {

const ORV::ScriptTable<CORVLed> s_ledScripts{
    ORV_KC_LED_METHODS(ORV_KC_SCRIPT)
    {"OnFinishCreate", ORV::CallOnFinishCreate},
};

// Placement is computed in 64 bits, so that large cell sizes or offsets cannot overflow; the
// rectangles handed to the engine are clamped to 32 bits.
int32_t Clamped(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Half of value, rounded down (also for negative values).
int64_t HalfDown(int64_t value) { return value >= 0 ? value / 2 : -((-value + 1) / 2); }

// Where a row of the span starts in the rectangle: left, centred or right-aligned; an unknown
// alignment counts as left.
int64_t RowLeft(const std::string& align, const ORV::Rect& rect, int64_t span) {
    if (align == "center") return int64_t(rect.left) + rect.GetWidth() / 2 - HalfDown(span);
    if (align == "right") return int64_t(rect.right) - span;
    return rect.left;
}

// The top of the row of cells of the height: at the top, in the middle or at the bottom; an
// unknown alignment counts as top.
int64_t RowTop(const std::string& align, const ORV::Rect& rect, int64_t height) {
    if (align == "middle") return int64_t(rect.top) + rect.GetHeight() / 2 - HalfDown(height);
    if (align == "bottom") return int64_t(rect.bottom) - height;
    return rect.top;
}

ORV::Rect CellRect(int64_t x, int64_t y, int64_t width, int64_t height) {
    ORV::Rect rect;
    rect.SetRect(Clamped(x), Clamped(y), Clamped(width), Clamped(height));
    return rect;
}

}  // namespace

int CORVLed::s_wordImageVar = -1;
int CORVLed::s_wordDicVar = -1;
int CORVLed::s_defaultTextVar = -1;
int CORVLed::s_textHorAlignVar = -1;
int CORVLed::s_textVerAlignVar = -1;
int CORVLed::s_numberHeightVar = -1;
int CORVLed::s_numberWidthVar = -1;
int CORVLed::s_numberGapVar = -1;
int CORVLed::s_numberHorValueVar = -1;
int CORVLed::s_numberVerValueVar = -1;

ORV::MemberVarList CORVLed::s_vars{
    {"WordImage", &s_wordImageVar, CORVValue("")},
    {"WordDic", &s_wordDicVar, CORVValue("")},
    {"DefaultText", &s_defaultTextVar, CORVValue("")},
    {"TextHorAlign", &s_textHorAlignVar, CORVValue("left")},
    {"TextVerAlign", &s_textVerAlignVar, CORVValue("top")},
    {"NumberHeight", &s_numberHeightVar, CORVValue(48)},
    {"NumberWidth", &s_numberWidthVar, CORVValue(24)},
    {"NumberGap", &s_numberGapVar, CORVValue(4)},
    {"NumberHorValue", &s_numberHorValueVar, CORVValue(0)},
    {"NumberVerValue", &s_numberVerValueVar, CORVValue(0)},
};

ORV::MemberVarList& CORVLed::MemberVars() { return s_vars; }

CORVLed& CORVLed::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVLed::~CORVLed() = default;

StrWrapper CORVLed::GetTypeName() { return StrWrapper("ORVLed"); }

std::string CORVLed::TextVar(int index) { return ORV::ReadMemberVar(m_handle, index).AsString().ToStdString(); }
int CORVLed::IntVar(int index) { return ORV::ReadMemberVar(m_handle, index).AsInt(); }

// NumberHorValue and NumberVerValue are not in the template and keep their values.
void CORVLed::OnFinishCreate() {
    auto text = [this](const char* property) { return GetPropValue(StrWrapper(property)).AsString(); };
    auto number = [this](const char* property) { return CORVValue(GetPropValue(StrWrapper(property)).AsInt()); };
    ORV::WriteMemberVar(m_handle, s_defaultTextVar, CORVValue(text("sDefaultText")));
    ORV::WriteMemberVar(m_handle, s_wordDicVar, CORVValue(text("sLetterDictionary")));
    const std::string sprite = ORV::FirstField(text("sLetterImage").ToStdString(), ";");
    ORV::WriteMemberVar(m_handle, s_wordImageVar, CORVValue(sprite.c_str()));
    ORV::WriteMemberVar(m_handle, s_numberHeightVar, number("nNumberHeight"));
    ORV::WriteMemberVar(m_handle, s_numberWidthVar, number("nNumberWidth"));
    ORV::WriteMemberVar(m_handle, s_textHorAlignVar, CORVValue(text("sTextHorAlign")));
    ORV::WriteMemberVar(m_handle, s_textVerAlignVar, CORVValue(text("sTextVerAlign")));
    ORV::WriteMemberVar(m_handle, s_numberGapVar, number("nNumberGap"));
}

// ---- background ----

void CORVLed::SetDrawColor(bool drawColor) { SetPropValue(StrWrapper("bDrawColor"), CORVValue(drawColor), true); }
void CORVLed::SetBgColor(const ORV::Color& color) { SetPropValue(StrWrapper("sBgColor"), CORVValue(color), true); }
void CORVLed::SetBgImage(const StrWrapper& path) { SetPropValue(StrWrapper("sBgImage"), CORVValue(path), true); }

// ---- characters ----

void CORVLed::SetLEDText(const StrWrapper& text) { ORV::WriteMemberVar(m_handle, s_defaultTextVar, CORVValue(text)); }
void CORVLed::SetLetterDictionary(const StrWrapper& dictionary) {
    ORV::WriteMemberVar(m_handle, s_wordDicVar, CORVValue(dictionary));
}
void CORVLed::SetLetterImagePath(const StrWrapper& path) { ORV::WriteMemberVar(m_handle, s_wordImageVar, CORVValue(path)); }
void CORVLed::SetNumberHeight(int height) { ORV::WriteMemberVar(m_handle, s_numberHeightVar, CORVValue(height)); }
void CORVLed::SetNumberWidth(int width) { ORV::WriteMemberVar(m_handle, s_numberWidthVar, CORVValue(width)); }
void CORVLed::SetNumberGap(int gap) { ORV::WriteMemberVar(m_handle, s_numberGapVar, CORVValue(gap)); }
void CORVLed::SetNumberVerValue(int offset) { ORV::WriteMemberVar(m_handle, s_numberVerValueVar, CORVValue(offset)); }
void CORVLed::SetNumberHorValue(int offset) { ORV::WriteMemberVar(m_handle, s_numberHorValueVar, CORVValue(offset)); }

// The row of n bytes spans n cells and the n - 1 gaps between them. A byte that the dictionary
// lacks keeps its place empty; cells without width or height are not drawn.
void CORVLed::CustomDrawFun(ORV::CRender render, ORV::CArea) {
    const std::string sprite = TextVar(s_wordImageVar);
    if (sprite.empty()) return;
    const std::string text = TextVar(s_defaultTextVar);
    const std::string dictionary = TextVar(s_wordDicVar);
    const int64_t height = IntVar(s_numberHeightVar), width = IntVar(s_numberWidthVar), gap = IntVar(s_numberGapVar);
    const int64_t dx = IntVar(s_numberHorValueVar), dy = IntVar(s_numberVerValueVar);
    if (text.empty() || dictionary.empty() || width <= 0 || height <= 0) return;

    const ORV::Rect rect = GetRect();
    const int64_t count = static_cast<int64_t>(text.size());
    const int64_t left = RowLeft(TextVar(s_textHorAlignVar), rect, count * width + (count - 1) * gap);
    const int64_t top = RowTop(TextVar(s_textVerAlignVar), rect, height);
    const StrWrapper path(sprite);
    for (int64_t i = 0; i < count; ++i) {
        const size_t cell = dictionary.find(text[static_cast<size_t>(i)]);
        if (cell == std::string::npos) continue;
        const ORV::Rect dest = CellRect(left + i * (width + gap) + dx, top + dy, width, height);
        const ORV::Rect source = CellRect(static_cast<int64_t>(cell) * width, 0, width, height);
        render.DrawImage(dest, source, path, 0);
    }
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(Led, CORVLed)

#define ORV_KC_PREFIX Led
ORV_KC_LED_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX
#undef ORV_KC_CLASS
