// Whole files: a page is read up to its first zero byte, a file that cannot be read ends the
// program with its code, and a file that cannot be written is reported and skipped.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Files.h"
#include "win/Path.h"

namespace {

namespace fs = std::filesystem;

class TarnbyFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tarnby-files-XXXXXX").string();
        m_folder = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(m_folder); }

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

    fs::path m_folder;
};

TEST_F(TarnbyFiles, AReadReplacesTheOutputByTheBytesUpToTheFirstZero) {
    const char bytes[] = "<html>\r\n\xE6\xA8\xA1\0rest";
    Write("page.html", std::string(bytes, sizeof bytes - 1));
    std::string text = "old content";
    ReadWholeFile(Windows("page.html"), u"rb", text);
    EXPECT_EQ(text, "<html>\r\n\xE6\xA8\xA1");

    // Written back, what followed the zero byte is gone.
    WriteWholeFile(Windows("page.html"), u"wb+", text);
    EXPECT_EQ(Bytes("page.html"), "<html>\r\n\xE6\xA8\xA1");
}

TEST_F(TarnbyFiles, AnEmptyFileReadsAsEmptyAndAWriteTruncates) {
    Write("empty.html", "");
    std::string text = "x";
    ReadWholeFile(Windows("empty.html"), u"rb", text);
    EXPECT_EQ(text, "");

    Write("long.html", std::string(1000, 'a'));
    WriteWholeFile(Windows("long.html"), u"wb+", "short");
    EXPECT_EQ(Bytes("long.html"), "short");
    WriteWholeFile(Windows("long.html"), u"wb+", "");
    EXPECT_EQ(Bytes("long.html"), "");
}

TEST_F(TarnbyFiles, PathsWithChineseNamesWork) {
    WriteWholeFile(Windows("工程 页面.html"), u"wb+", "页面");
    std::string text;
    ReadWholeFile(Windows("工程 页面.html"), u"rb", text);
    EXPECT_EQ(text, "页面");
}

TEST_F(TarnbyFiles, AWriteThatCannotOpenItsFileSaysSoOnTheStandardOutputAndGoesOn) {
    testing::internal::CaptureStdout();
    WriteWholeFile(Windows("missing folder/page.html"), u"wb+", "text");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "can't open file\n");
    EXPECT_FALSE(fs::exists(m_folder / "missing folder"));
}

// A death test's child runs the test again from its start and ends before TearDown, so this
// fixture keeps no folder: the file is missing because its folder is gone as well.
class TarnbyFilesDeathTest : public TarnbyFiles {
protected:
    void SetUp() override {
        TarnbyFiles::SetUp();
        fs::remove_all(m_folder);
    }
};

TEST_F(TarnbyFilesDeathTest, AReadOfAMissingFileEndsTheProgramWithCode1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string text;
    EXPECT_EXIT(ReadWholeFile(Windows("absent.html"), u"rb", text), testing::ExitedWithCode(1), "^File error$");
}

}  // namespace
