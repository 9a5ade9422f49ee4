/*
 * Converts text between UTF-8, CESU-8, UTF-16 and the code page, and takes URLs and paths apart.
 * The two UTF decoders advance by at least one byte a step, so they end on any input, and put
 * U+FFFD where bytes are ill-formed; the code-page conversion fails instead. ToLinuxPath builds on
 * PercentDecode and the strict UTF-8 decoder.
 */
#include "Text.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "win/Crt.h"
#include "win/Path.h"
#include "win/Utf8.h"

namespace weq {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one well-formed UTF-8 sequence at text[i]; returns its length, or the length of the
// maximal ill-formed subpart (at least 1) with codePoint = -1.
size_t DecodeUtf8(std::string_view text, size_t i, int32_t& codePoint) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    codePoint = -1;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    size_t length = 0;
    // Bounds of the second byte only. E0 and F0 raise the lower one to shut out overlong forms, ED
    // lowers the upper one to shut out surrogates, and F4 to stay within U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 1;
    }
    // The mask keeps the lead's payload bits: E2 82 AC has length 3, so E2 & 0x0F gives 2, and the
    // next two bytes make it 0x82 and then 0x20AC.
    int32_t value = lead & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= text.size()) return k;
        const unsigned char byte = static_cast<unsigned char>(text[i + k]);
        const unsigned char min = k == 1 ? low : 0x80, max = k == 1 ? high : 0xBF;
        // The offending byte is not consumed: E2 82 41 returns 2, and the caller then decodes 41
        // as "A".
        if (byte < min || byte > max) return k;
        value = (value << 6) | (byte & 0x3F);
    }
    codePoint = value;
    return length;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        int32_t codePoint;
        i += DecodeUtf8(text, i, codePoint);
        if (codePoint < 0)
            out += kReplacement;
        else
            win::AppendUtf16(out, static_cast<char32_t>(codePoint));
    }
    return out;
}

bool IsAscii(std::string_view text) {
    // The bytes are ORed together, so the top bit of a single non-ASCII byte survives to the end;
    // empty text counts as ASCII.
    unsigned char any = 0;
    for (const char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

std::string Utf16ToCesu8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (char16_t unit : text) win::AppendUtf8Unit(out, unit);
    return out;
}

std::u16string Cesu8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Looser than DecodeUtf8 on purpose of the encoding: ED A0 80 passes as the surrogate
        // 0xD800, and C0 80 as a zero unit.
        size_t length = lead < 0x80 ? 1 : lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                                      : lead >= 0xF0 && lead < 0xF8 ? 4 : 0;
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) valid = IsContinuation(static_cast<unsigned char>(text[i + k]));
        // Only one byte is skipped, so the rest of a broken sequence is looked at again: E2 82 41
        // gives two U+FFFD and "A", where Utf8ToUtf16 gives one.
        if (!valid) {
            out += kReplacement;
            ++i;
            continue;
        }
        // A single byte is taken whole, since the mask for length 1 would be 0x3F and turn "A"
        // (0x41) into 1.
        int32_t value = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Four bytes can reach 0x1FFFFF (F7 BF BF BF), beyond what a surrogate pair can hold.
        if (value > 0x10FFFF) value = kReplacement;
        win::AppendUtf16(out, static_cast<char32_t>(value));
        i += length;
    }
    return out;
}

bool CodePageToUtf16(const char* text, std::u16string& out) {
    out.clear();
    if (!text || !*text) return true;
    // The first call only measures and finds invalid text; the second converts, with one unit more
    // for the terminator, which is left out of the result.
    const size_t length = win::mbstowcs(nullptr, text, 0);
    if (length == static_cast<size_t>(-1)) return false;
    std::vector<char16_t> buffer(length + 1);
    const size_t written = win::mbstowcs(buffer.data(), text, buffer.size());
    if (written == static_cast<size_t>(-1)) return false;
    out.assign(buffer.data(), written);
    return true;
}

std::u16string FromUtf8(const char* text) { return text ? Utf8ToUtf16(text) : std::u16string(); }

std::string PercentDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // An incomplete or non-hex escape is copied as it stands. The output is not scanned again,
        // so "%2541" becomes "%41" and not "A".
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string ToLinuxPath(std::string path) {
    if (path.size() >= 7 && (path.compare(0, 7, "file://") == 0 || path.compare(0, 7, "FILE://") == 0)) {
        path = PercentDecode(path.substr(7));
        // "file://localhost/x" is local; "file:///C:/x" keeps its drive.
        if (path.compare(0, 9, "localhost") == 0) path.erase(0, 9);
        if (path.size() >= 3 && path[0] == '/' && IsAsciiLetter(path[1]) && path[2] == ':') path.erase(0, 1);
    }
    return win::ToLinuxPath(Utf8ToUtf16(path));
}

bool HasScheme(const std::string& text, std::string& scheme) {
    const size_t colon = text.find(':');
    // A colon at index 0 leaves no scheme, and one at index 1 is a drive as in "C:/x". On false,
    // scheme keeps its old value.
    if (colon == std::string::npos || colon < 2) return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    scheme = text.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return true;
}

// Without either character find_first_of gives npos, and substr returns the whole text.
std::string StripQuery(const std::string& text) { return text.substr(0, text.find_first_of("?#")); }

std::string SizeText(uint64_t bytes) {
    const uint64_t mib = uint64_t(1) << 20;
    // 67108864 gives "64 MiB", one byte more gives "67108865 bytes", and 0 gives "0 MiB".
    return bytes % mib == 0 ? std::to_string(bytes / mib) + " MiB" : std::to_string(bytes) + " bytes";
}

}  // namespace weq
