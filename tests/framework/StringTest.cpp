// The framework string: construction, copies, assignment, concatenation and the exact use of the
// engine's allocator (one block per live string, nothing left behind).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <string>

#include "orv/Alloc.h"
#include "orv/StrWrapper.h"
#include "orvengine/Inspect.h"
#include "win/Crt.h"

namespace {

using ORV::StrWrapper;

// The bytes of a string's buffer, its NUL included.
std::string BufferBytes(const StrWrapper& s) { return std::string(s.GetText(), s.GetLength() + 1); }

// Every test must give back exactly the blocks it took.
class StrWrapperTest : public ::testing::Test {
protected:
    void SetUp() override { m_liveAtStart = orvengine::LiveAllocations(); }
    // Strings local to a test body are destroyed before this runs, so a difference means a block
    // that was leaked or freed once too often.
    void TearDown() override { EXPECT_EQ(orvengine::LiveAllocations(), m_liveAtStart); }
    // Counting from the start value keeps the expected numbers independent of blocks that were
    // already live before the test.
    long LiveSinceStart() const { return orvengine::LiveAllocations() - m_liveAtStart; }

private:
    long m_liveAtStart = 0;
};

struct ConstructionCase {
    const char* name;
    // A function rather than a finished string: strings stored in the table would hold blocks of
    // their own and upset the count taken for each case.
    std::function<StrWrapper()> make;
    std::string expected;  // the text, without the NUL
};

TEST_F(StrWrapperTest, ConstructionGivesTheTextAndOneNulTerminatedBlock) {
    const ConstructionCase cases[] = {
        {"default", [] { return StrWrapper(); }, ""},
        {"empty C string, UTF-8", [] { return StrWrapper("", true); }, ""},
        {"empty C string, ANSI", [] { return StrWrapper("", false); }, ""},
        {"null C string, UTF-8", [] { return StrWrapper(static_cast<const char*>(nullptr), true); }, ""},
        {"null C string, ANSI", [] { return StrWrapper(static_cast<const char*>(nullptr), false); }, ""},
        {"abc", [] { return StrWrapper("abc"); }, "abc"},
        {"UTF-8 bytes copied as they are", [] { return StrWrapper("\xE6\xB1\x89\xFF"); }, "\xE6\xB1\x89\xFF"},
        {"ASCII as ANSI", [] { return StrWrapper("abc", false); }, "abc"},
        {"standard string", [] { return StrWrapper(std::string("Root")); }, "Root"},
        {"empty standard string", [] { return StrWrapper(std::string()); }, ""},
        {"standard string keeps every byte", [] { return StrWrapper(std::string("a\0b", 3)); },
         std::string("a\0b", 3)},
        {"wide U+6C49", [] { return StrWrapper(std::u16string(u"\u6C49")); }, "\xE6\xB1\x89"},
        {"wide pair D83D DE00", [] { return StrWrapper(std::u16string(u"\U0001F600")); }, "\xF0\x9F\x98\x80"},
        {"empty wide string", [] { return StrWrapper(std::u16string()); }, ""},
        {"MakeStrWrapper", [] { return ORV::MakeStrWrapper(u"Tarnby.orv"); }, "Tarnby.orv"},
        {"MakeStrWrapper Chinese", [] { return ORV::MakeStrWrapper(u"\u6C49\u5B57"); },
         "\xE6\xB1\x89\xE5\xAD\x97"},
        {"MakeStrWrapper stops at NUL", [] { return ORV::MakeStrWrapper(u"ab\0cd"); }, "ab"},
        {"MakeStrWrapper of null", [] { return ORV::MakeStrWrapper(nullptr); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The string lives for one round of the loop, so its block is gone before the next case is
        // counted.
        const StrWrapper s = c.make();
        ASSERT_NE(s.GetText(), nullptr);
        EXPECT_EQ(s.GetLength(), c.expected.size());
        EXPECT_EQ(s.IsEmpty(), c.expected.empty());
        // One byte past the length is compared as well, so "a\0b" is checked as four bytes. The
        // NUL is added as a char, because adding the literal "\0" would append nothing.
        EXPECT_EQ(BufferBytes(s), c.expected + '\0');
        EXPECT_EQ(LiveSinceStart(), c.expected.empty() ? 0 : 1)
            << "one buffer per string (an empty one holds the shared empty text), temporaries freed";
    }
}

TEST_F(StrWrapperTest, AnsiConstructionFollowsTheRuntimeLocale) {
    // The runtime locale outlives a test, which is why "C" is set again below. Under "chs" the two
    // bytes BA BA are the one character U+6C49.
    ASSERT_NE(win::setlocale(LC_ALL, "chs"), nullptr);
    EXPECT_EQ(BufferBytes(StrWrapper("\xBA\xBA", false)), "\xE6\xB1\x89" + std::string(1, '\0'));
    EXPECT_EQ(BufferBytes(StrWrapper(std::string("a\xBA\xBA"), false)), "a\xE6\xB1\x89" + std::string(1, '\0'));
    EXPECT_TRUE(StrWrapper("\xBA", false).IsEmpty()) << "a cut-off double-byte character is invalid";
    ASSERT_NE(win::setlocale(LC_ALL, "C"), nullptr);
    // The same bytes that were a character under "chs" are invalid in "C", and the result is an
    // empty string, not a partial one.
    EXPECT_TRUE(StrWrapper("\xBA\xBA", false).IsEmpty()) << "not ASCII";
}

TEST_F(StrWrapperTest, CopyDuplicatesTheBuffer) {
    const StrWrapper original("Root");
    const StrWrapper copy(original);
    EXPECT_NE(copy.GetText(), original.GetText());
    // A length of 5 takes in the NUL that ends the literal, to match what BufferBytes returns.
    EXPECT_EQ(BufferBytes(copy), std::string("Root", 5));
    EXPECT_EQ(LiveSinceStart(), 2);
}

TEST_F(StrWrapperTest, AssignmentReplacesTheBufferAndFreesTheOldOne) {
    StrWrapper target("ab");
    const StrWrapper source("0123456789");
    ASSERT_EQ(LiveSinceStart(), 2);

    // The text grows from 2 to 10 characters, so the old buffer could not have held it. The count
    // stays at 2: one block for the source and one for the target.
    target = source;
    EXPECT_EQ(target.GetLength(), 10u);
    EXPECT_EQ(BufferBytes(target), std::string("0123456789", 11));
    EXPECT_NE(target.GetText(), source.GetText());
    EXPECT_EQ(LiveSinceStart(), 2) << "the old buffer is freed";

    target = StrWrapper();
    EXPECT_EQ(BufferBytes(target), std::string(1, '\0'));
    EXPECT_EQ(LiveSinceStart(), 1) << "the old buffer is freed; an empty string holds none";
}

TEST_F(StrWrapperTest, SelfAssignmentLeavesTheStringUnchanged) {
    StrWrapper s("Root");
    const char* buffer = s.GetText();
    StrWrapper& alias = s;
    s = alias;
    // The same pointer shows that nothing was reallocated. An assignment that freed its buffer
    // before copying would read its own freed text here.
    EXPECT_EQ(s.GetText(), buffer);
    EXPECT_EQ(BufferBytes(s), std::string("Root", 5));
    EXPECT_EQ(LiveSinceStart(), 1);
}

TEST_F(StrWrapperTest, DestructionFreesTheBufferAndNullsThePointer) {
    // Raw storage keeps the object's bytes readable after its destructor has run, and no automatic
    // destructor call follows at the end of the scope.
    alignas(StrWrapper) std::byte storage[sizeof(StrWrapper)];
    auto* s = new (storage) StrWrapper("Root");
    EXPECT_EQ(LiveSinceStart(), 1);
    s->~StrWrapper();
    EXPECT_EQ(LiveSinceStart(), 0);

    // The engine sees the two fields directly: the buffer pointer comes first.
    char* buffer = reinterpret_cast<char*>(1);
    // The pointer starts as 1, so a null afterwards must have come from the storage. This reads
    // the first bytes of the object and depends on the buffer pointer being its first field.
    std::memcpy(&buffer, storage, sizeof buffer);
    EXPECT_EQ(buffer, nullptr);

    s->~StrWrapper();  // a second destruction finds no buffer and frees nothing
    EXPECT_EQ(LiveSinceStart(), 0);
}

TEST_F(StrWrapperTest, ToStdStringStopsAtTheFirstNul) {
    EXPECT_EQ(StrWrapper("Root").ToStdString().size(), 4u);
    EXPECT_EQ(StrWrapper().ToStdString(), "");
    // The string itself holds three bytes; only this conversion cuts it to "a".
    EXPECT_EQ(StrWrapper(std::string("a\0b", 3)).ToStdString(), "a");
}

TEST_F(StrWrapperTest, ToStdWStringDecodesTheText) {
    EXPECT_EQ(StrWrapper("\xE6\xB1\x89").ToStdWString(), u"\u6C49");
    EXPECT_EQ(StrWrapper("\xF0\x9F\x98\x80").ToStdWString(), u"\U0001F600");
    EXPECT_EQ(StrWrapper("").ToStdWString(), u"");
    // FF can never occur in UTF-8, so it becomes one replacement character and the text before it
    // is kept.
    EXPECT_EQ(StrWrapper("a\xFF").ToStdWString(), u"a\uFFFD");
}

TEST_F(StrWrapperTest, ConcatenationJoinsAndKeepsTheOperands) {
    const struct {
        const char* a;
        const char* b;
        const char* joined;
    } cases[] = {
        {"ab", "c", "abc"},
        {"", "", ""},
        {"", "x", "x"},
        {"x", "", "x"},
        {"\xE6\xB1\x89", "\xE5\xAD\x97", "\xE6\xB1\x89\xE5\xAD\x97"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        const StrWrapper a(c.a);
        const StrWrapper b(c.b);
        // The sum is built while both operands are alive, so their buffers can be checked
        // afterwards for changes.
        const StrWrapper joined = a + b;
        EXPECT_EQ(joined.GetLength(), std::strlen(c.joined));
        EXPECT_EQ(BufferBytes(joined), std::string(c.joined) + '\0');
        EXPECT_EQ(BufferBytes(a), std::string(c.a) + '\0');
        EXPECT_EQ(BufferBytes(b), std::string(c.b) + '\0');
        // Each comparison counts as 0 or 1, one for every string that needs a block: "ab" + "c"
        // gives 3, "x" + "" gives 2 and two empty strings give 0.
        const int nonEmpty = (*c.a != '\0') + (*c.b != '\0') + (*c.joined != '\0');
        EXPECT_EQ(LiveSinceStart(), nonEmpty) << "the work buffer is freed; empty strings hold none";
    }
}

// Every empty string, however made, holds the allocator's one empty text: it takes no block,
// freeing it does nothing, and growing it starts a block of its own.
TEST_F(StrWrapperTest, EmptyStringsShareOneTextThatFreeingLeavesAlone) {
    // The fourth string is the contrast: one operand is empty but the result is not, so it must
    // own a block.
    const StrWrapper made[] = {StrWrapper(), StrWrapper(""), StrWrapper(std::string()), StrWrapper("abc") + StrWrapper("")};
    // Pointers are listed because listing the strings themselves would copy them, and the check is
    // about the buffers of these very objects.
    for (const StrWrapper* s : {&made[0], &made[1], &made[2]}) EXPECT_EQ(s->GetText(), ORV::EmptyText());
    EXPECT_NE(made[3].GetText(), ORV::EmptyText());
    StrWrapper target("abc");
    // The block of "abc" is freed by this assignment, which leaves the one in made[3] as the only
    // live block.
    target = StrWrapper();
    EXPECT_EQ(target.GetText(), ORV::EmptyText());
    ASSERT_EQ(LiveSinceStart(), 1) << "only \"abc\" + \"\" holds a block";

    ORV::Free(ORV::EmptyText());
    EXPECT_EQ(LiveSinceStart(), 1) << "freeing the empty text counts nothing";
    auto* grown = static_cast<char*>(ORV::Realloc(ORV::EmptyText(), 8));
    // The test must stop here if the shared text came back, since the copy below would write over
    // the text that all empty strings point to.
    ASSERT_NE(grown, ORV::EmptyText());
    // Seven digits and the NUL fill the eight bytes exactly.
    std::memcpy(grown, "1234567", 8);
    EXPECT_EQ(LiveSinceStart(), 2) << "growing it takes a block of its own";
    EXPECT_STREQ(ORV::EmptyText(), "");
    // No string owns this block, so without this call the check in TearDown would fail.
    ORV::Free(grown);
}

TEST_F(StrWrapperTest, ComparisonLooksAtEveryByte) {
    EXPECT_TRUE(StrWrapper("abc") == StrWrapper("abc"));
    EXPECT_FALSE(StrWrapper("abc") == StrWrapper("abd"));
    EXPECT_FALSE(StrWrapper("abc") == StrWrapper("ab"));
    // The lengths are 3 and 1. A comparison that stopped at the NUL, as strcmp does, would call
    // these equal.
    EXPECT_FALSE(StrWrapper(std::string("a\0b", 3)) == StrWrapper("a"));
    EXPECT_TRUE(StrWrapper("abc") == "abc");
    EXPECT_FALSE(StrWrapper("abc") == "abcd");
    // A null C string counts as empty text in a comparison, just as it does in construction.
    EXPECT_TRUE(StrWrapper() == static_cast<const char*>(nullptr));
    EXPECT_FALSE(StrWrapper("a") == static_cast<const char*>(nullptr));
}

}  // namespace
