// Whole files: a page is read up to its first zero byte; only regular files up to the page limit
// are read, without ever waiting on a pipe; a write goes to a new file that replaces the page only
// once it is whole on the disk, so a failed write leaves the page byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "Files.h"
#include "SmallDisk.h"
#include "TempFolder.h"
#include "win/Path.h"

namespace {

namespace fs = std::filesystem;
using testing_support::SmallDisk;

class TarnbyFiles : public testing::Test {
protected:
    std::u16string Windows(const std::string& name) const { return win::ToWindowsPath((m_folder / name).string()); }
    std::string Bytes(const std::string& name) const {
        std::ifstream in(m_folder / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    // The names in the folder: a failed write leaves no new file behind.
    std::vector<std::string> Names(const std::string& folder = "") const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder / folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    const testing_support::TempFolder m_scratch{"tarnby-files"};
    const fs::path& m_folder = m_scratch.Path();
};

TEST_F(TarnbyFiles, AReadReplacesTheOutputByTheBytesUpToTheFirstZero) {
    const char bytes[] = "<html>\r\n\xE6\xA8\xA1\0rest";
    Write("page.html", std::string(bytes, sizeof bytes - 1));
    std::string text = "old content";
    FileError error;
    ASSERT_TRUE(ReadWholeFile(Windows("page.html"), text, error));
    EXPECT_EQ(text, "<html>\r\n\xE6\xA8\xA1");

    // Written back, what followed the zero byte is gone.
    ASSERT_TRUE(WriteWholeFile(Windows("page.html"), text, error));
    EXPECT_EQ(Bytes("page.html"), "<html>\r\n\xE6\xA8\xA1");
}

TEST_F(TarnbyFiles, AnEmptyFileReadsAsEmptyAndAWriteReplacesTheWholeFile) {
    Write("empty.html", "");
    std::string text = "x";
    FileError error;
    ASSERT_TRUE(ReadWholeFile(Windows("empty.html"), text, error));
    EXPECT_EQ(text, "");

    Write("long.html", std::string(1000, 'a'));
    ASSERT_TRUE(WriteWholeFile(Windows("long.html"), "short", error));
    EXPECT_EQ(Bytes("long.html"), "short");
    ASSERT_TRUE(WriteWholeFile(Windows("long.html"), "", error));
    EXPECT_EQ(Bytes("long.html"), "");
    ASSERT_TRUE(WriteWholeFile(Windows("new.html"), "made", error));
    EXPECT_EQ(Bytes("new.html"), "made");
    EXPECT_EQ(Names(), (std::vector<std::string>{"empty.html", "long.html", "new.html"}));
}

TEST_F(TarnbyFiles, PathsWithChineseNamesWork) {
    FileError error;
    ASSERT_TRUE(WriteWholeFile(Windows("工程 页面.html"), "页面", error));
    std::string text;
    ASSERT_TRUE(ReadWholeFile(Windows("工程 页面.html"), text, error));
    EXPECT_EQ(text, "页面");
}

// Whatever cannot be read is refused at once with the reason, and the output keeps what it had.
TEST_F(TarnbyFiles, OnlyRegularFilesUpToThePageLimitAreReadAndNothingWaits) {
    ASSERT_EQ(mkfifo((m_folder / "pipe.html").c_str(), 0600), 0);
    fs::create_directory(m_folder / "folder.html");
    fs::create_symlink(m_folder / "gone.html", m_folder / "broken.html");
    Write("limit.html", "");
    fs::resize_file(m_folder / "limit.html", kMaxPageBytes);  // sparse: no disk is used
    Write("huge.html", "");
    fs::resize_file(m_folder / "huge.html", kMaxPageBytes + 1);
    struct Case {
        std::u16string path;
        std::u16string reason;  // empty: read
    };
    const std::u16string notRegular = u"这不是普通文件（文件夹、管道和设备不能作为页面读取）。";
    const std::vector<Case> cases = {
        {Windows("pipe.html"), notRegular},
        {u"/dev/zero", notRegular},
        {Windows("folder.html"), u"拒绝访问。"},
        {Windows("broken.html"), u"系统找不到指定的文件。"},
        {Windows("absent.html"), u"系统找不到指定的文件。"},
        {Windows("absent/page.html"), u"系统找不到指定的路径。"},
        {Windows("huge.html"), u"文件大于 64 MiB，不能作为页面读取。"},
        {Windows("limit.html"), u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(win::ToLinuxPath(c.path));
        // On its own thread, so that a read that blocked would fail the test instead of hanging it.
        auto read = std::async(std::launch::async, [&] {
            std::string text = "kept";
            FileError error;
            const bool ok = ReadWholeFile(c.path, text, error);
            return std::make_tuple(ok, text, error);
        });
        ASSERT_EQ(read.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the read waits";
        const auto [ok, text, error] = read.get();
        EXPECT_EQ(ok, c.reason.empty());
        EXPECT_EQ(error.reason, c.reason);
        if (c.reason.empty()) {
            EXPECT_EQ(text, "");  // the sparse file is all zero bytes
        } else {
            EXPECT_EQ(text, "kept");
            EXPECT_EQ(error.path, c.path);
        }
    }
}

TEST_F(TarnbyFiles, AWriteIntoAMissingFolderFailsAndMakesNothing) {
    FileError error;
    EXPECT_FALSE(WriteWholeFile(Windows("missing folder/page.html"), "text", error));
    EXPECT_EQ(error.reason, u"系统找不到指定的路径。");
    EXPECT_EQ(error.path, Windows("missing folder/page.html"));
    EXPECT_FALSE(fs::exists(m_folder / "missing folder"));
}

TEST_F(TarnbyFiles, AReadOnlyPageIsNotReplaced) {
    Write("page.html", "old page");
    fs::permissions(m_folder / "page.html", fs::perms::owner_read | fs::perms::group_read);
    FileError error;
    EXPECT_FALSE(WriteWholeFile(Windows("page.html"), "new page", error));
    EXPECT_EQ(error.reason, u"拒绝访问。");
    EXPECT_EQ(Bytes("page.html"), "old page");
    EXPECT_EQ(Names(), std::vector<std::string>{"page.html"});
}

// A disk that cannot take the new page: the old page stays byte for byte and the new file goes.
TEST_F(TarnbyFiles, AWriteToAFullOrReadOnlyDiskLeavesThePageAsItWas) {
    const std::string oldPage = "<html>the user's page</html>";
    struct Case {
        const char* name;
        bool readOnly;
        std::u16string reason;
    };
    for (const Case& c : {Case{"full", false, u"磁盘空间不足。"}, Case{"read-only", true, u"介质受写入保护。"}}) {
        SCOPED_TRACE(c.name);
        SmallDisk disk(m_folder / c.name, 256 * 1024);
        TESTING_REQUIRE_MOUNTED(disk);
        Write(std::string(c.name) + "/index.html", oldPage);
        if (c.readOnly)
            ASSERT_TRUE(disk.MakeReadOnly());
        else
            disk.Fill(8 * 1024);
        FileError error;
        EXPECT_FALSE(WriteWholeFile(Windows(std::string(c.name) + "/index.html"), std::string(64 * 1024, 'p'), error));
        EXPECT_EQ(error.reason, c.reason);
        EXPECT_EQ(Bytes(std::string(c.name) + "/index.html"), oldPage);
        std::vector<std::string> names = Names(c.name);
        names.erase(std::remove(names.begin(), names.end(), "filler"), names.end());
        EXPECT_EQ(names, std::vector<std::string>{"index.html"});
    }
}

}  // namespace
