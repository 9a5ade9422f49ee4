// Code units of the UTF forms, for the framework's conversions: surrogate classes and the
// encoding of one code point.
#pragma once

#include <cstdint>

namespace ORV::unicode {

constexpr char32_t kReplacement = 0xFFFD;

inline bool IsSurrogate(char32_t unit) { return (unit & 0xFFFFF800) == 0xD800; }
inline bool IsLeadSurrogate(char32_t unit) { return (unit & 0xFFFFFC00) == 0xD800; }
inline bool IsTrailSurrogate(char32_t unit) { return (unit & 0xFFFFFC00) == 0xDC00; }

// Writes the code point as UTF-8 at out and returns the end of what was written.
inline char* AppendUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out = static_cast<char>(cp);
        return out + 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return out + 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return out + 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return out + 4;
}

// Writes the code point as UTF-16 at out and returns the end of what was written.
inline char16_t* AppendUtf16(char16_t* out, char32_t cp) {
    if (cp < 0x10000) {
        *out = static_cast<char16_t>(cp);
        return out + 1;
    }
    out[0] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    return out + 2;
}

}  // namespace ORV::unicode
