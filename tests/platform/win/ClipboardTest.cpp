// Global memory and the clipboard: handles the stand-in did not hand out are refused, the
// clipboard owns the block it is given, and it is used only while open.
#include <gtest/gtest.h>

#include <cstring>

#include "win/Clipboard.h"

namespace {

win::HGLOBAL TextBlock(const std::u16string& text) {
    win::HGLOBAL block = win::GlobalAlloc(win::GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    std::memcpy(win::GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(char16_t));
    win::GlobalUnlock(block);
    return block;
}

TEST(ClipboardTest, ForeignAndFreedHandlesAreRefused) {
    int local = 0;
    win::HGLOBAL foreign = &local;
    EXPECT_EQ(win::GlobalLock(foreign), nullptr);
    EXPECT_EQ(win::GlobalSize(foreign), 0u);
    EXPECT_FALSE(win::GlobalUnlock(foreign));
    EXPECT_EQ(win::GlobalFree(foreign), foreign);
    win::HGLOBAL block = win::GlobalAlloc(0, 8);
    EXPECT_EQ(win::GlobalSize(block), 8u);
    EXPECT_EQ(win::GlobalFree(block), nullptr);
    EXPECT_EQ(win::GlobalLock(block), nullptr);  // gone
}

TEST(ClipboardTest, TextGoesOnAndComesBackWhileOpen) {
    EXPECT_EQ(win::SetClipboardData(win::CF_UNICODETEXT, TextBlock(u"no")), nullptr);  // not open
    ASSERT_TRUE(win::OpenClipboard(nullptr));
    EXPECT_FALSE(win::OpenClipboard(nullptr));  // one owner at a time
    EXPECT_TRUE(win::EmptyClipboard());
    win::HGLOBAL block = TextBlock(u"h\u00e9\U0001F600");
    EXPECT_EQ(win::SetClipboardData(1 /* CF_TEXT */, block), nullptr);
    EXPECT_EQ(win::SetClipboardData(win::CF_UNICODETEXT, block), block);
    EXPECT_EQ(win::GlobalFree(block), block);  // the clipboard owns it now
    EXPECT_EQ(win::GetClipboardData(win::CF_UNICODETEXT), block);
    EXPECT_TRUE(win::CloseClipboard());
    EXPECT_EQ(win::GetClipboardData(win::CF_UNICODETEXT), nullptr);  // closed
    EXPECT_EQ(win::automation::ClipboardText(), u"h\u00e9\U0001F600");
    win::automation::SetClipboardText(u"set");
    EXPECT_EQ(win::GlobalLock(block), nullptr);  // replaced: the old block is freed
    EXPECT_EQ(win::automation::ClipboardText(), u"set");
}

}  // namespace
