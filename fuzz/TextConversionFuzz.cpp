// The framework's text conversions on any input: bytes read as UTF-8 and as code page 936 text,
// and the same bytes read as UTF-16 units (lone surrogates included). Each conversion must give
// well-formed output, and the round trips must give back what they promise.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "orv/TextConversion.h"
#include "win/Crt.h"

namespace {

// Whether text is well-formed UTF-8 (the standard's table of well-formed byte sequences).
bool IsUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length;
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        else return false;
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

// The units up to the first NUL, each unpaired surrogate replaced by U+FFFD.
std::u16string WithoutLoneSurrogates(const std::u16string& units) {
    std::u16string out;
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
        const char16_t unit = units[i];
        const bool lead = unit >= 0xD800 && unit <= 0xDBFF, trail = unit >= 0xDC00 && unit <= 0xDFFF;
        if (lead && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out += unit;
            out += units[++i];
        } else {
            out += lead || trail ? u'\uFFFD' : unit;
        }
    }
    return out;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    win::setlocale(LC_ALL, "chs");  // narrow text is code page 936
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = bytes.substr(0, bytes.find('\0'));  // the conversions stop at NUL

    // UTF-8 in: the UTF-16 form gives well-formed UTF-8 back, the same text when it was UTF-8.
    const std::u16string wide = ORV::Utf8ToUtf16(bytes);
    const std::string back = ORV::Utf16ToUtf8(wide);
    Check(IsUtf8(back));
    if (IsUtf8(text)) Check(back == text);
    Check(ORV::Utf8ToUtf16(back) == wide);

    // UTF-16 in: well-formed UTF-8 out, which reads back as the units with lone surrogates
    // replaced.
    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    const std::string utf8 = ORV::Utf16ToUtf8(units);
    Check(IsUtf8(utf8));
    Check(ORV::Utf8ToUtf16(utf8) == WithoutLoneSurrogates(units));
    Check(ORV::Utf16ToUtf8(units.data(), units.size()) == ORV::Utf16ToUtf8(units));

    // Code page in: empty, or well-formed UTF-8 whose characters all have a form in the code
    // page, which reads back as the same characters.
    const std::string fromAnsi = ORV::AnsiToUtf8(text);
    Check(IsUtf8(fromAnsi));
    if (!fromAnsi.empty()) {
        const std::string ansi = ORV::WideToAnsi(ORV::Utf8ToUtf16(fromAnsi));
        Check(!ansi.empty());
        Check(ORV::AnsiToUtf8(ansi) == fromAnsi);
    }
    // Code page out: empty, or text that reads back as the characters (lone surrogates have no
    // form in the code page).
    const std::string toAnsi = ORV::WideToAnsi(units);
    if (!toAnsi.empty()) Check(ORV::Utf8ToUtf16(ORV::AnsiToUtf8(toAnsi)) == WithoutLoneSurrogates(units));
    return 0;
}
