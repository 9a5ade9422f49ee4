// The framework's text conversions: the UTF-16/UTF-8 codecs with their treatment of bad input,
// the code-page conversions in both runtime locales, and a cross-check of all of them against
// iconv on text that covers every character they can meet.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "orv/StrWrapper.h"
#include "win/Crt.h"

namespace {

using namespace std::string_literals;

// Hex dump, so that a failing case shows its bytes or units.
template <typename Text>
std::string Hex(const Text& text) {
    std::string out;
    char unit[8];
    for (auto c : text) {
        std::snprintf(unit, sizeof unit, sizeof c == 1 ? "%02X " : "%04X ",
                      static_cast<unsigned>(static_cast<std::make_unsigned_t<decltype(c)>>(c)));
        out += unit;
    }
    return out;
}

std::optional<std::string> Iconv(const char* from, const char* to, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(in.size() * 4 + 16, '\0');
    char* inPos = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPos = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(cd, &inPos, &inLeft, &outPos, &outLeft);
    iconv_close(cd);
    if (result == static_cast<size_t>(-1)) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

std::string Utf16Bytes(const std::u16string& text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
}

std::u16string Utf16FromBytes(const std::string& bytes) {
    std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
    return text;
}

// Sets a runtime locale for the test and puts "C" back afterwards.
class RuntimeLocale {
public:
    explicit RuntimeLocale(const char* name) { m_ok = win::setlocale(LC_ALL, name) != nullptr; }
    ~RuntimeLocale() { win::setlocale(LC_ALL, "C"); }
    bool ok() const { return m_ok; }

private:
    bool m_ok;
};

// ---- UTF-16 to UTF-8 ----

struct Utf16Case {
    const char* name;
    std::u16string input;
    std::string expected;
};

std::vector<Utf16Case> Utf16LengthClassCases() {
    return {
        {"empty", u"", ""},
        {"ASCII", u"abc", "abc"},
        {"U+007F", u"\x007F", "\x7F"},
        {"U+0080", u"\x0080", "\xC2\x80"},
        {"U+00E9", u"\x00E9", "\xC3\xA9"},
        {"U+07FF", u"\x07FF", "\xDF\xBF"},
        {"U+0800", u"\x0800", "\xE0\xA0\x80"},
        {"U+20AC", u"\x20AC", "\xE2\x82\xAC"},
        {"U+D7FF", u"\xD7FF", "\xED\x9F\xBF"},
        {"U+E000, one unit", u"\xE000" u"a", "\xEE\x80\x80" "a"},
        {"U+FFFF", u"\xFFFF", "\xEF\xBF\xBF"},
        {"pair D800 DC00", u"\xD800\xDC00", "\xF0\x90\x80\x80"},
        {"pair D83D DE00", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {"pair DBFF DFFF", u"\xDBFF\xDFFF", "\xF4\x8F\xBF\xBF"},
        {"second unit NUL", u"\x6C49\0\x6C49"s, "\xE6\xB1\x89"},
        {"first unit NUL", u"\0abc"s, ""},
    };
}

std::vector<Utf16Case> Utf16UnpairedSurrogateCases() {
    const std::string fffd = "\xEF\xBF\xBD";
    return {
        {"lone lead at the end", u"\xD800", fffd},
        {"lead before a non-trail", u"\xD83D" u"a", fffd + "a"},
        {"lead before a lead of a pair", u"\xD800\xD83D\xDE00", fffd + "\xF0\x9F\x98\x80"},
        {"lead before the terminating NUL", u"\xD800\0\xDC00"s, fffd},
        {"lone trail", u"\xDC00", fffd},
        {"trail before a pair", u"\xDE00\xD83D\xDE00", fffd + "\xF0\x9F\x98\x80"},
        {"two trails", u"a\xDC00\xDFFF" u"b", "a" + fffd + fffd + "b"},
    };
}

TEST(TextConversionUtf16ToUtf8, EncodesEachLengthClassAndPair) {
    for (const auto& c : Utf16LengthClassCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(ORV::Utf16ToUtf8(c.input)), Hex(c.expected));
    }
}

TEST(TextConversionUtf16ToUtf8, UnpairedSurrogateBecomesReplacementCharacter) {
    for (const auto& c : Utf16UnpairedSurrogateCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(ORV::Utf16ToUtf8(c.input)), Hex(c.expected));
    }
}

TEST(TextConversionUtf16ToUtf8, PointerFormReadsOnlyTheGivenUnits) {
    const char16_t units[] = {u'a', 0xD83D, 0xDE00};
    EXPECT_EQ(Hex(ORV::Utf16ToUtf8(units, 2)), Hex("a\xEF\xBF\xBD"s)) << "the pair is cut by the length";
    EXPECT_EQ(ORV::Utf16ToUtf8(units, 0), "");
    EXPECT_EQ(ORV::Utf16ToUtf8(nullptr, 5), "");
}

// ---- UTF-8 to UTF-16 ----

struct Utf8Case {
    const char* name;
    std::string input;
    std::u16string expected;
};

std::vector<Utf8Case> Utf8LengthClassCases() {
    return {
        {"empty", "", u""},
        {"ASCII", "abc", u"abc"},
        {"U+007F", "\x7F", u"\x007F"},
        {"U+0080", "\xC2\x80", u"\x0080"},
        {"U+07FF", "\xDF\xBF", u"\x07FF"},
        {"U+0800", "\xE0\xA0\x80", u"\x0800"},
        {"U+6C49", "\xE6\xB1\x89", u"\x6C49"},
        {"U+D7FF", "\xED\x9F\xBF", u"\xD7FF"},
        {"U+E000", "\xEE\x80\x80", u"\xE000"},
        {"U+FFFF", "\xEF\xBF\xBF", u"\xFFFF"},
        {"U+10000", "\xF0\x90\x80\x80", u"\xD800\xDC00"},
        {"U+1F600", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"U+10FFFF", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"stops at NUL", "a\0b"s, u"a"},
    };
}

std::vector<Utf8Case> Utf8IllFormedCases() {
    const std::u16string r = u"\xFFFD";
    return {
        // Bytes that cannot lead.
        {"continuation byte 80", "\x80", r},
        {"continuation byte BF", "a\xBF" "b", u"a" + r + u"b"},
        {"overlong lead C0", "\xC0\xAF", r + r},
        {"overlong lead C1", "\xC1\xBF", r + r},
        {"lead F5 (above U+10FFFF)", "\xF5\x80\x80\x80", r + r + r + r},
        {"lead F8", "\xF8\x88\x80\x80\x80", r + r + r + r + r},
        {"lead FF", "\xFF", r},
        // Missing or wrong continuation: the part before it is one replacement, the byte is reread.
        {"two-byte lead then ASCII", "\xC3" "A", r + u"A"},
        {"three-byte, one continuation, then ASCII", "\xE6\xB1" "A", r + u"A"},
        {"four-byte, two continuations, then ASCII", "\xF0\x9F\x98" "A", r + u"A"},
        {"wrong continuation in the middle", "\xE6\x41\x89", r + u"A" + r},
        {"new lead inside a sequence", "\xE6\xB1\xE6\xB1\x89", r + u"\x6C49"},
        // Cut short by the end of the text or by a NUL.
        {"cut by the end, two-byte", "\xC3", r},
        {"cut by the end, three-byte", "\xE6\xB1", r},
        {"cut by the end, four-byte", "\xF0\x9F\x98", r},
        {"cut by NUL", "\xE6\xB1\0\x89"s, r},
        // Overlong forms, surrogates and code points above U+10FFFF.
        {"overlong NUL", "\xC0\x80", r + r},
        {"overlong three-byte", "\xE0\x80\x80", r + r + r},
        {"overlong three-byte U+07FF", "\xE0\x9F\xBF", r + r + r},
        {"overlong four-byte", "\xF0\x80\x80\x80", r + r + r + r},
        {"overlong four-byte U+FFFF", "\xF0\x8F\xBF\xBF", r + r + r + r},
        {"encoded lead surrogate", "\xED\xA0\x80", r + r + r},
        {"encoded trail surrogate", "\xED\xBF\xBF", r + r + r},
        {"U+110000", "\xF4\x90\x80\x80", r + r + r + r},
        // The mixed example of the Unicode standard's substitution practice.
        {"mixed", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         u"a" + r + r + r + u"b" + r + u"c" + r + r + u"d"},
    };
}

TEST(TextConversionUtf8ToUtf16, DecodesEachLengthClass) {
    for (const auto& c : Utf8LengthClassCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(ORV::Utf8ToUtf16(c.input)), Hex(c.expected));
    }
}

TEST(TextConversionUtf8ToUtf16, EachMaximalIllFormedPartBecomesOneReplacement) {
    for (const auto& c : Utf8IllFormedCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(ORV::Utf8ToUtf16(c.input)), Hex(c.expected));
    }
}

// ---- the same cases inside long texts ----

// The conversions take long runs of ASCII, of three-byte characters and of mixed text in blocks.
// Every case above, put after each number of characters of such a text (so that it falls at every
// place of a block) and before more of it, must give the same as alone, between the text's own
// conversion (iconv's). A case with a NUL ends the text there.
const std::u16string kRunTexts[] = {u"abcdefghijklmnopqrstuvwxyz", u"汉字测试文本转换皮肤控件", u"a\u00E9汉\U0001F600b c"};
constexpr size_t kLongestPrefix = 40, kSuffixCharacters = 40;

// The first `count` characters of the text repeated (a pair is one character).
std::u16string Characters(const std::u16string& text, size_t count) {
    std::u16string out;
    for (size_t i = 0; count > 0; --count) {
        const size_t length = text[i] >= 0xD800 && text[i] <= 0xDBFF ? 2 : 1;
        out += text.substr(i, length);
        i = (i + length) % text.size();
    }
    return out;
}

std::string IconvUtf8(const std::u16string& text) { return Iconv("UTF-16LE", "UTF-8", Utf16Bytes(text)).value(); }

template <typename Case>
bool EndsAtNul(const Case& c) {
    return std::find(c.input.begin(), c.input.end(), 0) != c.input.end();
}

TEST(TextConversionUtf16ToUtf8, EachCaseGivesTheSameAnywhereInALongText) {
    std::vector<Utf16Case> cases = Utf16LengthClassCases();
    for (auto& c : Utf16UnpairedSurrogateCases()) cases.push_back(c);
    for (const std::u16string& run : kRunTexts) {
        const std::u16string suffix = Characters(run, kSuffixCharacters);
        for (size_t before = 0; before <= kLongestPrefix; ++before) {
            const std::u16string prefix = Characters(run, before);
            for (const auto& c : cases) {
                SCOPED_TRACE(::testing::Message() << c.name << " after " << before << " characters of " << Hex(run));
                const std::string expected = IconvUtf8(prefix) + c.expected + (EndsAtNul(c) ? "" : IconvUtf8(suffix));
                ASSERT_EQ(Hex(ORV::Utf16ToUtf8(prefix + c.input + suffix)), Hex(expected));
            }
        }
    }
}

TEST(TextConversionUtf8ToUtf16, EachCaseGivesTheSameAnywhereInALongText) {
    std::vector<Utf8Case> cases = Utf8LengthClassCases();
    for (auto& c : Utf8IllFormedCases()) cases.push_back(c);
    for (const std::u16string& run : kRunTexts) {
        const std::u16string suffix = Characters(run, kSuffixCharacters);
        for (size_t before = 0; before <= kLongestPrefix; ++before) {
            const std::u16string prefix = Characters(run, before);
            for (const auto& c : cases) {
                SCOPED_TRACE(::testing::Message() << c.name << " after " << before << " characters of " << Hex(run));
                const std::u16string expected = prefix + c.expected + (EndsAtNul(c) ? u"" : suffix);
                ASSERT_EQ(Hex(ORV::Utf8ToUtf16(IconvUtf8(prefix) + c.input + IconvUtf8(suffix))), Hex(expected));
            }
        }
    }
}

// ---- code-page conversions ----

struct AnsiCase {
    const char* locale;
    std::string ansi;
    std::string utf8;  // empty where the ANSI text is invalid
};

TEST(TextConversionAnsiToUtf8, ConvertsInTheRuntimeLocale) {
    const AnsiCase cases[] = {
        {"C", "", ""},
        {"C", "abc", "abc"},
        {"C", "a\x80", ""},
        {"C", "\xBA\xBA", ""},
        {"chs", "", ""},
        {"chs", "abc", "abc"},
        {"chs", "\xBA\xBA", "\xE6\xB1\x89"},
        {"chs", "a\xBA\xBA" "b\xD7\xD6", "a\xE6\xB1\x89" "b\xE5\xAD\x97"},
        {"chs", "\xA8\xA6", "\xC3\xA9"},
        {"chs", "\x80", "\xE2\x82\xAC"},
        {"chs", "\xBA", ""},            // double-byte character cut by the end
        {"chs", "\xBA\xBA\xBA", ""},    // the same after a whole one
        {"chs", "\x81\x20", ""},        // trail byte out of range
        {"chs", "\x81\x7F", ""},
        {"chs", "\xFF", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + Hex(c.ansi));
        const RuntimeLocale locale(c.locale);
        ASSERT_TRUE(locale.ok());
        EXPECT_EQ(Hex(ORV::AnsiToUtf8(c.ansi)), Hex(c.utf8));
    }
}

struct WideCase {
    const char* locale;
    std::u16string wide;
    std::string ansi;  // empty where a character has no representation
};

TEST(TextConversionWideToAnsi, ConvertsInTheRuntimeLocale) {
    const WideCase cases[] = {
        {"C", u"", ""},
        {"C", u"abc", "abc"},
        {"C", u"\x007F", "\x7F"},
        {"C", u"a\x0080", ""},
        {"C", u"\x6C49", ""},
        {"chs", u"", ""},
        {"chs", u"abc", "abc"},
        {"chs", u"\x6C49", "\xBA\xBA"},
        {"chs", u"a\x6C49" u"b\x5B57", "a\xBA\xBA" "b\xD7\xD6"},
        {"chs", u"\x00E9\x20AC", "\xA8\xA6\x80"},
        {"chs", u"ab\0\x6C49"s, "ab"},
        {"chs", u"\xD83D\xDE00", ""},       // outside code page 936
        {"chs", u"\x6C49\x0E01", ""},       // Thai: not in code page 936
        {"chs", u"\xD800" u"a", ""},        // unpaired surrogate
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + ": " + Hex(c.wide));
        const RuntimeLocale locale(c.locale);
        ASSERT_TRUE(locale.ok());
        EXPECT_EQ(Hex(ORV::WideToAnsi(c.wide)), Hex(c.ansi));
    }
}

// ---- the code-page tables against the runtime ----

// The runtime's own conversions, as the framework made them before it kept tables: what the
// framework's code-page conversions must give for every text.
std::string RuntimeAnsiToUtf8(const std::string& text) {
    std::u16string wide(text.size(), u'\0');
    const size_t units = win::mbstowcs(wide.data(), text.c_str(), wide.size());
    return units == static_cast<size_t>(-1) ? std::string() : ORV::Utf16ToUtf8(wide.data(), units);
}

std::string RuntimeWideToAnsi(const std::u16string& text) {
    std::string narrow(text.size() * 4, '\0');
    const size_t bytes = win::wcstombs(narrow.data(), text.c_str(), narrow.size());
    if (bytes == static_cast<size_t>(-1)) return {};
    narrow.resize(bytes);
    return narrow;
}

// A character alone, and between ASCII runs: one that ends just after the eight bytes (four
// units) taken at once, and more text after it.
struct Context {
    const char* before;
    const char* after;
};
const Context kContexts[] = {{"", ""}, {"abcdefghi", "xyz"}};

// In code page 936 every byte, and every pair of a byte from 80 up with any second byte (NUL
// included): invalid sequences, cut characters and single bytes alike. In "C", where nothing from
// 80 up is a character, every byte and a few pairs.
TEST(TextConversionCodePage, AnsiToUtf8GivesTheRuntimesAnswerForEveryOneAndTwoByteSequence) {
    for (const char* name : {"C", "chs"}) {
        SCOPED_TRACE(name);
        const RuntimeLocale locale(name);
        ASSERT_TRUE(locale.ok());
        const bool everyPair = std::string(name) == "chs";
        int mismatches = 0;
        for (int first = 1; first < 256; ++first) {
            for (int second = first < 0x80 ? -1 : 0; second < 256; ++second) {
                if (!everyPair && second != -1 && second != 0 && second != 'A' && second != 0x80) continue;
                std::string sequence(1, static_cast<char>(first));
                if (second >= 0) sequence += static_cast<char>(second);
                for (const Context& context : kContexts) {
                    const std::string text = context.before + sequence + context.after;
                    const std::string expected = RuntimeAnsiToUtf8(text), converted = ORV::AnsiToUtf8(text);
                    if (converted != expected && ++mismatches <= 5)
                        ADD_FAILURE() << Hex(text) << ": " << Hex(converted) << "instead of " << Hex(expected);
                }
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

// Every unit of the basic plane (in "C" the first 512), lone surrogates among them, and the ways
// a surrogate can stand: a pair, a lead before the end, before ASCII or before another lead, a
// trail alone.
TEST(TextConversionCodePage, WideToAnsiGivesTheRuntimesAnswerForEveryUnitAndSurrogate) {
    const std::u16string surrogates[] = {u"\xD83D\xDE00", u"\xD83D", u"\xD83D" u"a", u"\xD83D\xD83D\xDE00",
                                         u"\xDE00", u"\xDE00\xD83D", u"\x6C49\xDE00"};
    for (const char* name : {"C", "chs"}) {
        SCOPED_TRACE(name);
        const RuntimeLocale locale(name);
        ASSERT_TRUE(locale.ok());
        const char32_t units = std::string(name) == "chs" ? 0x10000 : 0x200;
        std::vector<std::u16string> sequences(std::begin(surrogates), std::end(surrogates));
        for (char32_t unit = 1; unit < units; ++unit) sequences.emplace_back(1, static_cast<char16_t>(unit));
        int mismatches = 0;
        for (const std::u16string& sequence : sequences) {
            for (const Context& context : kContexts) {
                const std::u16string text = ORV::Utf8ToUtf16(context.before) + sequence + ORV::Utf8ToUtf16(context.after);
                const std::string expected = RuntimeWideToAnsi(text), converted = ORV::WideToAnsi(text);
                if (converted != expected && ++mismatches <= 5)
                    ADD_FAILURE() << Hex(text) << ": " << Hex(converted) << "instead of " << Hex(expected);
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

// A NUL ends the text wherever it stands, inside a block of ASCII taken at once too; and each
// locale keeps its own answer when the locale changes back and forth.
TEST(TextConversionCodePage, NulEndsTheTextAndEachLocaleKeepsItsOwnAnswer) {
    const RuntimeLocale chs("chs");
    ASSERT_TRUE(chs.ok());
    EXPECT_EQ(ORV::AnsiToUtf8("abc\0defghijk"s), "abc");
    EXPECT_EQ(Hex(ORV::AnsiToUtf8("\xBA\xBA\0\xBA"s)), Hex("\xE6\xB1\x89"s));
    EXPECT_EQ(ORV::WideToAnsi(u"abcdef\0ghijk"s), "abcdef");
    EXPECT_EQ(ORV::WideToAnsi(u"ab\0\xD800"s), "ab") << "what follows the NUL is not read";

    const std::string han = "\xBA\xBA";
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(win::setlocale(LC_ALL, "chs"));
        EXPECT_EQ(Hex(ORV::AnsiToUtf8(han)), Hex("\xE6\xB1\x89"s));
        EXPECT_EQ(Hex(ORV::WideToAnsi(u"\x6C49")), Hex(han));
        ASSERT_TRUE(win::setlocale(LC_ALL, "C"));
        EXPECT_EQ(ORV::AnsiToUtf8(han), "");
        EXPECT_EQ(ORV::WideToAnsi(u"\x6C49"), "");
        EXPECT_EQ(ORV::AnsiToUtf8("plain"), "plain");
    }
}

// ---- cross-check against iconv ----

// Every Unicode scalar value from U+0001 to U+10FFFF, in order: all four UTF-8 length classes,
// every boundary between them and every surrogate pair.
std::u16string AllScalarValues() {
    std::u16string text;
    for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        if (cp < 0x10000) {
            text += static_cast<char16_t>(cp);
        } else {
            text += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return text;
}

TEST(TextConversionCrossCheck, UtfCodecsAgreeWithIconvOnEveryScalarValue) {
    const std::u16string utf16 = AllScalarValues();
    const std::optional<std::string> utf8 = Iconv("UTF-16LE", "UTF-8", Utf16Bytes(utf16));
    ASSERT_TRUE(utf8.has_value());
    ASSERT_EQ(utf8->size(), 0x7Fu * 1 + 0x780u * 2 + (0xF800u - 0x800u) * 3 + 0x100000u * 4);

    EXPECT_TRUE(ORV::Utf16ToUtf8(utf16) == *utf8);
    const std::optional<std::string> backToUtf16 = Iconv("UTF-8", "UTF-16LE", *utf8);
    ASSERT_TRUE(backToUtf16.has_value());
    EXPECT_TRUE(Utf16Bytes(ORV::Utf8ToUtf16(*utf8)) == *backToUtf16);
}

// Every character that iconv accepts in code page 936: ASCII, the single-byte euro sign and the
// double-byte characters, shuffled so that the two widths alternate at random.
std::string AllGbkCharactersShuffled() {
    std::vector<std::string> characters;
    for (int b = 1; b <= 0x80; ++b) characters.emplace_back(1, static_cast<char>(b));
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            std::string character{static_cast<char>(lead), static_cast<char>(trail)};
            if (Iconv("CP936", "UTF-16LE", character)) characters.push_back(character);
        }
    }
    std::shuffle(characters.begin(), characters.end(), std::mt19937(936));
    std::string text;
    for (const auto& character : characters) text += character;
    return text;
}

TEST(TextConversionCrossCheck, CodePageConversionsAgreeWithIconvOnEveryGbkCharacter) {
    const std::string gbk = AllGbkCharactersShuffled();
    ASSERT_GT(gbk.size(), 40000u);
    const std::optional<std::string> utf8 = Iconv("CP936", "UTF-8", gbk);
    const std::optional<std::string> utf16Bytes = Iconv("CP936", "UTF-16LE", gbk);
    ASSERT_TRUE(utf8 && utf16Bytes);
    const std::u16string utf16 = Utf16FromBytes(*utf16Bytes);
    const std::optional<std::string> gbkAgain = Iconv("UTF-16LE", "CP936", *utf16Bytes);
    ASSERT_TRUE(gbkAgain);

    const RuntimeLocale locale("chs");
    ASSERT_TRUE(locale.ok());
    EXPECT_TRUE(ORV::AnsiToUtf8(gbk) == *utf8);
    EXPECT_TRUE(ORV::WideToAnsi(utf16) == *gbkAgain);
}

}  // namespace
