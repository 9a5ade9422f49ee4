// Files and folders by wide paths: the C runtime's wide open, folder tests and creation, copies
// of files and of whole folders, with Chinese names throughout.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "SmallDisk.h"
#include "TempFolder.h"
#include "win/Error.h"
#include "win/File.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// Reads through the standard library rather than the win:: calls, so the tests check those calls
// against an independent view of the disk. Binary mode keeps \r\n and NUL bytes as they are. A
// missing file gives an empty string, so a match with non-empty text also shows that the file
// exists.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

// Makes the missing parent folders first, so a test can name a deep path in one call, and replaces
// what an existing file held. The unnamed stream is destroyed at the end of its statement, which
// flushes and closes the file before the next win:: call looks at it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class FileTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so no test sees another's files.
    // Windows(name) gives the wide path handed to the win:: calls, and Path() / name reaches the
    // same entry through std::filesystem.
    TempFolder folder;
};

TEST_F(FileTest, WideOpenWritesAndReadsFilesWithChineseNames) {
    const std::u16string path = folder.Windows("场景 页面.html");
    // The \r\n would show a newline translation, and the NUL, added as a char so that it counts in
    // size(), would show code that stops at a terminator. In UTF-8 that is 14 bytes of text, 1 NUL
    // and 3 bytes for the last character: 18 in all.
    const std::string bytes = std::string("<html>\r\n页面") + '\0' + "尾";
    FILE* out = win::_wfopen(path.c_str(), u"wb+");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    std::fclose(out);
    EXPECT_EQ(ReadBytes(folder.Path() / "场景 页面.html"), bytes);

    FILE* in = win::_wfopen(path.c_str(), u"rb");
    ASSERT_NE(in, nullptr);
    // Filled with '?' so that bytes the read did not deliver show up in the comparison below.
    std::string back(bytes.size(), '?');
    EXPECT_EQ(std::fread(back.data(), 1, back.size(), in), bytes.size());
    std::fclose(in);
    EXPECT_EQ(back, bytes);
}

TEST_F(FileTest, WideOpenFailsForMissingFilesAndBadModes) {
    EXPECT_EQ(win::_wfopen(folder.Windows("缺少.txt").c_str(), u"rb"), nullptr);
    // a.txt does not exist yet, and a plain "w" would create it, so the refusals here must come
    // from the mode: an unknown letter, an encoding suffix, or no mode at all.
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
    // The answer for a folder is the attribute bit, 16, and not TRUE, which is 1. Callers must
    // therefore test it against FALSE and never compare it with TRUE.
    EXPECT_EQ(win::PathIsDirectoryW(folder.Windows("模型").c_str()), static_cast<win::BOOL>(win::FILE_ATTRIBUTE_DIRECTORY));
    // This call follows the link to the folder; GetFileAttributesW, in the next test, describes
    // the link itself.
    EXPECT_NE(win::PathIsDirectoryW(folder.Windows("link").c_str()), win::FALSE);
    EXPECT_EQ(win::PathIsDirectoryW(folder.Windows("文件.txt").c_str()), win::FALSE);
    EXPECT_EQ(win::PathIsDirectoryW(folder.Windows("缺少").c_str()), win::FALSE);
    EXPECT_EQ(win::PathIsDirectoryW(u""), win::FALSE);
    EXPECT_EQ(win::GetFileAttributesW(folder.Windows("缺少").c_str()), win::INVALID_FILE_ATTRIBUTES);
    // The last error is read straight after the call that failed, since another win:: call in
    // between could replace it.
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
}

TEST_F(FileTest, AttributesDescribeALinkItselfAsAReparsePoint) {
    fs::create_directory(folder.Path() / "模型");
    WriteBytes(folder.Path() / "文件.txt", "x");
    fs::create_directory_symlink(folder.Path() / "模型", folder.Path() / "folder link");
    fs::create_symlink(folder.Path() / "文件.txt", folder.Path() / "file link");
    // Nothing exists at this link's target, so a lookup that followed the link would report a
    // missing file; only a look at the link itself finds attributes.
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
    // The directory bit joins the reparse bit only when the link leads to a folder. A link to a
    // file and a dangling link give the same value, so the attributes alone do not tell those two
    // apart.
    for (const auto& c : cases)
        EXPECT_EQ(win::GetFileAttributesW(folder.Windows(c.name).c_str()), c.attributes) << c.name;
}

TEST_F(FileTest, CreateDirectoryMakesOneFolder) {
    const std::u16string path = folder.Windows("导出 File");
    EXPECT_TRUE(win::CreateDirectoryW(path.c_str(), nullptr));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "导出 File"));

    EXPECT_FALSE(win::CreateDirectoryW(path.c_str(), nullptr));
    EXPECT_EQ(win::GetLastError(), win::ERROR_ALREADY_EXISTS);
    // Only the last name of the path is ever created. The parent is missing here, which gives a
    // different error from the one for a folder that already exists.
    EXPECT_FALSE(win::CreateDirectoryW(folder.Windows("缺少/子").c_str(), nullptr));
    EXPECT_EQ(win::GetLastError(), win::ERROR_PATH_NOT_FOUND);
}

TEST_F(FileTest, CopyFileOverwritesUnlessAskedNotTo) {
    WriteBytes(folder.Path() / "源.js", "new");
    WriteBytes(folder.Path() / "目标.js", "old");
    const std::u16string source = folder.Windows("源.js");
    const std::u16string target = folder.Windows("目标.js");

    // The last argument says whether to fail when the target exists. The old content is read back
    // afterwards because a refusal that came only after opening the target for writing would
    // already have emptied it.
    EXPECT_FALSE(win::CopyFileW(source.c_str(), target.c_str(), win::TRUE));
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_EXISTS);
    EXPECT_EQ(ReadBytes(folder.Path() / "目标.js"), "old");

    EXPECT_TRUE(win::CopyFileW(source.c_str(), target.c_str(), win::FALSE));
    EXPECT_EQ(ReadBytes(folder.Path() / "目标.js"), "new");

    // Opening the target for writing empties it, so the two names have to be recognised as one
    // file before anything is opened that way.
    EXPECT_FALSE(win::CopyFileW(source.c_str(), source.c_str(), win::FALSE));  // onto itself: kept whole
    EXPECT_EQ(ReadBytes(folder.Path() / "源.js"), "new");
    EXPECT_FALSE(win::CopyFileW(folder.Windows("缺少").c_str(), target.c_str(), win::FALSE));
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
}

TEST_F(FileTest, CopyFolderCopiesTheWholeTreeAndOverwrites) {
    const fs::path source = folder.Path() / "模型";
    WriteBytes(source / "车" / "车.gltf", "car");
    WriteBytes(source / "车" / "纹理" / "a.png", "png");
    // No file leads to this folder, so a copy that made folders only on the way to files would
    // lose it.
    fs::create_directories(source / "空的");
    fs::create_directory_symlink(folder.Path(), source / "向上");  // would loop if followed
    WriteBytes(folder.Path() / "外面.txt", "outside");
    fs::create_symlink(folder.Path() / "外面.txt", source / "车" / "外面.txt");
    const fs::path target = folder.Path() / "导出" / "model";
    // The target tree already exists in part, so the copy has to merge into it and replace this
    // file instead of stopping at folders that are already there.
    WriteBytes(target / "车" / "车.gltf", "old");

    EXPECT_TRUE(win::CopyFolderW(folder.Windows("模型").c_str(), folder.Windows("导出/model").c_str()));
    EXPECT_EQ(ReadBytes(target / "车" / "车.gltf"), "car");
    EXPECT_EQ(ReadBytes(target / "车" / "纹理" / "a.png"), "png");
    EXPECT_TRUE(fs::is_directory(target / "空的"));
    EXPECT_FALSE(fs::exists(target / "向上"));
    // symlink_status looks at the entry itself, so a link carried over as a link would be found
    // too, even one that leads nowhere.
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "车" / "外面.txt"))) << "a link to a file is skipped";
}

TEST_F(FileTest, CopyFolderRefusesWhatCannotBeCopied) {
    fs::create_directories(folder.Path() / "源" / "子");
    EXPECT_FALSE(win::CopyFolderW(folder.Windows("缺少").c_str(), folder.Windows("目标").c_str()));
    EXPECT_EQ(win::GetLastError(), win::ERROR_PATH_NOT_FOUND);
    // The target lies inside the source, so a running copy could meet its own output and go on
    // copying it. The refusal has to come before the first folder is made, which the next check
    // confirms.
    EXPECT_FALSE(win::CopyFolderW(folder.Windows("源").c_str(), folder.Windows("源/子/副本").c_str()));
    EXPECT_FALSE(fs::exists(folder.Path() / "源" / "子" / "副本"));
    EXPECT_FALSE(win::CopyFolderW(nullptr, folder.Windows("目标").c_str()));
}

// The copy writes only inside its target: a link already in the target, to a file or a folder, is
// replaced as a file of that name would be, and what it leads to is not written. Hidden entries
// of the source are left out with what is in them.
TEST_F(FileTest, CopyFolderWritesThroughNoLinkOfTheTargetAndLeavesHiddenEntriesOut) {
    const fs::path source = folder.Path() / "模型";
    WriteBytes(source / "车.gltf", "car");
    WriteBytes(source / "纹理" / "a.png", "png");
    WriteBytes(source / ".hidden", "hidden");
    WriteBytes(source / ".git" / "config", "hidden folder");
    WriteBytes(folder.Path() / "别处" / "victim.txt", "victim");
    const fs::path target = folder.Path() / "导出";
    fs::create_directories(target);
    // Opening this name for writing would follow the link and overwrite victim.txt. The folder
    // link below is the same trap one level up: entering it would put a.png into the outside
    // folder. Both outcomes are checked after the copy.
    fs::create_symlink(folder.Path() / "别处" / "victim.txt", target / "车.gltf");
    fs::create_directory_symlink(folder.Path() / "别处", target / "纹理");

    EXPECT_TRUE(win::CopyFolderW(folder.Windows("模型").c_str(), folder.Windows("导出").c_str()));
    EXPECT_FALSE(fs::is_symlink(target / "车.gltf"));
    EXPECT_EQ(ReadBytes(target / "车.gltf"), "car");
    EXPECT_FALSE(fs::is_symlink(target / "纹理"));
    EXPECT_EQ(ReadBytes(target / "纹理" / "a.png"), "png");
    EXPECT_EQ(ReadBytes(folder.Path() / "别处" / "victim.txt"), "victim");
    EXPECT_FALSE(fs::exists(folder.Path() / "别处" / "a.png"));
    EXPECT_FALSE(fs::exists(target / ".hidden"));
    EXPECT_FALSE(fs::exists(target / ".git"));
}

// One entry of a folder, copied by the folder copy's rule: a file, or a folder with what is in
// it; a link or a hidden entry is left out; a name that is not a plain name copies nothing.
TEST_F(FileTest, CopyFolderEntryCopiesOneEntryOfAFolderByTheSameRule) {
    WriteBytes(folder.Path() / "包" / "类型" / "a.js", "a");
    WriteBytes(folder.Path() / "包" / "脚本.js", "script");
    WriteBytes(folder.Path() / "包" / ".隐藏.js", "hidden");
    WriteBytes(folder.Path() / "别处" / "secret.txt", "secret");
    fs::create_symlink(folder.Path() / "别处" / "secret.txt", folder.Path() / "包" / "链接.js");
    const std::u16string package = folder.Windows("包"), target = folder.Windows("目标");
    // Keeps source and target folder fixed, so that the calls below differ only in the entry's
    // name.
    auto copy = [&](const std::u16string& name) {
        return win::CopyFolderEntryW(package.c_str(), target.c_str(), name.c_str());
    };
    EXPECT_TRUE(copy(u"类型"));
    EXPECT_EQ(ReadBytes(folder.Path() / "目标" / "类型" / "a.js"), "a");
    EXPECT_TRUE(copy(u"脚本.js"));
    EXPECT_EQ(ReadBytes(folder.Path() / "目标" / "脚本.js"), "script");
    // Leaving an entry out counts as success, so TRUE does not mean that something was written.
    // The listing further down shows that nothing was.
    EXPECT_TRUE(copy(u"链接.js")) << "a link is left out, as inside a folder";
    EXPECT_TRUE(copy(u".隐藏.js"));
    EXPECT_FALSE(copy(u"缺少.js"));
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
    // Refused are the empty name, the two dot names, either kind of slash, absolute paths and
    // drive prefixes. A backslash or a colon is an ordinary character in a Linux file name, so
    // these need a check of their own; otherwise they would merely be reported as missing.
    for (const char16_t* name : {u"", u".", u"..", u"../别处", u"类型/a.js", u"类型\\a.js", u"/etc", u"C:", u"C:\\x"}) {
        EXPECT_FALSE(copy(name)) << fs::path(std::u16string(name)).string();
        EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_NAME);
    }
    std::vector<std::string> copied;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path() / "目标"))
        copied.push_back(entry.path().lexically_relative(folder.Path() / "目标").string());
    // Directory iteration has no fixed order, so the list is sorted before it is compared.
    // Comparing the whole list, not single names, also proves that no skipped or refused name left
    // anything behind.
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"类型", "类型/a.js", "脚本.js"}));

    // Onto itself or into itself: refused, the entry stays whole.
    EXPECT_FALSE(win::CopyFolderEntryW(package.c_str(), package.c_str(), u"脚本.js"));
    EXPECT_EQ(ReadBytes(folder.Path() / "包" / "脚本.js"), "script");
    // Here the target is the very entry being copied, so the copy would land inside its own
    // source.
    EXPECT_FALSE(win::CopyFolderEntryW(package.c_str(), folder.Windows("包/类型").c_str(), u"类型"));
    EXPECT_FALSE(fs::exists(folder.Path() / "包" / "类型" / "类型"));
}

}  // namespace

namespace {

using testing_support::SmallDisk;

// However deep the tree, it is copied whole; what cannot be copied is counted and named.
TEST_F(FileTest, CopyFolderCopiesATreeOfAnyDepthAndReportsWhatItCouldNotCopy) {
    fs::path deep = folder.Path() / "深";
    // Adds 300 nested folders to the path; WriteBytes then creates them all on the way to the
    // leaf.
    for (int level = 0; level < 300; ++level) deep /= "d";
    WriteBytes(deep / "leaf.txt", "leaf");
    win::CopyFolderReport report;
    ASSERT_TRUE(win::CopyFolderW(folder.Windows("深").c_str(), folder.Windows("副本").c_str(), &report));
    EXPECT_EQ(report.failures, 0u);
    // fs::relative strips the source root and leaves the 300 levels, which are then looked up
    // under the copy.
    EXPECT_EQ(ReadBytes(folder.Path() / "副本" / fs::relative(deep, folder.Path() / "深") / "leaf.txt"), "leaf");

    SmallDisk disk(folder.Path() / "小盘", 64 * 1024);
    // The checks below need the mounted disk; those of the deep tree do not, so they come first.
    TESTING_REQUIRE_MOUNTED(disk);
    WriteBytes(folder.Path() / "源" / "a.txt", "small");
    WriteBytes(folder.Path() / "源" / "b.bin", std::string(200 * 1024, 'b'));
    WriteBytes(folder.Path() / "源" / "c" / "d.bin", std::string(200 * 1024, 'd'));
    // The 5 bytes of a.txt fit on the 64 KiB disk, while b.bin and c/d.bin, at 200 KiB each,
    // cannot. That makes exactly two failures, and it shows that the copy goes on past the first
    // one instead of stopping there.
    EXPECT_FALSE(win::CopyFolderW(folder.Windows("源").c_str(), folder.Windows("小盘/导出").c_str(), &report));
    EXPECT_EQ(win::GetLastError(), win::ERROR_DISK_FULL);
    EXPECT_EQ(report.failures, 2u);
    EXPECT_EQ(report.firstError, win::ERROR_DISK_FULL);
    // Which of the two large files is met first depends on the order in which the folder is
    // listed, so either may be the one named.
    EXPECT_TRUE(report.firstFailure == folder.Windows("源/b.bin") || report.firstFailure == folder.Windows("源/c/d.bin"));
    EXPECT_EQ(ReadBytes(folder.Path() / "小盘" / "导出" / "a.txt"), "small");
    EXPECT_FALSE(fs::exists(folder.Path() / "小盘" / "导出" / "b.bin")) << "no cut copy is left";
    EXPECT_FALSE(fs::exists(folder.Path() / "小盘" / "导出" / "c" / "d.bin"));
}

// Whether anything under the folder (links not followed) has the name.
bool HoldsName(const fs::path& folder, const std::string& name) {
    // With an error code the iterator does not throw. A folder that is missing, as when a round
    // copied nothing, simply gives false.
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->path().filename() == name) return true;
    return false;
}

// A folder of the source swapped for a link to a folder outside, and back, over and over while
// copies run (each swap one exchange of the names, so that the name is always there): no copy, of
// a whole folder or of one entry, ever follows the link, so nothing from outside the source
// appears in the target. (A copy that meets the link may report a failure.)
TEST_F(FileTest, NoCopyFollowsAFolderSwappedForALinkWhileItRuns) {
    const fs::path source = folder.Path() / "模型";
    // These files give each whole-folder copy work to do besides the swapped folder, so that swaps
    // can fall in the middle of it.
    for (int i = 0; i < 20; ++i) WriteBytes(source / ("车" + std::to_string(i) + ".gltf"), std::string(4096, 'c'));
    WriteBytes(source / "纹理" / "a.png", "png");
    WriteBytes(folder.Path() / "别处" / "secret.txt", "secret");
    // The swap puts the real folder under the hidden name for half of the time. Since that name is
    // left out either way, the outside folder can be reached only through the visible one.
    const fs::path swapped = source / "纹理", link = source / ".link";  // hidden: the copies leave it out
    fs::create_directory_symlink(folder.Path() / "别处", link);
    // Written by the test's thread and read by the swapping one, hence atomic.
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) ASSERT_EQ(renameat2(AT_FDCWD, swapped.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE), 0);
    });
    const fs::path target = folder.Path() / "导出";
    int leaks = 0;
    for (int round = 0; round < 500; ++round) {
        // Even rounds copy the whole folder into 导出/model and odd rounds copy the one entry into
        // 导出, 250 of each. Both land under the target, so one search and one removal serve both.
        // The results are ignored because a copy that meets the link may fail.
        if (round % 2 == 0)
            win::CopyFolderW(folder.Windows("模型").c_str(), folder.Windows("导出/model").c_str());
        else
            win::CopyFolderEntryW(folder.Windows("模型").c_str(), folder.Windows("导出").c_str(), u"纹理");
        if (HoldsName(target, "secret.txt")) ++leaks;
        // Each round starts with no target, so a leaked file is counted in its own round only.
        fs::remove_all(target);
    }
    // Must come before the join, since the swapping loop ends only when it sees the flag.
    stop = true;
    swapper.join();
    EXPECT_EQ(leaks, 0) << "rounds in which a file from outside the source was copied";
    EXPECT_EQ(ReadBytes(folder.Path() / "别处" / "secret.txt"), "secret");
}

TEST_F(FileTest, CreateFileOpensAtOnceAndTellsWhatItOpened) {
    WriteBytes(folder.Path() / "页.html", "page");
    // An ordinary blocking open of a pipe for reading waits until a writer comes. None ever does
    // here, so an open that waited would hang the test.
    ASSERT_EQ(mkfifo((folder.Path() / "管道").c_str(), 0600), 0);
    fs::create_directory(folder.Path() / "夹");
    struct Case {
        std::u16string path;
        win::DWORD disposition;
        win::DWORD type;   // FILE_TYPE_UNKNOWN: not opened
        win::DWORD error;  // the last error when not opened
    };
    // The two missing paths differ in what is missing: the file itself gives ERROR_FILE_NOT_FOUND,
    // a folder on the way to it ERROR_PATH_NOT_FOUND. The last case names a file that exists,
    // which CREATE_NEW refuses.
    const std::vector<Case> cases = {
        {folder.Windows("页.html"), win::OPEN_EXISTING, win::FILE_TYPE_DISK, 0},
        {folder.Windows("管道"), win::OPEN_EXISTING, win::FILE_TYPE_PIPE, 0},  // no writer: opens all the same
        {u"/dev/null", win::OPEN_EXISTING, win::FILE_TYPE_CHAR, 0},
        {folder.Windows("夹"), win::OPEN_EXISTING, win::FILE_TYPE_UNKNOWN, win::ERROR_ACCESS_DENIED},
        {folder.Windows("缺少.html"), win::OPEN_EXISTING, win::FILE_TYPE_UNKNOWN, win::ERROR_FILE_NOT_FOUND},
        {folder.Windows("缺少/页.html"), win::OPEN_EXISTING, win::FILE_TYPE_UNKNOWN, win::ERROR_PATH_NOT_FOUND},
        {folder.Windows("页.html"), win::CREATE_NEW, win::FILE_TYPE_UNKNOWN, win::ERROR_FILE_EXISTS},
    };
    for (const Case& c : cases) {
        const win::HANDLE file = win::CreateFileW(c.path.c_str(), win::GENERIC_READ, 0, nullptr, c.disposition, 0, nullptr);
        if (c.type == win::FILE_TYPE_UNKNOWN) {
            EXPECT_EQ(file, win::INVALID_HANDLE_VALUE);
            EXPECT_EQ(win::GetLastError(), c.error);
            // There is no handle to query or close when the open failed.
            continue;
        }
        ASSERT_NE(file, win::INVALID_HANDLE_VALUE);
        EXPECT_EQ(win::GetFileType(file), c.type);
        char byte;
        win::DWORD got = 1;
        if (c.type == win::FILE_TYPE_PIPE) {
            // With no writer the pipe has no byte to give, and the read must return with a failure
            // rather than block.
            EXPECT_FALSE(win::ReadFile(file, &byte, 1, &got, nullptr)) << "no wait";
        }
        EXPECT_TRUE(win::CloseHandle(file));
    }
}

TEST_F(FileTest, AFileWrittenFlushedAndMovedReplacesAnotherInOneStep) {
    WriteBytes(folder.Path() / "页.html", "old");
    // The new file sits beside the one it will replace, so the move stays within one file system
    // and can be a single rename.
    const std::u16string fresh = folder.Windows("页.html.new");
    const win::HANDLE file =
        win::CreateFileW(fresh.c_str(), win::GENERIC_WRITE, 0, nullptr, win::CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, win::INVALID_HANDLE_VALUE);
    win::DWORD written = 0;
    EXPECT_TRUE(win::WriteFile(file, "new", 3, &written, nullptr));
    // The content is flushed before the move, so the final name is not given to a file whose bytes
    // may still be waiting in memory.
    EXPECT_TRUE(win::FlushFileBuffers(file));
    win::LARGE_INTEGER size{};
    EXPECT_TRUE(win::GetFileSizeEx(file, &size));
    EXPECT_EQ(size.QuadPart, 3);
    // The handle was opened with no sharing, and Windows does not move a file that is held open
    // that way, so it is closed first.
    EXPECT_TRUE(win::CloseHandle(file));

    // Without the replace flag an existing target stops the move. The source has to survive the
    // refusal, because the next call moves the same file.
    EXPECT_FALSE(win::MoveFileExW(fresh.c_str(), folder.Windows("页.html").c_str(), 0));
    EXPECT_EQ(win::GetLastError(), win::ERROR_ALREADY_EXISTS);
    EXPECT_TRUE(win::MoveFileExW(fresh.c_str(), folder.Windows("页.html").c_str(),
                                 win::MOVEFILE_REPLACE_EXISTING | win::MOVEFILE_WRITE_THROUGH));
    EXPECT_EQ(ReadBytes(folder.Path() / "页.html"), "new");
    EXPECT_FALSE(fs::exists(folder.Path() / "页.html.new"));

    // A read-only file or a folder is not replaced.
    WriteBytes(folder.Path() / "只读.html", "kept");
    // A POSIX rename asks for write permission on the folder, not on the file it replaces, so it
    // would overwrite this file. The refusal therefore needs a check of the target's own
    // permissions.
    fs::permissions(folder.Path() / "只读.html", fs::perms::owner_read);
    fs::create_directory(folder.Path() / "夹");
    // The same source is offered to both targets, so the first refusal must leave it in place for
    // the second; the last check of this test confirms that it is still whole.
    for (const char* target : {"只读.html", "夹"}) {
        EXPECT_FALSE(win::MoveFileExW(folder.Windows("页.html").c_str(), folder.Windows(target).c_str(),
                                      win::MOVEFILE_REPLACE_EXISTING));
        EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
    }
    EXPECT_EQ(ReadBytes(folder.Path() / "只读.html"), "kept");
    EXPECT_EQ(ReadBytes(folder.Path() / "页.html"), "new");
}

TEST(ErrorText, TheSystemNamesItsErrorsInChinese) {
    char16_t text[256];
    const win::DWORD flags = win::FORMAT_MESSAGE_FROM_SYSTEM | win::FORMAT_MESSAGE_IGNORE_INSERTS;
    // The count leaves out the terminator: seven characters of text plus \r\n make 9. The buffer
    // therefore needs room for at least 10 units.
    ASSERT_EQ(win::FormatMessageW(flags, nullptr, win::ERROR_DISK_FULL, 0, text, 256, nullptr), 9u);
    EXPECT_EQ(std::u16string(text), u"磁盘空间不足。\r\n");
    // An error number with no text gives a length of 0 and an error of its own, so callers must
    // check the result before they use the buffer.
    EXPECT_EQ(win::FormatMessageW(flags, nullptr, 99999, 0, text, 256, nullptr), 0u);
    EXPECT_EQ(win::GetLastError(), win::ERROR_MR_MID_NOT_FOUND);
    // Room for 5 units cannot hold the 10 that are needed. The call fails outright rather than
    // returning a shortened message.
    EXPECT_EQ(win::FormatMessageW(flags, nullptr, win::ERROR_DISK_FULL, 0, text, 5, nullptr), 0u);
    EXPECT_EQ(win::GetLastError(), win::ERROR_INSUFFICIENT_BUFFER);
}

}  // namespace
