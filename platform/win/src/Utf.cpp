// UTF-8 and UTF-16 conversions of the stand-in's own boundaries.
#include "Utf.h"

namespace win {
namespace {

// Converts text between UTF-8 and UTF-16 one code point at a time, putting U+FFFD in place of
// malformed input instead of failing. Utf8ToUtf16 walks its bytes with DecodeUtf8 and writes
// through AppendUtf16; Utf16ToUtf8 joins surrogate pairs and writes through AppendUtf8.
// AppendUtf8Unit goes past the surrogate check, so a lone surrogate keeps its value as three
// bytes.
constexpr char16_t kReplacementCharacter = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsLeadSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsTrailSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The bytes of any value up to U+10FFFF, a surrogate as its three-byte sequence.
void AppendSequence(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// i must be below text.size(), as the lead byte is read before any bounds check. On a result of 0,
// c may be unset or hold a partial value, so the caller has to overwrite it.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& c) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // The minimum refuses overlong forms: E0 80 80 passes the loop but gives 0, below 0x800. ED A0
    // 80 gives 0xD800, a surrogate.
    if (c < minimum || c > 0x10FFFF || IsSurrogate(c)) return 0;
    return length;
}

void AppendUtf8(std::string& out, char32_t c) {
    AppendSequence(out, IsSurrogate(c) || c > 0x10FFFF ? kReplacementCharacter : c);
}

void AppendUtf8Unit(std::string& out, char16_t unit) { AppendSequence(out, unit); }

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c >= 0x10000) {
        // U+1F600 less 0x10000 is 0xF600: its upper bits 0x3D give 0xD83D, its lower ten bits
        // 0x200 give 0xDE00.
        out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        out += static_cast<char16_t>(c);
    }
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsLeadSurrogate(c) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
            // The increment consumes the trail unit too, or the loop would write it again as
            // U+FFFD.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        AppendUtf8(out, c);  // an unpaired surrogate is written as U+FFFD
    }
    return out;
}

// Linux file names are bytes; one that is not UTF-8 shows U+FFFD for each bad byte.
std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        char32_t c;
        size_t length = DecodeUtf8(text, i, c);
        if (length == 0) {
            c = kReplacementCharacter;
            // Stepping over one byte lets a valid character right after a bad byte still be read,
            // and keeps the loop moving.
            length = 1;
        }
        AppendUtf16(out, c);
        i += length;
    }
    return out;
}

std::u16string_view View(const char16_t* text) { return text ? std::u16string_view(text) : std::u16string_view(); }

}  // namespace win
