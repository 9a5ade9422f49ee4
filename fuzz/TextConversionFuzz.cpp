// The framework's text conversions on any input: bytes read as UTF-8 and as code page 936 text,
// and the same bytes read as UTF-16 units (lone surrogates included). Each conversion must give
// well-formed output, the round trips must give back what they promise, and the UTF conversions
// (which take their input in blocks) must give exactly what a plain one-character-at-a-time
// conversion gives, bad input included.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "orv/TextConversion.h"
#include "win/Crt.h"

namespace {

// What a UTF-8 lead byte announces, by the standard's table of well-formed byte sequences: the
// sequence length (0 when the byte cannot lead) and the second byte's range; later bytes are
// 80..BF.
struct Lead {
    size_t length;
    unsigned char low, high;
};
Lead LeadAt(unsigned char lead) {
    if (lead < 0x80) return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead >= 0xE0 && lead <= 0xEF) return {3, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80), static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
    if (lead >= 0xF0 && lead <= 0xF4) return {4, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80), static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
    return {0, 0, 0};
}

// Whether text is well-formed UTF-8.
bool IsUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const Lead lead = LeadAt(static_cast<unsigned char>(text[i]));
        if (lead.length == 0 || i + lead.length > text.size()) return false;
        for (size_t k = 1; k < lead.length; ++k) {
            const auto byte = static_cast<unsigned char>(text[i + k]);
            if (byte < (k == 1 ? lead.low : 0x80) || byte > (k == 1 ? lead.high : 0xBF)) return false;
        }
        i += lead.length;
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

void AppendUnits(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// UTF-8 to UTF-16 a character at a time, to the first NUL: each maximal ill-formed subsequence
// becomes one U+FFFD.
std::u16string PlainUtf8ToUtf16(const std::string& text) {
    std::u16string out;
    size_t i = 0;
    while (i < text.size() && text[i] != 0) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const Lead info = LeadAt(lead);
        if (info.length <= 1) {
            out += info.length == 1 ? static_cast<char16_t>(lead) : u'\uFFFD';
            continue;
        }
        char32_t cp = lead & (0x7F >> info.length);
        size_t taken = 1;
        for (; taken < info.length && i < text.size(); ++taken, ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte < (taken == 1 ? info.low : 0x80) || byte > (taken == 1 ? info.high : 0xBF)) break;
            cp = cp << 6 | (byte & 0x3F);
        }
        AppendUnits(out, taken == info.length ? cp : 0xFFFD);
    }
    return out;
}

// UTF-16 to UTF-8 a unit at a time, to the first NUL, with lone surrogates as U+FFFD.
std::string PlainUtf16ToUtf8(const std::u16string& units) {
    std::string out;
    const std::u16string text = WithoutLoneSurrogates(units);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | cp >> 6);
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | cp >> 12);
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | cp >> 18);
            out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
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
    Check(wide == PlainUtf8ToUtf16(bytes));
    const std::string back = ORV::Utf16ToUtf8(wide);
    Check(IsUtf8(back));
    if (IsUtf8(text)) Check(back == text);
    Check(ORV::Utf8ToUtf16(back) == wide);

    // UTF-16 in: well-formed UTF-8 out, which reads back as the units with lone surrogates
    // replaced.
    std::u16string units(size / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) units[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    const std::string utf8 = ORV::Utf16ToUtf8(units);
    Check(utf8 == PlainUtf16ToUtf8(units));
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
