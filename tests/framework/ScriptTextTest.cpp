// The one escaper of texts written into page scripts and the one number formatter.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "orv/ScriptText.h"

namespace {

// Both escape tables use this row: the text given, the exact bytes wanted back without enclosing
// quotes, and a name that is printed when the row fails.
struct EscapeCase {
    const char* name;
    // A std::string with an explicit length can carry a NUL inside the text, which a plain C
    // string would end at.
    std::string text;
    std::string escaped;
};

// Some literals are split, as in "\xA8" "b", because a hex escape takes in every hex digit after
// it and b is one. The ill-formed rows fix how many U+FFFD come out: E6 B1 is a valid start that
// was cut, so it gives one, while in C0 80 or ED A0 80 each byte gives its own.
const EscapeCase kEscapeCases[] = {
    {"plain", "abc 123", "abc 123"},
    {"empty", "", ""},
    {"double quote", "a\"b", "a\\\"b"},
    {"apostrophe", "a'b", "a\\'b"},
    {"backslash", "C:\\x\\y", "C:\\\\x\\\\y"},
    {"backslash before quote", "\\\"", "\\\\\\\""},
    {"carriage return and line feed", "a\r\nb", "a\\r\\nb"},
    {"line separator U+2028", "a\xE2\x80\xA8" "b", "a\\u2028b"},
    {"paragraph separator U+2029", "\xE2\x80\xA9", "\\u2029"},
    {"NUL", std::string("a\0b", 3), "a\\u0000b"},
    {"tab and other controls stay", "a\tb\x01", "a\tb\x01"},
    {"Chinese", "\xE6\xB1\x89\xE5\xAD\x97", "\xE6\xB1\x89\xE5\xAD\x97"},
    {"four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    {"other E2 80 characters stay", "\xE2\x80\x94", "\xE2\x80\x94"},
    {"stray continuation byte", "a\x80" "b", "a\xEF\xBF\xBD" "b"},
    {"byte FF", "\xFF", "\xEF\xBF\xBD"},
    {"cut sequence at the end", "\xE6\xB1", "\xEF\xBF\xBD"},
    {"cut sequence before a quote", "\xE6\"", "\xEF\xBF\xBD\\\""},
    {"overlong NUL", "\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"above U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
};

TEST(WebScriptText, EscapesEverythingThatEndsOrBreaksALiteral) {
    for (const EscapeCase& c : kEscapeCases) EXPECT_EQ(ORV::EscapeScriptText(c.text), c.escaped) << c.name;
}

TEST(WebScriptText, LiteralsInBothQuoteStylesEscapeBothQuotes) {
    // Without a quote argument the literal is enclosed in double quotes. The apostrophe is escaped
    // here too, although it could not end this literal.
    EXPECT_EQ(ORV::ScriptLiteral("it's \"x\""), "\"it\\'s \\\"x\\\"\"");
    EXPECT_EQ(ORV::ScriptLiteral("it's \"x\"", '\''), "'it\\'s \\\"x\\\"'");
    std::string out = "f(";
    // The literal is added behind what the string already holds, so "f(" stays in front and no
    // closing parenthesis appears.
    ORV::AppendScriptLiteral(out, "a\nb", '\'');
    EXPECT_EQ(out, "f('a\\nb'");
}

// In ASCII form every character from U+0080 up is an escape, and the escapes of the UTF-8 form
// stay what they are.
const EscapeCase kAsciiCases[] = {
    {"plain", "abc 123", "abc 123"},
    {"quotes, backslash, line ends", "'\"\\\r\n", "\\'\\\"\\\\\\r\\n"},
    {"two-byte character", "\xC4\xA3", "\\u0123"},
    {"Chinese (mo, GBK C4 A3)", "model//\xE6\xA8\xA1", "model//\\u6a21"},
    {"line separator U+2028", "\xE2\x80\xA8", "\\u2028"},
    {"U+FFFF", "\xEF\xBF\xBF", "\\uffff"},
    {"beyond the basic plane: a surrogate pair", "stage \xF0\x9F\x98\x80", "stage \\ud83d\\ude00"},
    {"U+10FFFF", "\xF4\x8F\xBF\xBF", "\\udbff\\udfff"},
    {"ill-formed bytes", "a\x80\xE6\xB1", "a\\ufffd\\ufffd"},
    {"NUL", std::string("\0", 1), "\\u0000"},
};

TEST(WebScriptText, TheAsciiFormWritesEveryOtherCharacterAsAnEscape) {
    for (const EscapeCase& c : kAsciiCases) {
        const std::string escaped = ORV::EscapeScriptText(c.text, ORV::ScriptCharset::Ascii);
        EXPECT_EQ(escaped, c.escaped) << c.name;
        // Where char is signed, bytes from 80 up are negative and would pass the comparison
        // without the cast.
        for (char byte : escaped) EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << c.name;
    }
    EXPECT_EQ(ORV::ScriptLiteral("\xE6\xA8\xA1'", '\'', ORV::ScriptCharset::Ascii), "'\\u6a21\\''");
}

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

// The two near-ties differ because of their binary values: 0.005 is stored slightly above the
// decimal and goes up to 0.01, while 0.125 is exact and goes to the even digit, 0.12. A negative
// value that rounds to zero keeps its sign, as -0.004 does.
const FixedCase kFixedCases[] = {
    {0.004, 2, "0.00"},        {104.114129, 2, "104.11"}, {-1.5, 2, "-1.50"},       {2.5, 2, "2.50"},
    {0.005, 2, "0.01"},        {0.125, 2, "0.12"},        {-0.004, 2, "-0.00"},     {12, 2, "12.00"},
    {1.5, 6, "1.500000"},      {-2.0 / 3, 6, "-0.666667"}, {0, 6, "0.000000"},      {123456789.0, 0, "123456789"},
};

TEST(WebScriptText, FixedPointAsPrintfRounds) {
    for (const FixedCase& c : kFixedCases)
        EXPECT_EQ(ORV::FormatScriptFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
}

// The %f of printf would give nan and inf, which are not the script names of these values, so they
// cannot simply be passed on to it.
TEST(WebScriptText, NotANumberAndInfinitiesAreScriptWords) {
    EXPECT_EQ(ORV::FormatScriptFixed(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(ORV::FormatScriptFixed(std::numeric_limits<double>::infinity(), 2), "Infinity");
    EXPECT_EQ(ORV::FormatScriptFixed(-std::numeric_limits<double>::infinity(), 6), "-Infinity");
}

// No buffer limits the length: the largest doubles come out whole, digit for digit as printf
// writes them.
TEST(WebScriptText, HugeMagnitudesAreWrittenWhole) {
    for (double value : {1e253, -1e300, std::numeric_limits<double>::max()}) {
        // The largest double has 309 digits before the point, so with ".00" it takes 312
        // characters and fits here with its NUL.
        std::vector<char> expected(400);
        std::snprintf(expected.data(), expected.size(), "%.2f", value);
        const std::string text = ORV::FormatScriptFixed(value, 2);
        EXPECT_GT(text.size(), 255u);
        EXPECT_EQ(text, expected.data());
    }
}

// A locale with a decimal comma changes printf, not the scripts.
TEST(WebScriptText, DecimalPointWhateverTheLocale) {
#ifdef ORV_TEST_LOCALE_DIR
    // The C library looks up locales in this directory, so it has to be set before the first
    // setlocale call below.
    setenv("LOCPATH", ORV_TEST_LOCALE_DIR, 1);  // the build's own de_DE.UTF-8
#endif
    const char* locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* found = nullptr;
    for (const char* locale : locales)
        if (std::setlocale(LC_NUMERIC, locale)) {
            found = locale;
            break;
        }
    unsetenv("LOCPATH");
    // When every attempt has failed the numeric locale is unchanged, so leaving here needs no
    // restoring.
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is available";
    char printed[32];
    // Both numbers are formatted while the found locale is active; the checks wait until "C" is
    // back, since the setting holds for the whole process.
    std::snprintf(printed, sizeof printed, "%.2f", 1.5);
    const std::string text = ORV::FormatScriptFixed(1.5, 2);
    std::setlocale(LC_NUMERIC, "C");
    // This proves that the locale really writes a comma; otherwise the next check would pass
    // without showing anything.
    EXPECT_STREQ(printed, "1,50") << found;
    EXPECT_EQ(text, "1.50");
}

}  // namespace
