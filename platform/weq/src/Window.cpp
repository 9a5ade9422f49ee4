/*
 * Turns the colour text of a page into channels between 0 and 1, and owns the native side of a
 * window's life. ParseColor tries the fixed names first, then "#" digits, then the rgb()/rgba()
 * form, and each of these writes the result only once the text has been accepted. The window's
 * constructor makes its rectangle handle and the destructor gives back this handle, the bitmap's
 * and those of the elements still in the list.
 */
#include "Window.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace weq {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// With three digits each one is doubled, and d * 17 equals d * 16 + d: "f80" gives 255, 136 and 0,
// the same as "ff8800".
bool ParseHex(const std::string& digits, Rgba& out) {
    const size_t n = digits.size();
    if (n != 3 && n != 6 && n != 8) return false;
    int value[8];
    // All digits are checked before the first channel is written, so a bad one leaves out as it
    // was.
    for (size_t i = 0; i < n; ++i)
        if ((value[i] = HexValue(digits[i])) < 0) return false;
    auto channel = [&](size_t index) {
        return n == 3 ? (value[index] * 17) / 255.0 : (value[2 * index] * 16 + value[2 * index + 1]) / 255.0;
    };
    out.red = channel(0);
    out.green = channel(1);
    out.blue = channel(2);
    out.alpha = n == 8 ? channel(3) : 1.0;
    return true;
}

// A decimal number of a page ("0.5", "-3", "1e2", a leading "+" or blanks) read the same in
// every locale: strtod would follow the process's locale, which GTK sets, and read "0.5" as 0 in
// a decimal-comma one. Returns the end of the number; at itself when there is none.
const char* ReadDecimal(const char* at, double& value) {
    const char* start = at;
    while (*at == ' ') ++at;
    // from_chars takes no leading plus, so it is skipped here; "+-3" keeps its plus and is
    // therefore refused.
    if (*at == '+' && at[1] != '-') ++at;
    const auto [end, error] = std::from_chars(at, at + std::strlen(at), value);
    if (end == at) return start;
    // from_chars leaves value unset when the number does not fit a double. A negative exponent
    // then means 0 ("1e-999"), otherwise the sign picks the infinity ("-1e999").
    if (error == std::errc::result_out_of_range) {
        const std::string_view number(at, static_cast<size_t>(end - at));
        const bool tiny = number.find("e-") != number.npos || number.find("E-") != number.npos;
        value = tiny ? 0.0 : *at == '-' ? -HUGE_VAL : HUGE_VAL;
    }
    return end;
}

bool ParseFunction(const std::string& text, Rgba& out) {
    const bool withAlpha = text.rfind("rgba(", 0) == 0;
    if (!withAlpha && text.rfind("rgb(", 0) != 0) return false;
    double channels[4] = {0, 0, 0, 1};
    const char* at = text.c_str() + (withAlpha ? 5 : 4);
    for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
        const char* end = ReadDecimal(at, channels[i]);
        if (end == at) return false;
        at = end;
        while (*at == ' ') ++at;
        // The comma is optional, so "rgb(1 2 3)" reads like "rgb(1, 2, 3)".
        if (*at == ',') ++at;
    }
    while (*at == ' ') ++at;
    if (*at != ')') return false;
    auto clamp = [](double v, double max) { return v < 0 ? 0 : v > max ? max : v; };
    // Channels beyond the range are clamped, not refused: 300 becomes 1.0 and -5 becomes 0.
    out.red = clamp(channels[0], 255) / 255.0;
    out.green = clamp(channels[1], 255) / 255.0;
    out.blue = clamp(channels[2], 255) / 255.0;
    out.alpha = clamp(channels[3], 1);
    return true;
}

}  // namespace

bool ParseColor(const std::string& text, Rgba& out) {
    static const std::pair<const char*, Rgba> named[] = {
        {"black", {0, 0, 0, 1}}, {"white", {1, 1, 1, 1}}, {"red", {1, 0, 0, 1}},
        {"green", {0, 128 / 255.0, 0, 1}}, {"blue", {0, 0, 1, 1}}, {"transparent", {0, 0, 0, 0}}};
    for (const auto& [name, color] : named) {
        if (text == name) {
            out = color;
            return true;
        }
    }
    if (!text.empty() && text[0] == '#') return ParseHex(text.substr(1), out);
    return ParseFunction(text, out);
}

}  // namespace weq

WEQWindowObject::WEQWindowObject(int windowId)
    : id(windowId), rectHandle(weq::NewRect({}, weq::Owner::Library)) {}

// bmpRect may still be 0, which ReleaseLibraryHandle ignores.
WEQWindowObject::~WEQWindowObject() {
    for (const weq::Element& element : elements) {
        weq::ReleaseLibraryHandle(element.layout);
        weq::ReleaseLibraryHandle(element.rect);
    }
    weq::ReleaseLibraryHandle(rectHandle);
    weq::ReleaseLibraryHandle(bmpRect);
    if (bgImage) cairo_surface_destroy(bgImage);
}

// The pointer leads into the elements vector, so adding or removing an element makes it invalid.
weq::Element* WEQWindowObject::FindElement(const std::string& name) {
    for (weq::Element& element : elements)
        if (element.name == name) return &element;
    return nullptr;
}
