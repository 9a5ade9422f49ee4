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
        {u"z:\\", "/mnt/z/"},
        {u"\\\\?\\C:\\x", "/x"},
        {u"\\opt\\x", "/opt/x"},
        {u"module\\images\\a.png", "module/images/a.png"},
        {u"/opt/x/Tarnby", "/opt/x/Tarnby"},
        {u"C:\\工作\\场景 编辑\\index.html", "/工作/场景 编辑/index.html"},
        {u"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(win::ToLinuxPath(c.windows), c.linux);
}

TEST(PathMapping, LinuxPathsAreShownTheWindowsWay) {
    const struct {
        std::string linux;
        std::u16string windows;
    } cases[] = {
        {"/opt/x/Tarnby", u"C:\\opt\\x\\Tarnby"},
        {"/mnt/d/a", u"C:\\mnt\\d\\a"},
        {"/", u"C:\\"},
        {"relative/dir", u"relative\\dir"},
        {"/工作/a b", u"C:\\工作\\a b"},
        {"/bad\xff", u"C:\\bad\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(win::ToWindowsPath(c.linux), c.windows) << c.linux;
}

TEST(PathMapping, ShownPathsMapBackToTheSameLinuxPath) {
    for (const std::string linux : {"/opt/x/Tarnby", "/mnt/d/a", "/tmp/场景/x y"})
        EXPECT_EQ(win::ToLinuxPath(win::ToWindowsPath(linux)), linux);
}

// The code editor's fixed place is a folder that a Linux system does not have.
TEST(PathMapping, TheCodeEditorsWindowsPlaceDoesNotExistHere) {
    const std::string path = win::ToLinuxPath(u"C:\\Program Files\\Microsoft VS Code\\Code.exe");
    EXPECT_EQ(path, "/Program Files/Microsoft VS Code/Code.exe");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
