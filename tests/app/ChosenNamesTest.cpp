// Names chosen in Tarnby's file dialog and folder browser mean exactly the file or folder chosen,
// whatever Linux allows in them: backslashes and "..", bytes that are not UTF-8, the private-use
// characters that stand for a backslash. The dialogs are answered the way the desktop's dialogs
// answer (a Linux path as bytes), so the names take the desktop's road into the application. A
// decoy waits where a lossy mapping of each name would lead.
#include <gtest/gtest.h>

#include "TarnbyRun.h"
#include "win/Dialogs.h"
#include "win/Path.h"

namespace tarnby_test {
namespace {

namespace automation = win::automation;
using automation::DialogKind;

const std::string kComponentsJsTag = "<script src=\"./js/components.js\"></script>";
const std::u16string kUnusableName = u"文件名无效：所选的文件或文件夹无法使用，请重新选择。";

std::string Page(const std::string& title) {
    return "<html><head><title>" + title + "</title>" + kComponentsJsTag + "</head><body></body></html>";
}

class TarnbyChosenNames : public TarnbyRun {};

// A name in the chosen folder, and the file that the name would reach if its backslashes were
// separators or its odd bytes U+FFFD.
struct ChosenName {
    const char* what;
    std::string name;
    fs::path decoy;  // relative to the folder of the chosen name
};

std::vector<ChosenName> ChosenNames(const std::string& extension) {
    return {
        {"backslashes and dots", "page\\..\\..\\other" + extension, fs::path("..") / ("other" + extension)},
        {"bytes that are not UTF-8", "page\xFF\xFE" + extension, "page\uFFFD\uFFFD" + extension},
        {"U+F05C in the name", "page\xEF\x81\x9C" + extension, "page\\" + extension},
    };
}

TEST_F(TarnbyChosenNames, OpenReadsThePageOfTheChosenNameAndNoOther) {
    const fs::path share = EmptyFolder("share");
    const std::vector<ChosenName> names = ChosenNames(".html");
    for (size_t i = 0; i < names.size(); ++i) {
        WriteFile(share / names[i].name, Page("chosen " + std::to_string(i)));
        WriteFile(share / names[i].decoy, Page("decoy"));
    }
    std::vector<std::string> workPages;
    app.Then(WaitUntilShown());
    for (const ChosenName& chosen : names) {
        app.Then(Do([&] { automation::AnswerNextFileDialogAsDesktop((share / chosen.name).string()); }))
            .Then(ClickControl("ORVButton_Open"))
            .Then(Do([&] { workPages.push_back(ReadFile(WorkFolder() / "index.html")); }));
    }
    app.Then(ClickControl("ORVButton_8"));
    app.RunApp();

    ASSERT_EQ(workPages.size(), names.size());
    const auto dialogs = Shown(DialogKind::FileDialog);
    ASSERT_EQ(dialogs.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].what);
        EXPECT_NE(workPages[i].find("<title>chosen " + std::to_string(i) + "</title>"), std::string::npos);
        EXPECT_EQ(workPages[i].find("decoy"), std::string::npos);
        EXPECT_EQ(dialogs[i].result, win::IDOK);
        EXPECT_EQ(win::ToLinuxPath(dialogs[i].path), (share / names[i].name).string())
            << "the application got a path that leads back to the chosen file";
    }
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(TarnbyChosenNames, ExportWritesIntoTheFolderOfTheChosenNameAndNowhereElse) {
    const fs::path exports = EmptyFolder("exports");
    const std::vector<ChosenName> names = ChosenNames("");
    for (const ChosenName& chosen : names) {
        fs::create_directories(exports / chosen.name);
        fs::create_directories(exports / chosen.decoy);
    }
    app.Then(WaitUntilShown());
    for (const ChosenName& chosen : names) {
        app.Then(Do([&] { automation::AnswerNextFolderBrowserAsDesktop((exports / chosen.name).string()); }))
            .Then(ClickControl("ORVButton_0ut"));
    }
    app.Then(ClickControl("ORVButton_8"));
    app.RunApp();

    for (const ChosenName& chosen : names) {
        SCOPED_TRACE(chosen.what);
        EXPECT_TRUE(fs::exists(exports / chosen.name / "ExportFile" / "index.html"));
        EXPECT_FALSE(fs::exists(exports / chosen.decoy / "ExportFile"));
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>(names.size(), u"导出成功!"));
}

// A Windows name may hold an unpaired surrogate, which no Linux name stands for: the choice is
// refused with a message and counts as cancelled, rather than reaching the file of U+FFFD.
TEST_F(TarnbyChosenNames, ANameThatNoLinuxPathStandsForIsRefused) {
    const fs::path share = EmptyFolder("share");
    WriteFile(share / "odd\uFFFD.html", Page("decoy"));
    const fs::path exports = EmptyFolder("exports");
    fs::create_directories(exports / "dir\uFFFD");
    const std::string samplePage = ReadFile(WorkFolder() / "index.html");
    std::string workPage;
    app.Then(WaitUntilShown())
        .Then(Do([&] { automation::AnswerNextFileDialog(Windows(share) + u"\\odd\xD800.html"); }))
        .Then(ClickControl("ORVButton_Open"))
        .Then(Do([&] { workPage = ReadFile(WorkFolder() / "index.html"); }))
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(exports) + u"\\dir\xD800"); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(ClickControl("ORVButton_8"));
    app.RunApp();

    EXPECT_EQ(workPage, samplePage);
    EXPECT_FALSE(fs::exists(exports / "dir\uFFFD" / "ExportFile"));
    EXPECT_EQ(MessageTexts(), (std::vector<std::u16string>{kUnusableName, kUnusableName}));
    for (DialogKind kind : {DialogKind::FileDialog, DialogKind::FolderBrowser}) {
        const auto dialogs = Shown(kind);
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs[0].result, win::IDCANCEL);
    }
}

}  // namespace
}  // namespace tarnby_test
