// The framework's code-page conversions (the UTF forms are in UtfConversion.cpp). They follow the
// C runtime of the platform, in whatever locale is in force there: tables learnt from the runtime
// convert the text it would convert, and whatever the tables cannot tell goes to the runtime
// itself.
#include "orv/TextConversion.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "orv/UnicodeUnits.h"
#include "win/Crt.h"

namespace ORV {
namespace {

using unicode::AppendUtf8;
using unicode::IsLeadSurrogate;
using unicode::IsTrailSurrogate;

constexpr size_t kConversionError = static_cast<size_t>(-1);

// The runtime's own conversions: the reference, and the answer wherever the tables are silent.
std::string AnsiToUtf8ByRuntime(const std::string& text) {
    // No code-page character gives more than one unit per byte.
    std::u16string wide(text.size(), u'\0');
    const size_t units = win::mbstowcs(wide.data(), text.c_str(), wide.size());
    if (units == kConversionError) return {};
    return Utf16ToUtf8(wide.data(), units);
}

std::string WideToAnsiByRuntime(const std::u16string& text) {
    std::string narrow(text.size() * 4, '\0');
    const size_t bytes = win::wcstombs(narrow.data(), text.c_str(), narrow.size());
    if (bytes == kConversionError) return {};
    narrow.resize(bytes);
    return narrow;
}

constexpr uint64_t kByteOnes = 0x0101010101010101u;
constexpr uint64_t kByteHighBits = 0x8080808080808080u;
constexpr uint64_t kUnitOnes = 0x0001000100010001u;
constexpr uint64_t kUnitHighBits = 0x8000800080008000u;
constexpr uint64_t kUnitNotAscii = 0xFF80FF80FF80FF80u;

// Eight bytes, each 01..7F: no high bit and no NUL.
bool IsAsciiBlock(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    const uint64_t zeroByte = (word - kByteOnes) & ~word & kByteHighBits;
    return ((word & kByteHighBits) | zeroByte) == 0;
}

// Four units, each 0001..007F, written as four bytes; false (nothing written) otherwise.
bool NarrowAsciiBlock(const char16_t* units, char* out) {
    uint64_t word;
    std::memcpy(&word, units, sizeof word);
    const uint64_t zeroUnit = (word - kUnitOnes) & ~word & kUnitHighBits;
    if (((word & kUnitNotAscii) | zeroUnit) != 0) return false;
    const uint32_t bytes = static_cast<uint32_t>((word & 0xFF) | ((word >> 8) & 0xFF00) | ((word >> 16) & 0xFF0000) |
                                                 ((word >> 24) & 0xFF000000));
    std::memcpy(out, &bytes, sizeof bytes);
    return true;
}

// The code page of one runtime locale as the runtime converts it, learnt by asking the runtime
// about every character once (on first use, per direction). The tables know the characters of one
// byte and those of a lead and a trail byte that give one UTF-16 unit outside the surrogates; text
// with anything else (an invalid sequence, an unmappable character, a surrogate, a longer
// sequence) is left to the runtime, so the result is always the runtime's. This holds for the
// stateless code pages of single and double bytes that a runtime locale has.
class CodePage {
public:
    explicit CodePage(std::string locale) : m_locale(std::move(locale)) {}
    const std::string& Locale() const { return m_locale; }

    // The text (up to its first NUL) as UTF-8 into out; false when the tables cannot tell.
    bool ToUtf8(const std::string& text, std::string& out) const;
    // The units (up to the first NUL) in the code page into out; false when the tables cannot tell.
    bool FromUtf16(const std::u16string& text, std::string& out) const;

private:
    // By byte: the character of one byte, as a Utf8Char; 0 for none. By lead byte 80..FF and
    // trail byte: the character of two bytes, 0 for none.
    struct Decoder {
        std::array<uint32_t, 256> single{};
        std::vector<uint32_t> pairs = std::vector<uint32_t>(128 * 256);
        bool asciiIsItself = true;
    };
    // By unit: the character's byte (below 100), or its lead and trail byte (lead << 8 | trail);
    // 0 for none known.
    struct Encoder {
        std::vector<uint16_t> codes = std::vector<uint16_t>(0x10000);
        bool asciiIsItself = true;
    };

    const Decoder& TheDecoder() const {
        std::call_once(m_decoderBuilt, [this] { BuildDecoder(); });
        return m_decoder;
    }
    const Encoder& TheEncoder() const {
        std::call_once(m_encoderBuilt, [this] { BuildEncoder(); });
        return m_encoder;
    }
    void BuildDecoder() const;
    void BuildEncoder() const;

    std::string m_locale;
    mutable std::once_flag m_decoderBuilt, m_encoderBuilt;
    mutable Decoder m_decoder;
    mutable Encoder m_encoder;
};

// The one unit, outside the surrogates, that the runtime gives for bytes; 0 otherwise.
char16_t RuntimeUnitOf(const char* bytes) {
    char16_t units[4];
    if (win::mbstowcs(units, bytes, 4) != 1) return 0;
    return IsLeadSurrogate(units[0]) || IsTrailSurrogate(units[0]) ? 0 : units[0];
}

// A character of the basic plane as its UTF-8 bytes, first byte lowest (so that storing the word
// little-endian writes them in order), with their count in the top byte; 0 for none.
uint32_t Utf8Char(char16_t unit) {
    if (unit == 0) return 0;
    char bytes[4] = {};
    const auto count = static_cast<uint32_t>(AppendUtf8(bytes, unit) - bytes);
    uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word | count << 24;
}

// Writes the character's bytes (four stored, its count kept) and returns the end.
char* PutUtf8Char(char* out, uint32_t character) {
    std::memcpy(out, &character, sizeof character);
    return out + (character >> 24);
}

void CodePage::BuildDecoder() const {
    Decoder& d = m_decoder;
    for (int b = 1; b < 256; ++b) {
        const char single[] = {static_cast<char>(b), '\0'};
        const char16_t unit = RuntimeUnitOf(single);
        d.single[b] = Utf8Char(unit);
        if (b < 0x80 && unit != b) d.asciiIsItself = false;
    }
    for (int lead = 0x80; lead < 256; ++lead) {
        if (d.single[lead] != 0) continue;  // a character by itself leads nothing
        for (int trail = 1; trail < 256; ++trail) {
            const char pair[] = {static_cast<char>(lead), static_cast<char>(trail), '\0'};
            d.pairs[(lead - 0x80) * 256 + trail] = Utf8Char(RuntimeUnitOf(pair));
        }
    }
}

void CodePage::BuildEncoder() const {
    Encoder& e = m_encoder;
    for (char32_t unit = 1; unit < 0x10000; ++unit) {
        if (IsLeadSurrogate(unit) || IsTrailSurrogate(unit)) continue;
        const char16_t wide[] = {static_cast<char16_t>(unit), u'\0'};
        char bytes[8] = {};
        const size_t count = win::wcstombs(bytes, wide, sizeof bytes);
        const auto lead = static_cast<uint8_t>(bytes[0]), trail = static_cast<uint8_t>(bytes[1]);
        if (count == 1) e.codes[unit] = lead;
        else if (count == 2) e.codes[unit] = static_cast<uint16_t>(lead << 8 | trail);
        if (unit < 0x80 && e.codes[unit] != unit) e.asciiIsItself = false;
    }
}

bool CodePage::ToUtf8(const std::string& text, std::string& out) const {
    const Decoder& d = TheDecoder();
    const char* in = text.data();
    const size_t size = text.size();
    // A byte or a pair of bytes gives at most three; one more for the fourth byte that each
    // character's store writes.
    out.resize(size * 3 + 1);
    char* end = out.data();
    size_t i = 0;
    while (i < size) {
        if (d.asciiIsItself) {
            for (; i + 8 <= size && IsAsciiBlock(in + i); i += 8, end += 8) std::memcpy(end, in + i, 8);
            if (i == size) break;
        }
        const auto lead = static_cast<uint8_t>(in[i]);
        if (lead == 0) break;
        uint32_t character = d.single[lead];
        if (character) {
            ++i;
        } else {
            if (lead < 0x80 || i + 1 == size) return false;
            character = d.pairs[(lead - 0x80) * 256 + static_cast<uint8_t>(in[i + 1])];
            if (!character) return false;
            i += 2;
        }
        end = PutUtf8Char(end, character);
    }
    out.resize(end - out.data());
    return true;
}

bool CodePage::FromUtf16(const std::u16string& text, std::string& out) const {
    const Encoder& e = TheEncoder();
    const char16_t* in = text.data();
    const size_t size = text.size();
    out.resize(size * 2);  // a unit gives at most two bytes
    char* end = out.data();
    size_t i = 0;
    while (i < size) {
        if (e.asciiIsItself) {
            for (; i + 4 <= size && NarrowAsciiBlock(in + i, end); i += 4) end += 4;
            if (i == size) break;
        }
        const char16_t unit = in[i++];
        if (unit == 0) break;
        const uint16_t code = e.codes[unit];
        if (code == 0) return false;
        if (code >= 0x100) *end++ = static_cast<char>(code >> 8);
        *end++ = static_cast<char>(code & 0xFF);
    }
    out.resize(end - out.data());
    return true;
}

// The code page of the runtime's current locale. Each locale's tables are made once and kept for
// the life of the process (never destroyed, so conversions during exit still find them).
const CodePage& CurrentCodePage() {
    struct Known {
        std::mutex mutex;
        std::deque<CodePage> pages;  // a deque keeps their addresses
    };
    static Known* const known = new Known;
    const char* name = win::setlocale(LC_CTYPE, nullptr);
    const std::string_view locale = name ? name : "";
    std::lock_guard lock(known->mutex);
    for (const CodePage& page : known->pages)
        if (page.Locale() == locale) return page;
    return known->pages.emplace_back(std::string(locale));
}

}  // namespace

std::string AnsiToUtf8(const std::string& text) {
    std::string out;
    if (CurrentCodePage().ToUtf8(text, out)) return out;
    return AnsiToUtf8ByRuntime(text);
}

std::string WideToAnsi(const std::u16string& text) {
    std::string narrow;
    if (CurrentCodePage().FromUtf16(text, narrow)) return narrow;
    return WideToAnsiByRuntime(text);
}

}  // namespace ORV
