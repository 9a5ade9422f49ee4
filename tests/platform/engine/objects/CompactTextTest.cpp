// The text a graphic holds of its own: short texts inside, longer ones in a block, every byte
// kept (zero bytes and invalid UTF-8 included) through copies and assignments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompactText.h"

namespace {

using orvengine::CompactText;

std::vector<std::string> Texts() {
    return {"",
            "0",
            "item123",
            std::string(15, 'a'),  // the longest held inside
            std::string(16, 'b'),  // the shortest held outside
            std::string("a\0b", 3),
            "\xff\xfe invalid",
            "单元格的一段较长的文字",
            std::string(5000, 'c')};  // beyond the pool's largest block
}

TEST(CompactTextTest, KeepsEveryTextWhateverItsLength) {
    for (const std::string& text : Texts()) {
        SCOPED_TRACE(text.size());
        CompactText held(text);
        EXPECT_EQ(held.view(), text);
        EXPECT_EQ(held.str(), text);
        EXPECT_EQ(held.size(), text.size());
        EXPECT_EQ(held.empty(), text.empty());
        EXPECT_EQ(held.Outside(), text.size() > 15);
        const CompactText copy(held);
        EXPECT_EQ(copy.view(), text);
        EXPECT_EQ(held.view(), text);
    }
}

// Every text assigned over every other (inside over outside and back), and over itself.
TEST(CompactTextTest, AssignmentsReplaceTheTextAndKeepTheSource) {
    for (const std::string& before : Texts())
        for (const std::string& after : Texts()) {
            CompactText held(before);
            const CompactText source(after);
            held = source;
            EXPECT_EQ(held.view(), after);
            EXPECT_EQ(source.view(), after);
            held = before;
            EXPECT_EQ(held.view(), before);
            const CompactText& same = held;
            held = same;  // a copy of itself changes nothing
            EXPECT_EQ(held.view(), before);
            held = held.view().substr(held.size() / 2);  // a part of itself
            EXPECT_EQ(held.view(), before.substr(before.size() / 2));
        }
}

}  // namespace
