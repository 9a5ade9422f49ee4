#include "orv/ScriptText.h"

#include <charconv>
#include <cmath>

namespace ORV {

namespace {

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

// One UTF-8 sequence at the start of text: how many bytes it takes and whether it is well formed.
// An ill-formed sequence takes its maximal well-formed prefix (at least one byte), which then
// stands for one U+FFFD.
struct Sequence {
    size_t length;
    bool wellFormed;
};

Sequence ReadSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {1, true};
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {1, false};
    }
    for (size_t i = 1; i < length; ++i) {
        if (i >= text.size()) return {i, false};
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool inRange = i == 1 ? byte >= low && byte <= high : byte >= 0x80 && byte <= 0xBF;
        if (!inRange) return {i, false};
    }
    return {length, true};
}

// The escape sequence of a one-byte character, or null when it needs none.
const char* AsciiEscape(char c) {
    switch (c) {
        case '\\': return "\\\\";
        case '"': return "\\\"";
        case '\'': return "\\'";
        case '\r': return "\\r";
        case '\n': return "\\n";
        case '\0': return "\\u0000";
        default: return nullptr;
    }
}

// The code point of one well-formed multi-byte UTF-8 sequence.
char32_t CodePointOf(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    char32_t codePoint = lead & (0x7F >> sequence.size());
    for (size_t i = 1; i < sequence.size(); ++i)
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return codePoint;
}

// \uXXXX for a character of the basic plane, its surrogate pair (two escapes) beyond it.
void AppendUnicodeEscape(std::string& out, char32_t codePoint) {
    auto appendUnit = [&out](unsigned unit) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 0xF];
    };
    if (codePoint < 0x10000) {
        appendUnit(codePoint);
        return;
    }
    appendUnit(0xD800 + ((codePoint - 0x10000) >> 10));
    appendUnit(0xDC00 + (codePoint & 0x3FF));
}

}  // namespace

void AppendScriptEscaped(std::string& out, std::string_view text, ScriptCharset charset) {
    out.reserve(out.size() + text.size());
    const bool ascii = charset == ScriptCharset::Ascii;
    size_t plainStart = 0;  // start of the run of bytes copied as they are
    size_t i = 0;
    auto flushPlain = [&](size_t end) { out.append(text.data() + plainStart, end - plainStart); };
    while (i < text.size()) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (const char* escape = AsciiEscape(c)) {
                flushPlain(i);
                out += escape;
                plainStart = i + 1;
            }
            ++i;
            continue;
        }
        const Sequence sequence = ReadSequence(text.substr(i));
        if (!sequence.wellFormed) {
            flushPlain(i);
            out += ascii ? "\\ufffd" : kReplacementCharacter;
            plainStart = i + sequence.length;
        } else if (ascii) {
            flushPlain(i);
            AppendUnicodeEscape(out, CodePointOf(text.substr(i, sequence.length)));
            plainStart = i + sequence.length;
        } else if (sequence.length == 3 && text.compare(i, 2, "\xE2\x80") == 0 &&
                   (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            flushPlain(i);
            out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            plainStart = i + 3;
        }
        i += sequence.length;
    }
    flushPlain(text.size());
}

std::string EscapeScriptText(std::string_view text, ScriptCharset charset) {
    std::string out;
    AppendScriptEscaped(out, text, charset);
    return out;
}

void AppendScriptLiteral(std::string& out, std::string_view text, char quote, ScriptCharset charset) {
    out += quote;
    AppendScriptEscaped(out, text, charset);
    out += quote;
}

std::string ScriptLiteral(std::string_view text, char quote, ScriptCharset charset) {
    std::string out;
    AppendScriptLiteral(out, text, quote, charset);
    return out;
}

void AppendScriptFixed(std::string& out, double value, int decimals) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    if (decimals < 0) decimals = 0;
    // Grows the room until the whole number fits (1e308 with its decimals takes over 300 bytes).
    std::string digits(64, '\0');
    for (;;) {
        const std::to_chars_result result =
            std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, decimals);
        if (result.ec == std::errc()) {
            out.append(digits.data(), result.ptr);
            return;
        }
        digits.resize(digits.size() * 2);
    }
}

std::string FormatScriptFixed(double value, int decimals) {
    std::string out;
    AppendScriptFixed(out, value, decimals);
    return out;
}

}  // namespace ORV
