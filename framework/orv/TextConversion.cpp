// The framework's text conversions. The UTF forms are converted here in one pass into a result
// sized for the worst case up front; the code-page forms go through the C runtime of the
// platform, in whatever locale is in force there.
#include "orv/TextConversion.h"

#include <cstdint>
#include <stdexcept>

#include "win/Crt.h"

namespace ORV {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr size_t kConversionError = static_cast<size_t>(-1);

bool IsLeadSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrailSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

char* AppendUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

char16_t* AppendUtf16(char16_t* out, char32_t cp) {
    if (cp < 0x10000) {
        *out++ = static_cast<char16_t>(cp);
    } else {
        *out++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
        *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
    return out;
}

// What a UTF-8 lead byte announces: the sequence length (0 when the byte cannot start one) and
// the range allowed for the second byte. Narrowing that range is what rules out overlong forms,
// encoded surrogates and code points above U+10FFFF; later bytes are always 80..BF.
struct Utf8Lead {
    int length;
    uint8_t secondMin;
    uint8_t secondMax;
};

Utf8Lead ClassifyLead(uint8_t b) {
    if (b < 0x80) return {1, 0, 0};
    if (b < 0xC2) return {0, 0, 0};  // continuation byte, or overlong two-byte lead
    if (b < 0xE0) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};  // below A0 would be overlong
    if (b == 0xED) return {3, 0x80, 0x9F};  // above 9F would be a surrogate
    if (b < 0xF0) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};  // below 90 would be overlong
    if (b < 0xF4) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};  // above 8F would exceed U+10FFFF
    return {0, 0, 0};
}

}  // namespace

std::string Utf16ToUtf8(const char16_t* text, size_t length) {
    if (!text) return {};
    std::string out;
    if (length > out.max_size() / 4) throw std::length_error("Utf16ToUtf8: text too long");
    out.resize(length * 4);  // the worst case, reserved once
    char* end = out.data();
    size_t i = 0;
    while (i < length && text[i] != 0) {
        char32_t cp = text[i++];
        if (IsLeadSurrogate(cp) && i < length && IsTrailSurrogate(text[i])) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i++] - 0xDC00);
        } else if (IsLeadSurrogate(cp) || IsTrailSurrogate(cp)) {
            cp = kReplacement;  // unpaired: replaced, and the walk goes on at the next unit
        }
        end = AppendUtf8(end, cp);
    }
    out.resize(end - out.data());
    return out;
}

std::string Utf16ToUtf8(const std::u16string& text) { return Utf16ToUtf8(text.data(), text.size()); }

std::u16string Utf8ToUtf16(const std::string& text) {
    // One unit per byte is enough: only four-byte sequences give two units.
    std::u16string out(text.size(), u'\0');
    char16_t* end = out.data();
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size && bytes[i] != 0) {
        const uint8_t lead = bytes[i++];
        const Utf8Lead info = ClassifyLead(lead);
        if (info.length == 1) {
            *end++ = lead;
            continue;
        }
        if (info.length == 0) {
            *end++ = kReplacement;
            continue;
        }
        // Take continuation bytes while they fit; the first one that does not (a NUL included)
        // ends the ill-formed part and is decoded afresh.
        char32_t cp = lead & (0x7F >> info.length);
        int taken = 1;
        while (taken < info.length && i < size) {
            const uint8_t minByte = taken == 1 ? info.secondMin : 0x80;
            const uint8_t maxByte = taken == 1 ? info.secondMax : 0xBF;
            if (bytes[i] < minByte || bytes[i] > maxByte) break;
            cp = (cp << 6) | (bytes[i++] & 0x3F);
            ++taken;
        }
        end = taken == info.length ? AppendUtf16(end, cp) : AppendUtf16(end, kReplacement);
    }
    out.resize(end - out.data());
    return out;
}

std::string AnsiToUtf8(const std::string& text) {
    // No code-page character gives more than one unit per byte.
    std::u16string wide(text.size(), u'\0');
    const size_t units = win::mbstowcs(wide.data(), text.c_str(), wide.size());
    if (units == kConversionError) return {};
    return Utf16ToUtf8(wide.data(), units);
}

std::string WideToAnsi(const std::u16string& text) {
    std::string narrow(text.size() * 4, '\0');
    const size_t bytes = win::wcstombs(narrow.data(), text.c_str(), narrow.size());
    if (bytes == kConversionError) return {};
    narrow.resize(bytes);
    return narrow;
}

}  // namespace ORV
