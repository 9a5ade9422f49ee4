// The C runtime stand-in: the process-wide locale and the two code-page conversions with the
// runtime's conventions (counting with a null destination, the count limit, the NUL, errors).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "win/Crt.h"

namespace {

// Selects a locale with setlocale and then converts text in both directions, checking the returned
// count, the written text and the place just past it. The conversions take no locale argument, so
// their results depend on the process-wide state that the preceding setlocale call left behind,
// and the fixture puts that state back to "C" around each test. The table tests run row by row
// over a buffer prefilled with '#', so untouched places stay visible. kError is the largest
// size_t, which both conversions return on failure.
constexpr size_t kError = static_cast<size_t>(-1);

// Each test starts and ends in the "C" locale.
class CrtTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs under a locale left
    // over from elsewhere.
    void SetUp() override { ASSERT_STREQ(win::setlocale(LC_ALL, "C"), "C"); }
    void TearDown() override { win::setlocale(LC_ALL, "C"); }
};

TEST_F(CrtTest, SetLocaleSelectsKnownNamesAndRejectsOthers) {
    const struct {
        int category;
        const char* name;
        const char* returned;    // null: rejected
        const char* afterwards;  // the code-page locale then in force
    } cases[] = {
        {LC_ALL, "chs", "chs", "chs"},
        {LC_ALL, "C", "C", "C"},
        {LC_ALL, "CHS", "chs", "chs"},
        {LC_CTYPE, "chs", "chs", "chs"},
        {LC_NUMERIC, "chs", "chs", "C"},  // accepted; only LC_ALL and LC_CTYPE pick the code page
        {LC_ALL, "", nullptr, "C"},
        {LC_ALL, "Klingon", nullptr, "C"},
        {LC_ALL, "chs.936", nullptr, "C"},
        {-1, "chs", nullptr, "C"},
        {LC_MESSAGES, "chs", nullptr, "C"},  // not a category of this runtime
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + " " + c.name);
        // A rejected or non-code-page call leaves the locale alone, so without this reset the
        // LC_NUMERIC row would still read "chs" from the row before it.
        ASSERT_STREQ(win::setlocale(LC_ALL, "C"), "C");
        // EXPECT_STREQ takes two null pointers as equal and null against text as different, so
        // rejected rows need no branch.
        EXPECT_STREQ(win::setlocale(c.category, c.name), c.returned);
        EXPECT_STREQ(win::setlocale(LC_ALL, nullptr), c.afterwards);
    }
}

TEST_F(CrtTest, RejectedNameKeepsTheCurrentLocale) {
    ASSERT_STREQ(win::setlocale(LC_ALL, "chs"), "chs");
    EXPECT_EQ(win::setlocale(LC_ALL, "xx"), nullptr);
    EXPECT_STREQ(win::setlocale(LC_CTYPE, nullptr), "chs");
    char16_t out[4] = {};
    // A result of 1 shows that the two bytes were read as one double-byte character.
    EXPECT_EQ(win::mbstowcs(out, "\xBA\xBA", 4), 1u) << "conversions still use code page 936";
    EXPECT_EQ(out[0], u'\x6C49');
}

TEST_F(CrtTest, MbstowcsConvertsCountsAndLimits) {
    const struct {
        const char* locale;
        const char* src;
        size_t count;
        size_t returned;
        std::u16string written;  // what dst holds up to the returned count
        size_t counted;          // the result with a null destination: the whole text
    } cases[] = {
        {"C", "abc", 8, 3, u"abc", 3},
        {"C", "abc", 2, 2, u"ab", 3},
        {"C", "", 8, 0, u"", 0},
        {"C", "a\x80", 8, kError, u"", kError},
        {"C", "ab\xFF", 2, 2, u"ab", kError},  // stops at the count, before the bad byte
        {"chs", "a\xBA\xBA" "b", 8, 3, u"a\x6C49" u"b", 3},
        {"chs", "a\xBA\xBA" "b", 2, 2, u"a\x6C49", 3},
        {"chs", "\xBA\xBA\xBA", 8, kError, u"", kError},
        {"chs", "\x81\x20", 8, kError, u"", kError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " count " + std::to_string(c.count));
        ASSERT_NE(win::setlocale(LC_ALL, c.locale), nullptr);
        // Counting ignores the limit and reads to the end: "abc" counts 3 even in the row limited
        // to 2, and "ab\xFF" fails here although its limited conversion succeeds.
        EXPECT_EQ(win::mbstowcs(nullptr, c.src, 0), c.counted);
        // Ten units exceed the largest count, 8, so dst[c.returned] below stays in range.
        std::u16string dst(10, u'#');
        EXPECT_EQ(win::mbstowcs(dst.data(), c.src, c.count), c.returned);
        // kError must not reach substr or the index below; what a failed call leaves in dst is not
        // checked.
        if (c.returned == kError) continue;
        EXPECT_EQ(dst.substr(0, c.returned), c.written);
        // "abc" with count 8 returns 3 and puts a NUL in dst[3]; with count 2 it returns 2 and
        // dst[2] keeps its '#', so the result is not terminated.
        EXPECT_EQ(dst[c.returned], c.returned < c.count ? u'\0' : u'#') << "NUL only where there is room";
    }
}

TEST_F(CrtTest, MbstowcsWithNullDestinationCountsTheWholeText) {
    ASSERT_NE(win::setlocale(LC_ALL, "chs"), nullptr);
    std::string longText;
    // Each round adds three bytes that become two units, hence 6000. The odd length also moves
    // characters across chunk edges: a 512-byte chunk would end between the two bytes of one.
    for (int i = 0; i < 3000; ++i) longText += "a\xBA\xBA";  // longer than any internal chunk
    EXPECT_EQ(win::mbstowcs(nullptr, longText.c_str(), 0), 6000u);
    // The lead byte is followed directly by the NUL, and such a cut-off character is an error, not
    // a shorter count.
    EXPECT_EQ(win::mbstowcs(nullptr, "ab\xBA", 0), kError);
    EXPECT_EQ(win::mbstowcs(nullptr, nullptr, 0), kError);
}

TEST_F(CrtTest, WcstombsConvertsCountsAndLimits) {
    const struct {
        const char* locale;
        std::u16string src;
        size_t count;
        size_t returned;
        std::string written;
    } cases[] = {
        {"C", u"abc", 8, 3, "abc"},
        {"C", u"abc", 2, 2, "ab"},
        {"C", u"a\x00E9", 8, kError, ""},
        {"chs", u"\x6C49", 8, 2, "\xBA\xBA"},
        {"chs", u"a\x6C49\x6C49", 4, 3, "a\xBA\xBA"},  // a double-byte character is never split
        {"chs", u"a\x6C49\x6C49", 5, 5, "a\xBA\xBA\xBA\xBA"},
        {"chs", u"\xD83D\xDE00", 8, kError, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " count " + std::to_string(c.count));
        ASSERT_NE(win::setlocale(LC_ALL, c.locale), nullptr);
        std::string dst(10, '#');
        // The count is in bytes here. In the row limited to 4, 'a' and one character take 3 bytes
        // and the next would need 5, so the call returns 3 and still has room for the NUL.
        EXPECT_EQ(win::wcstombs(dst.data(), c.src.c_str(), c.count), c.returned);
        if (c.returned == kError) continue;
        EXPECT_EQ(dst.substr(0, c.returned), c.written);
        EXPECT_EQ(dst[c.returned], c.returned < c.count ? '\0' : '#') << "NUL only where there is room";
    }
}

TEST_F(CrtTest, WcstombsWithNullDestinationCountsTheWholeText) {
    ASSERT_NE(win::setlocale(LC_ALL, "chs"), nullptr);
    std::u16string longText;
    for (int i = 0; i < 3000; ++i) longText += u"a\x6C49";
    // Each round is one byte plus two, so 3000 rounds give 9000 bytes.
    EXPECT_EQ(win::wcstombs(nullptr, longText.c_str(), 0), 9000u);
    // U+0E01 has no form in code page 936, so counting fails even though the 'a' before it
    // converts.
    EXPECT_EQ(win::wcstombs(nullptr, u"a\x0E01", 0), kError);
    EXPECT_EQ(win::wcstombs(nullptr, nullptr, 0), kError);
}

TEST_F(CrtTest, ConcurrentConversionsShareTheLocaleSafely) {
    ASSERT_NE(win::setlocale(LC_ALL, "chs"), nullptr);
    constexpr int kThreads = 4;
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop goes on changing t; each thread writes
        // only its own element of failures, so no lock is needed.
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 2000; ++i) {
                char16_t wide[4] = {};
                char narrow[8] = {};
                const bool ok = win::mbstowcs(wide, "\xBA\xBA" "a", 4) == 2 && wide[0] == u'\x6C49' &&
                                win::wcstombs(narrow, u"\x5B57", 8) == 2 && std::string(narrow) == "\xD7\xD6";
                if (!ok) ++failures[t];
            }
        });
    }
    // Joining makes the threads' writes visible before the counts are read.
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
}

}  // namespace
