// The one rule between Windows paths and Linux paths.
#include <gtest/gtest.h>

#include <filesystem>

#include "win/Path.h"

namespace {

TEST(PathMapping, WindowsPathsMapToLinuxPaths) {
    const struct {
        std::u16string windows;
        std::string linux;
    } cases[] = {
        {u"C:\\opt\\x\\Tarnby", "/opt/x/Tarnby"},
        {u"c:/opt/x", "/opt/x"},
        {u"C:", "/"},
        {u"C:dir\\a", "/dir/a"},
        {u"D:\\data\\a.png", "/mnt/d/data/a.png"},
        {u"D:rel", "/mnt/d/rel"},
        {u"z:\\", "/mnt/z/"},
        {u"\\\\?\\C:\\x", "/x"},
        {u"\\opt\\x", "/opt/x"},
        {u"module\\images\\a.png", "module/images/a.png"},
        {u"/opt/x/Tarnby", "/opt/x/Tarnby"},
        {u"C:\\工作\\场景 编辑\\index.html", "/工作/场景 编辑/index.html"},
        {u"C:\\a\\..\\b", "/a/../b"},  // resolving ".." is the file system's business
        // A name's own "\" and ":", and bytes that are not UTF-8.
        {u"C:\\share\\page\uF05C..\uF05C..\uF05Cother.html", "/share/page\\..\\..\\other.html"},
        {u"c\uF03Ax", "c:x"},
        {u"C:\\x\\a\xDCFF\xDC80", "/x/a\xFF\x80"},
        {u"C:\\x\\\xD83D\xDE00", "/x/\xF0\x9F\x98\x80"},
        // Units that stand for nothing on Linux.
        {u"C:\\x\\\xD800", "/x/\uFFFD"},
        {u"C:\\x\\\xDC41", "/x/\uFFFD"},
        {u"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(win::ToLinuxPath(c.windows), c.linux);
}

// Every Linux name is shown as a Windows path that leads back to exactly the same bytes: a
// backslash in a name is no separator, a ":" is no drive, and a byte that is not UTF-8 stays
// that byte instead of becoming U+FFFD (which would name another file).
TEST(PathMapping, LinuxPathsAreShownTheWindowsWayAndMapBackUnchanged) {
    const struct {
        std::string linux;
        std::u16string windows;
    } cases[] = {
        {"/opt/x/Tarnby", u"C:\\opt\\x\\Tarnby"},
        {"/mnt/d/a", u"C:\\mnt\\d\\a"},
        {"/", u"C:\\"},
        {"relative/dir", u"relative\\dir"},
        {"/工作/a b", u"C:\\工作\\a b"},
        {"/tmp/场景/x y", u"C:\\tmp\\场景\\x y"},
        {"/a/../b", u"C:\\a\\..\\b"},
        {"/share/page\\..\\..\\other.html", u"C:\\share\\page\uF05C..\uF05C..\uF05Cother.html"},
        {"dir\\..\\..\\elsewhere", u"dir\uF05C..\uF05C..\uF05Celsewhere"},
        {"\\", u"\uF05C"},
        {"c:x", u"c\uF03Ax"},  // a relative name, not drive C
        {"/tmp/a:b", u"C:\\tmp\\a\uF03Ab"},
        {"/bad\xff", u"C:\\bad\xDCFF"},
        {"/x/\xC3(", u"C:\\x\\\xDCC3("},                       // a sequence cut short
        {"/x/\xE6\x96", u"C:\\x\\\xDCE6\xDC96"},               // cut short at the end
        {"/x/\xC0\xAF", u"C:\\x\\\xDCC0\xDCAF"},               // an overlong "/" is no separator
        {"/x/\xED\xA0\x80", u"C:\\x\\\xDCED\xDCA0\xDC80"},     // an encoded surrogate
        {"/x/a\xEF\x81\x9C", u"C:\\x\\a\xDCEF\xDC81\xDC9C"},  // U+F05C already in a name
        {"/x/\xEF\x80\xBA", u"C:\\x\\\xDCEF\xDC80\xDCBA"},     // U+F03A already in a name
        {"/x/\xF0\x9F\x98\x80", u"C:\\x\\\xD83D\xDE00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(win::ToWindowsPath(c.linux), c.windows) << c.linux;
        EXPECT_EQ(win::ToLinuxPath(c.windows), c.linux) << c.linux;
        EXPECT_TRUE(win::HasLinuxPath(c.windows)) << c.linux;
    }
}

// Every name of one or two bytes, and every three-byte name that starts like the private-use
// characters, goes there and back unchanged.
TEST(PathMapping, EveryShortNameMapsBackUnchanged) {
    std::string name = "/n/..";
    const auto roundTrips = [&] { return win::ToLinuxPath(win::ToWindowsPath(name)) == name; };
    for (int first = 1; first < 256; ++first) {
        name[3] = static_cast<char>(first);
        name.resize(4);
        ASSERT_TRUE(roundTrips()) << first;
        for (int second = 1; second < 256; ++second) {
            name.resize(5);
            name[4] = static_cast<char>(second);
            ASSERT_TRUE(roundTrips()) << first << " " << second;
            if (first != 0xEF) continue;
            name += '?';
            for (int third = 1; third < 256; ++third) {
                name[5] = static_cast<char>(third);
                ASSERT_TRUE(roundTrips()) << first << " " << second << " " << third;
            }
        }
    }
}

TEST(PathMapping, OnlyUnpairedSurrogatesOutsideTheEscapedBytesHaveNoLinuxPath) {
    EXPECT_TRUE(win::HasLinuxPath(u"C:\\a\\b"));
    EXPECT_TRUE(win::HasLinuxPath(u"C:\\a\\\xDC80\xDCFF"));
    EXPECT_TRUE(win::HasLinuxPath(u"C:\\a\\\xD800\xDC80"));  // a pair, U+10080
    EXPECT_FALSE(win::HasLinuxPath(u"C:\\a\\\xD800"));
    EXPECT_FALSE(win::HasLinuxPath(u"C:\\a\\\xD800x"));
    EXPECT_FALSE(win::HasLinuxPath(u"C:\\a\\\xDC7F"));
    EXPECT_FALSE(win::HasLinuxPath(u"\xDFFF"));
}

// The code editor's fixed place is a folder that a Linux system does not have.
TEST(PathMapping, TheCodeEditorsWindowsPlaceDoesNotExistHere) {
    const std::string path = win::ToLinuxPath(u"C:\\Program Files\\Microsoft VS Code\\Code.exe");
    EXPECT_EQ(path, "/Program Files/Microsoft VS Code/Code.exe");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
