// The stand-ins' UTF-8 encoder: every length and its boundaries, surrogates and values beyond
// U+10FFFF (U+FFFD), the unit form that keeps a surrogate, and every character against iconv.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "win/Utf8.h"

namespace {

std::string Encoded(char32_t codePoint) {
    std::string out;
    win::AppendUtf8(out, codePoint);
    return out;
}

std::string EncodedUnit(char16_t unit) {
    std::string out;
    win::AppendUtf8Unit(out, unit);
    return out;
}

constexpr const char* kReplacement = "\xEF\xBF\xBD";

TEST(Utf8Encoder, WritesEachCodePointAsItsSequence) {
    const struct {
        char32_t codePoint;
        std::string bytes;
    } cases[] = {
        {0x0000, std::string(1, '\0')},
        {0x0041, "A"},
        {0x007F, "\x7F"},
        {0x0080, "\xC2\x80"},  // the first of two bytes
        {0x00E9, "\xC3\xA9"},
        {0x07FF, "\xDF\xBF"},
        {0x0800, "\xE0\xA0\x80"},  // the first of three
        {0x4E2D, "\xE4\xB8\xAD"},
        {0xD7FF, "\xED\x9F\xBF"},  // just below the surrogates
        {0xE000, "\xEE\x80\x80"},  // just above them
        {0xFFFD, kReplacement},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},  // the first of four
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},  // the last character
        // No characters: U+FFFD.
        {0xD800, kReplacement},
        {0xDBFF, kReplacement},
        {0xDC00, kReplacement},
        {0xDFFF, kReplacement},
        {0x110000, kReplacement},
        {0x1FFFFF, kReplacement},
        {0x80000000, kReplacement},
        {0xFFFFFFFF, kReplacement},
    };
    for (const auto& c : cases) EXPECT_EQ(Encoded(c.codePoint), c.bytes) << std::hex << uint32_t(c.codePoint);
}

TEST(Utf8Encoder, TheUnitFormKeepsASurrogateAsItsOwnSequence) {
    const struct {
        char16_t unit;
        std::string bytes;
    } cases[] = {
        {0x0041, "A"},
        {0x07FF, "\xDF\xBF"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xD800, "\xED\xA0\x80"},
        {0xD83D, "\xED\xA0\xBD"},
        {0xDBFF, "\xED\xAF\xBF"},
        {0xDC00, "\xED\xB0\x80"},
        {0xDFFF, "\xED\xBF\xBF"},
        {0xFFFF, "\xEF\xBF\xBF"},
    };
    for (const auto& c : cases) EXPECT_EQ(EncodedUnit(c.unit), c.bytes) << std::hex << uint32_t(c.unit);
}

TEST(Utf8Encoder, AppendsToWhatIsThere) {
    std::string out = "x";
    win::AppendUtf8(out, 0x4E2D);
    win::AppendUtf8(out, 0xD800);
    win::AppendUtf8Unit(out, 0xDE00);
    EXPECT_EQ(out, "x\xE4\xB8\xAD\xEF\xBF\xBD\xED\xB8\x80");
}

// Every character, U+0000 to U+10FFFF without the surrogates, as glibc's iconv writes it.
TEST(Utf8Encoder, EveryCharacterAsIconvWritesIt) {
    std::string utf32le, ours;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        for (int shift = 0; shift < 32; shift += 8) utf32le += static_cast<char>(c >> shift & 0xFF);
        win::AppendUtf8(ours, c);
    }
    const iconv_t converter = iconv_open("UTF-8", "UTF-32LE");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    std::string theirs(utf32le.size(), '\0');  // never more than four bytes a character
    char* in = utf32le.data();
    size_t inLeft = utf32le.size();
    char* out = theirs.data();
    size_t outLeft = theirs.size();
    const size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    ASSERT_NE(converted, static_cast<size_t>(-1));
    ASSERT_EQ(inLeft, 0u);
    theirs.resize(theirs.size() - outLeft);
    EXPECT_TRUE(ours == theirs) << "the first difference is at byte "
                                << std::mismatch(ours.begin(), ours.end(), theirs.begin(), theirs.end()).first - ours.begin();
}

}  // namespace
