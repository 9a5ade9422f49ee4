#include "basic/Led.h"

#include <algorithm>
#include <cstdint>

#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

#define ORV_KC_CLASS CORVLed

namespace {

const ORV::ScriptTable<CORVLed> s_ledScripts{ORV_KC_LED_METHODS(ORV_KC_SCRIPT)};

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

namespace {

// Member variables, in registration order.
ORV::MemberVar<StrWrapper> s_wordImage, s_wordDic, s_defaultText, s_textHorAlign, s_textVerAlign;
ORV::MemberVar<int> s_numberHeight, s_numberWidth, s_numberGap, s_numberHorValue, s_numberVerValue;

ORV::MemberVarList s_ledVars{
    {"WordImage", s_wordImage, ""},
    {"WordDic", s_wordDic, ""},
    {"DefaultText", s_defaultText, ""},
    {"TextHorAlign", s_textHorAlign, "left"},
    {"TextVerAlign", s_textVerAlign, "top"},
    {"NumberHeight", s_numberHeight, 48},
    {"NumberWidth", s_numberWidth, 24},
    {"NumberGap", s_numberGap, 4},
    {"NumberHorValue", s_numberHorValue, 0},
    {"NumberVerValue", s_numberVerValue, 0},
};

}  // namespace

ORV::MemberVarList& CORVLed::MemberVars() { return s_ledVars; }

CORVLed& CORVLed::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVLed::~CORVLed() = default;

StrWrapper CORVLed::GetTypeName() { return StrWrapper("ORVLed"); }

// NumberHorValue and NumberVerValue are not in the template and keep their values.
void CORVLed::OnFinishCreate() {
    s_defaultText.Set(*this, PropText("sDefaultText"));
    s_wordDic.Set(*this, PropText("sLetterDictionary"));
    s_wordImage.Set(*this, ORV::FirstField(PropText("sLetterImage").ToStdString(), ";"));
    s_numberHeight.Set(*this, PropInt("nNumberHeight"));
    s_numberWidth.Set(*this, PropInt("nNumberWidth"));
    s_textHorAlign.Set(*this, PropText("sTextHorAlign"));
    s_textVerAlign.Set(*this, PropText("sTextVerAlign"));
    s_numberGap.Set(*this, PropInt("nNumberGap"));
}

// ---- background ----

void CORVLed::SetDrawColor(bool drawColor) { SetProp("bDrawColor", drawColor); }
void CORVLed::SetBgColor(const ORV::Color& color) { SetProp("sBgColor", color); }
void CORVLed::SetBgImage(const StrWrapper& path) { SetProp("sBgImage", path); }

// ---- characters ----

void CORVLed::SetLEDText(const StrWrapper& text) { s_defaultText.Set(*this, text); }
void CORVLed::SetLetterDictionary(const StrWrapper& dictionary) { s_wordDic.Set(*this, dictionary); }
void CORVLed::SetLetterImagePath(const StrWrapper& path) { s_wordImage.Set(*this, path); }
void CORVLed::SetNumberHeight(int height) { s_numberHeight.Set(*this, height); }
void CORVLed::SetNumberWidth(int width) { s_numberWidth.Set(*this, width); }
void CORVLed::SetNumberGap(int gap) { s_numberGap.Set(*this, gap); }
void CORVLed::SetNumberVerValue(int offset) { s_numberVerValue.Set(*this, offset); }
void CORVLed::SetNumberHorValue(int offset) { s_numberHorValue.Set(*this, offset); }

// The row of n bytes spans n cells and the n - 1 gaps between them. A byte that the dictionary
// lacks keeps its place empty; cells without width or height are not drawn.
void CORVLed::CustomDrawFun(ORV::CRender render, ORV::CArea) {
    const std::string sprite = s_wordImage.Get(*this).ToStdString();
    if (sprite.empty()) return;
    const std::string text = s_defaultText.Get(*this).ToStdString();
    const std::string dictionary = s_wordDic.Get(*this).ToStdString();
    const int64_t height = s_numberHeight.Get(*this), width = s_numberWidth.Get(*this), gap = s_numberGap.Get(*this);
    const int64_t dx = s_numberHorValue.Get(*this), dy = s_numberVerValue.Get(*this);
    if (text.empty() || dictionary.empty() || width <= 0 || height <= 0) return;

    const ORV::Rect rect = GetRect();
    const int64_t count = static_cast<int64_t>(text.size());
    const int64_t left = RowLeft(s_textHorAlign.Get(*this).ToStdString(), rect, count * width + (count - 1) * gap);
    const int64_t top = RowTop(s_textVerAlign.Get(*this).ToStdString(), rect, height);
    const StrWrapper path(sprite);
    for (int64_t i = 0; i < count; ++i) {
        const size_t cell = dictionary.find(text[static_cast<size_t>(i)]);
        if (cell == std::string::npos) continue;
        const ORV::Rect dest = CellRect(left + i * (width + gap) + dx, top + dy, width, height);
        const ORV::Rect source = CellRect(static_cast<int64_t>(cell) * width, 0, width, height);
        render.DrawImage(dest, source, path, 0);
    }
}

#undef ORV_KC_CLASS
