// Files and folders by wide paths: the C runtime's wide open, folder tests and creation, copies
// of files and of whole folders, with Chinese names throughout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "win/File.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(FileTest, WideOpenWritesAndReadsFilesWithChineseNames) {
    const std::u16string path = folder.Windows("场景 页面.html");
    const std::string bytes = std::string("<html>\r\n页面") + '\0' + "尾";
    FILE* out = win::_wfopen(path.c_str(), u"wb+");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    std::fclose(out);
    EXPECT_EQ(ReadBytes(folder.Path() / "场景 页面.html"), bytes);

    FILE* in = win::_wfopen(path.c_str(), u"rb");
    ASSERT_NE(in, nullptr);
    std::string back(bytes.size(), '?');
    EXPECT_EQ(std::fread(back.data(), 1, back.size(), in), bytes.size());
    std::fclose(in);
    EXPECT_EQ(back, bytes);
}

TEST_F(FileTest, WideOpenFailsForMissingFilesAndBadModes) {
    EXPECT_EQ(win::_wfopen(folder.Windows("缺少.txt").c_str(), u"rb"), nullptr);
    EXPECT_EQ(win::_wfopen(folder.Windows("a.txt").c_str(), u"q"), nullptr);
    EXPECT_EQ(win::_wfopen(folder.Windows("a.txt").c_str(), u"w,ccs=UTF-8"), nullptr);
    EXPECT_EQ(win::_wfopen(folder.Windows("a.txt").c_str(), nullptr), nullptr);
    EXPECT_EQ(win::_wfopen(nullptr, u"rb"), nullptr);
    FILE* text = win::_wfopen(folder.Windows("a.txt").c_str(), u"wt");  // text mode is accepted
    ASSERT_NE(text, nullptr);
    std::fclose(text);
}

TEST_F(FileTest, PathIsDirectoryTellsFoldersFromFiles) {
    fs::create_directory(folder.Path() / "模型");
    WriteBytes(folder.Path() / "文件.txt", "x");
    fs::create_directory_symlink(folder.Path() / "模型", folder.Path() / "link");
    EXPECT_EQ(win::PathIsDirectoryW(folder.Windows("模型").c_str()), static_cast<win::BOOL>(win::FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_NE(win::PathIsDirectoryW(folder.Windows("link").c_str()), win::FALSE);
    EXPECT_EQ(win::PathIsDirectoryW(folder.Windows("文件.txt").c_str()), win::FALSE);
    EXPECT_EQ(win::PathIsDirectoryW(folder.Windows("缺少").c_str()), win::FALSE);
    EXPECT_EQ(win::PathIsDirectoryW(u""), win::FALSE);
    EXPECT_EQ(win::GetFileAttributesW(folder.Windows("缺少").c_str()), win::INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
}

TEST_F(FileTest, AttributesDescribeALinkItselfAsAReparsePoint) {
    fs::create_directory(folder.Path() / "模型");
    WriteBytes(folder.Path() / "文件.txt", "x");
    fs::create_directory_symlink(folder.Path() / "模型", folder.Path() / "folder link");
    fs::create_symlink(folder.Path() / "文件.txt", folder.Path() / "file link");
    fs::create_symlink(folder.Path() / "缺少", folder.Path() / "dangling link");
    const struct {
        const char* name;
        win::DWORD attributes;
    } cases[] = {
        {"模型", win::FILE_ATTRIBUTE_DIRECTORY},
        {"文件.txt", win::FILE_ATTRIBUTE_NORMAL},
        {"folder link", win::FILE_ATTRIBUTE_REPARSE_POINT | win::FILE_ATTRIBUTE_DIRECTORY},
        {"file link", win::FILE_ATTRIBUTE_REPARSE_POINT},
        {"dangling link", win::FILE_ATTRIBUTE_REPARSE_POINT},
    };
    for (const auto& c : cases)
        EXPECT_EQ(win::GetFileAttributesW(folder.Windows(c.name).c_str()), c.attributes) << c.name;
}

TEST_F(FileTest, CreateDirectoryMakesOneFolder) {
    const std::u16string path = folder.Windows("导出 File");
    EXPECT_TRUE(win::CreateDirectoryW(path.c_str(), nullptr));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "导出 File"));

    EXPECT_FALSE(win::CreateDirectoryW(path.c_str(), nullptr));
    EXPECT_EQ(win::GetLastError(), win::ERROR_ALREADY_EXISTS);
    EXPECT_FALSE(win::CreateDirectoryW(folder.Windows("缺少/子").c_str(), nullptr));
    EXPECT_EQ(win::GetLastError(), win::ERROR_PATH_NOT_FOUND);
}

TEST_F(FileTest, CopyFileOverwritesUnlessAskedNotTo) {
    WriteBytes(folder.Path() / "源.js", "new");
    WriteBytes(folder.Path() / "目标.js", "old");
    const std::u16string source = folder.Windows("源.js");
    const std::u16string target = folder.Windows("目标.js");

    EXPECT_FALSE(win::CopyFileW(source.c_str(), target.c_str(), win::TRUE));
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_EXISTS);
    EXPECT_EQ(ReadBytes(folder.Path() / "目标.js"), "old");

    EXPECT_TRUE(win::CopyFileW(source.c_str(), target.c_str(), win::FALSE));
    EXPECT_EQ(ReadBytes(folder.Path() / "目标.js"), "new");

    EXPECT_FALSE(win::CopyFileW(source.c_str(), source.c_str(), win::FALSE));  // onto itself: kept whole
    EXPECT_EQ(ReadBytes(folder.Path() / "源.js"), "new");
    EXPECT_FALSE(win::CopyFileW(folder.Windows("缺少").c_str(), target.c_str(), win::FALSE));
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
}

TEST_F(FileTest, CopyFolderCopiesTheWholeTreeAndOverwrites) {
    const fs::path source = folder.Path() / "模型";
    WriteBytes(source / "车" / "车.gltf", "car");
    WriteBytes(source / "车" / "纹理" / "a.png", "png");
    fs::create_directories(source / "空的");
    fs::create_directory_symlink(folder.Path(), source / "向上");  // would loop if followed
    WriteBytes(folder.Path() / "外面.txt", "outside");
    fs::create_symlink(folder.Path() / "外面.txt", source / "车" / "外面.txt");
    const fs::path target = folder.Path() / "导出" / "model";
    WriteBytes(target / "车" / "车.gltf", "old");

    EXPECT_TRUE(win::CopyFolderW(folder.Windows("模型").c_str(), folder.Windows("导出/model").c_str()));
    EXPECT_EQ(ReadBytes(target / "车" / "车.gltf"), "car");
    EXPECT_EQ(ReadBytes(target / "车" / "纹理" / "a.png"), "png");
    EXPECT_TRUE(fs::is_directory(target / "空的"));
    EXPECT_FALSE(fs::exists(target / "向上"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "车" / "外面.txt"))) << "a link to a file is skipped";
}

TEST_F(FileTest, CopyFolderRefusesWhatCannotBeCopied) {
    fs::create_directories(folder.Path() / "源" / "子");
    EXPECT_FALSE(win::CopyFolderW(folder.Windows("缺少").c_str(), folder.Windows("目标").c_str()));
    EXPECT_EQ(win::GetLastError(), win::ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(win::CopyFolderW(folder.Windows("源").c_str(), folder.Windows("源/子/副本").c_str()));
    EXPECT_FALSE(fs::exists(folder.Path() / "源" / "子" / "副本"));
    EXPECT_FALSE(win::CopyFolderW(nullptr, folder.Windows("目标").c_str()));
}

}  // namespace
