// Tarnby's open, new and export on desks that real users have: a full or read-only disk, a pipe or
// a huge file chosen by mistake, a template that is gone. Each failure is told in a message box,
// the work page stays byte for byte and is not reloaded, and the program goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Files.h"
#include "SmallDisk.h"
#include "TarnbyRun.h"
#include "win/Automation.h"
#include "win/Dialogs.h"

namespace tarnby_test {
namespace {

namespace automation = win::automation;
using testing_support::SmallDisk;

const std::u16string kNotRegular = u"这不是普通文件（文件夹、管道和设备不能作为页面读取）。";

// Message boxes that begin with the text.
bool StartsWith(const std::u16string& text, const std::u16string& start) { return text.rfind(start, 0) == 0; }

// A marker in the page's globals: gone after the page was loaded again.
Step MarkPage() {
    return Do([] { EXPECT_EQ(PageEval("var tarnbyFailureMarker = 1; true"), "true"); });
}
bool PageWasReloaded() { return PageEval("typeof tarnbyFailureMarker") == "undefined"; }

class TarnbyFileFailures : public TarnbyRun {
protected:
    // The names in the work folder but the disk's filler and the program's lock: a failed write
    // leaves no new file there.
    std::vector<std::string> WorkNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(WorkFolder()))
            if (entry.path().filename() != "filler" && entry.path().filename() != ".tarnby.lock")
                names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Moves the work folder onto a small disk of its own.
    std::unique_ptr<SmallDisk> WorkFolderOnSmallDisk(size_t bytes) {
        const fs::path aside = Stage() / "work-aside";
        fs::remove_all(aside);
        fs::rename(WorkFolder(), aside);
        auto disk = std::make_unique<SmallDisk>(WorkFolder(), bytes);
        fs::copy(aside, WorkFolder(), fs::copy_options::recursive);
        fs::remove_all(aside);
        return disk;
    }
    void OpenAndNewKeepTheWorkPage(bool readOnly, const std::u16string& reason);
};

// A chosen page that cannot be read is refused at once; the program and the work page go on.
TEST_F(TarnbyFileFailures, APageThatCannotBeReadIsRefusedWithItsReason) {
    const fs::path pages = EmptyFolder("pages");
    ASSERT_EQ(mkfifo((pages / "pipe.html").c_str(), 0600), 0);
    fs::create_directory(pages / "folder.html");
    fs::create_symlink(pages / "gone.html", pages / "broken.html");
    WriteFile(pages / "huge.html", "");
    fs::resize_file(pages / "huge.html", kMaxPageBytes + 1);
    struct Case {
        const char* name;
        std::u16string reason;
    };
    const std::vector<Case> cases = {{"pipe.html", kNotRegular},
                                     {"folder.html", u"拒绝访问。"},
                                     {"broken.html", u"系统找不到指定的文件。"},
                                     {"huge.html", u"文件大于 64 MiB，不能作为页面读取。"}};
    const std::string workPage = ReadFile(WorkFolder() / "index.html");
    std::vector<bool> reloads;
    app.Then(WaitUntilShown());
    for (const Case& c : cases)
        app.Then(MarkPage())
            .Then(Do([&] { automation::AnswerNextFileDialog(Windows(pages / c.name)); }))
            .Then(ClickControl("ORVButton_Open"))
            .Then(Do([&] { reloads.push_back(PageWasReloaded()); }));
    app.Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    EXPECT_EQ(reloads, std::vector<bool>(cases.size(), false));
    EXPECT_EQ(ReadFile(WorkFolder() / "index.html"), workPage);
    const std::vector<std::u16string> texts = MessageTexts();
    ASSERT_EQ(texts.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(texts[i], u"无法读取所选的页面，工作页面未改变。\n“" + Named(pages / cases[i].name) + u"”：\n" +
                                cases[i].reason);
    }
}

// New without its template: said, and the program goes on (it used to end with exit code 1).
TEST_F(TarnbyFileFailures, NewWithoutItsTemplateSaysSoAndTheProgramGoesOn) {
    fs::remove(WorkFolder() / "js" / "index.orv3d");
    const std::string workPage = ReadFile(WorkFolder() / "index.html");
    bool reloaded = true;
    app.Then(WaitUntilShown())
        .Then(MarkPage())
        .Then(Do([] { automation::AnswerNextMessageBox(win::IDYES); }))
        .Then(ClickControl("ORVButton_Create"))
        .Then(Do([&] { reloaded = PageWasReloaded(); }))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    EXPECT_FALSE(reloaded);
    EXPECT_EQ(ReadFile(WorkFolder() / "index.html"), workPage);
    EXPECT_EQ(MessageTexts(), (std::vector<std::u16string>{
                                  u"是否新建", u"无法读取新建工程的模板，工作页面未改变。\n“" +
                                                   Named(WorkFolder() / "js" / "index.orv3d") +
                                                   u"”：\n系统找不到指定的文件。"}));
}

// Open and new on a work folder whose disk is full or read-only: the work page stays byte for
// byte, no new file is left beside it, nothing is reloaded, and the user is told why.
void TarnbyFileFailures::OpenAndNewKeepTheWorkPage(bool readOnly, const std::u16string& reason) {
    std::unique_ptr<SmallDisk> disk = WorkFolderOnSmallDisk(1024 * 1024);
    TESTING_REQUIRE_MOUNTED(*disk);
    const fs::path chosen = EmptyFolder("chosen") / "page.html";
    WriteFile(chosen, ReadFile(WorkFolder() / "js" / "index.orv3d") + std::string(64 * 1024, ' '));
    const std::string workPage = ReadFile(WorkFolder() / "index.html");
    const std::vector<std::string> names = WorkNames();
    if (readOnly)
        ASSERT_TRUE(disk->MakeReadOnly());
    else
        disk->Fill(1);
    std::vector<bool> reloads;
    app.Then(WaitUntilShown())
        .Then(MarkPage())
        .Then(Do([&] { automation::AnswerNextFileDialog(Windows(chosen)); }))
        .Then(ClickControl("ORVButton_Open"))
        .Then(Do([&] { reloads.push_back(PageWasReloaded()); }))
        .Then(Do([] { automation::AnswerNextMessageBox(win::IDYES); }))
        .Then(ClickControl("ORVButton_Create"))
        .Then(Do([&] { reloads.push_back(PageWasReloaded()); }))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    EXPECT_EQ(reloads, (std::vector<bool>{false, false}));
    EXPECT_EQ(ReadFile(WorkFolder() / "index.html"), workPage);
    EXPECT_EQ(WorkNames(), names);
    const std::u16string failure =
        u"无法保存工作页面，工作页面未改变。\n“" + Named(WorkFolder() / "index.html") + u"”：\n" + reason;
    EXPECT_EQ(MessageTexts(), (std::vector<std::u16string>{failure, u"是否新建", failure}));
}

TEST_F(TarnbyFileFailures, OpenAndNewOnAFullDiskKeepTheWorkPage) { OpenAndNewKeepTheWorkPage(false, u"磁盘空间不足。"); }

TEST_F(TarnbyFileFailures, OpenAndNewOnAReadOnlyDiskKeepTheWorkPage) {
    OpenAndNewKeepTheWorkPage(true, u"介质受写入保护。");
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    return files;
}

// An export onto a disk that fills up says it is incomplete and names the first failure; every
// file it leaves is a whole copy. A target where no folder can be made is told too.
TEST_F(TarnbyFileFailures, AnExportThatCannotCopyEverythingSaysSoAndLeavesNoCutFile) {
    WriteFile(WorkFolder() / "model" / "duck" / "big.bin", std::string(48 * 1024, 'b'));
    SmallDisk full(Stage() / "full", 40 * 1024);
    TESTING_REQUIRE_MOUNTED(full);
    SmallDisk readOnly(Stage() / "read-only", 64 * 1024);
    ASSERT_TRUE(readOnly.MakeReadOnly());
    app.Then(WaitUntilShown())
        .Then(Do([] {
            EXPECT_EQ(PageEval("modelsPath = function () { return ['duck', 'tree', 'missing']; }; true"), "true");
        }))
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(Stage() / "full")); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(Stage() / "read-only")); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    const std::vector<std::u16string> texts = MessageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(StartsWith(texts[0], u"导出未完成：有 ")) << "the first message";
    EXPECT_NE(texts[0].find(u"磁盘空间不足。"), std::u16string::npos) << "the first message";
    // The side that failed is named, as the desktop names it: a file of the full target.
    const std::u16string target = u"第一个失败的是“" + Named(Stage() / "full" / "ExportFile") + u"/";
    EXPECT_NE(texts[0].find(target), std::u16string::npos) << "the first message names the full target";
    const fs::path exported = Stage() / "full" / "ExportFile";
    for (const fs::path& file : FilesBelow(exported)) {
        if (file == "index.html") continue;
        EXPECT_EQ(ReadFile(exported / file), ReadFile(WorkFolder() / file)) << file;
    }
    EXPECT_FALSE(fs::exists(exported / "model" / "duck" / "big.bin"));
    EXPECT_EQ(texts[1], u"无法创建导出文件夹，未导出。\n“" + Named(Stage() / "read-only" / "ExportFile") +
                            u"”：\n介质受写入保护。");
}

// A model folder that the page names but the work folder lacks is no success either.
TEST_F(TarnbyFileFailures, AnExportNamesAModelFolderThatIsMissing) {
    const fs::path target = EmptyFolder("target");
    app.Then(WaitUntilShown())
        .Then(Do([] { EXPECT_EQ(PageEval("modelsPath = function () { return ['duck', 'gone']; }; true"), "true"); }))
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(target)); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"导出未完成：有 1 项未能导出。\n第一个失败的是“" +
                                                          Named(WorkFolder() / "model" / "gone") +
                                                          u"”：\n系统找不到指定的路径。"});
    EXPECT_TRUE(fs::exists(target / "ExportFile" / "model" / "duck" / "duck.gltf"));
    EXPECT_TRUE(fs::exists(target / "ExportFile" / "index.html"));
}

}  // namespace
}  // namespace tarnby_test
