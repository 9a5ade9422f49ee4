// Colours and rectangles.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "orv/Types.h"

namespace ORV {

// Converts colours between four 8-bit channels, a packed number with alpha in the top byte, and
// text, and does the arithmetic of rectangles stored as four edges. Text goes through ParseColor
// and then the packed constructor; comparison and text output go back through ToORVColor. Sizes,
// centres and moved edges are computed in 64 bits and clamped by Clamp32, so extreme values
// saturate instead of overflowing.
Color::Color() : r(0), g(0), b(0), a(255) {}
Color::Color(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
// Each cast keeps only the low 8 bits after the shift: 0x80FF0010 gives a=0x80, r=0xFF, g=0x00,
// b=0x10.
Color::Color(ORVColor packed)
    : r(static_cast<uint8_t>(packed >> 16)),
      g(static_cast<uint8_t>(packed >> 8)),
      b(static_cast<uint8_t>(packed)),
      a(static_cast<uint8_t>(packed >> 24)) {}

namespace {
// "0xAARRGGBB", "#AARRGGBB" or "#RRGGBB" (opaque); anything else is transparent black.
ORVColor ParseColor(const std::string& text) {
    std::string digits;
    bool alphaGiven = true;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        digits = text.substr(2);
    else if (text.size() > 1 && text[0] == '#')
        digits = text.substr(1);
    if (digits.size() == 6) alphaGiven = false;
    // Must come before std::stoul, which throws on text without digits and accepts signs and
    // spaces. Six digits after "0x" pass too: "0x112233" becomes 0xFF112233.
    if ((digits.size() != 8 && digits.size() != 6) ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); }))
        return 0;
    ORVColor value = static_cast<ORVColor>(std::stoul(digits, nullptr, 16));
    return alphaGiven ? value : (0xFF000000u | value);
}
}  // namespace

Color::Color(const std::string& text) : Color(ParseColor(text)) {}
Color::Color(const StrWrapper& text) : Color(ParseColor(text.ToStdString())) {}

ORVColor Color::ToORVColor() const {
    return (static_cast<ORVColor>(a) << 24) | (static_cast<ORVColor>(r) << 16) | (static_cast<ORVColor>(g) << 8) | b;
}

StrWrapper Color::ToString() const {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", ToORVColor());
    return StrWrapper(text);
}

bool Color::operator==(const Color& other) const { return ToORVColor() == other.ToORVColor(); }

Rect::Rect() : left(0), top(0), right(0), bottom(0) {}
Rect::Rect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}

namespace {
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
}  // namespace

void Rect::SetRect(int32_t x, int32_t y, int32_t width, int32_t height) {
    left = x;
    top = y;
    right = Clamp32(int64_t(x) + width);
    bottom = Clamp32(int64_t(y) + height);
}
int32_t Rect::GetWidth() const { return Clamp32(int64_t(right) - left); }
int32_t Rect::GetHeight() const { return Clamp32(int64_t(bottom) - top); }
// The division truncates toward zero: edges -3 and 0 give -1.
int32_t Rect::GetCenterX() const { return Clamp32((int64_t(left) + right) / 2); }
int32_t Rect::GetCenterY() const { return Clamp32((int64_t(top) + bottom) / 2); }
void Rect::SetTo(int32_t l, int32_t t, int32_t r, int32_t b) {
    left = l;
    top = t;
    right = r;
    bottom = b;
}
void Rect::SetX(int32_t x) {
    // Uses the old left edge, so it must run before left is assigned: edges 10 and 30 moved to x=5
    // give 5 and 25.
    right = Clamp32(int64_t(right) - left + x);
    left = x;
}
void Rect::SetY(int32_t y) {
    bottom = Clamp32(int64_t(bottom) - top + y);
    top = y;
}
void Rect::SetWidth(int32_t width) { right = Clamp32(int64_t(left) + width); }
void Rect::SetHeight(int32_t height) { bottom = Clamp32(int64_t(top) + height); }
bool Rect::IsEmpty() const { return right <= left || bottom <= top; }
bool Rect::PtInRect(int32_t x, int32_t y, bool includeEdge) const {
    // With edges 0 and 10, x=10 is inside only when includeEdge is set.
    if (includeEdge) return x >= left && x <= right && y >= top && y <= bottom;
    return x >= left && x < right && y >= top && y < bottom;
}
bool Rect::operator==(const Rect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
}

}  // namespace ORV
