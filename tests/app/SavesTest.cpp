// Every save of a page (open and new over the work page, the export's index.html) keeps what the
// page was: its permission bits, owner and group, and a link stays a link to the file it leads
// to. A save that was ended between its write and its rename leaves a new file behind, which
// the next start removes.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TarnbyRun.h"
#include "win/Dialogs.h"

extern char** environ;

namespace tarnby_test {
namespace {

namespace automation = win::automation;

constexpr uid_t kNobody = 65534;

struct stat StatOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

// Open (a chosen page) and new (the template), each followed by a look at the work page.
void OpenThenNew(DrivenTarnbyApp& app, const fs::path& chosen, std::function<void()> look) {
    app.Then(WaitUntilShown())
        .Then(Do([&] { automation::AnswerNextFileDialog(TarnbyRun::Windows(chosen)); }))
        .Then(ClickControl("ORVButton_Open"))
        .Then(Do(look))
        .Then(Do([] { automation::AnswerNextMessageBox(win::IDYES); }))
        .Then(ClickControl("ORVButton_Create"))
        .Then(Do(look))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);
}

// A private page of another user stays private and theirs after open and new; the export's new
// index.html gets the protection a new file gets (it is no private temporary file).
TEST_F(TarnbyRun, OpenAndNewKeepTheWorkPagesOwnerAndPermissions) {
    if (geteuid() != 0) GTEST_SKIP() << "giving a page to another user needs root";
    const fs::path page = WorkFolder() / "index.html";
    ASSERT_EQ(chown(page.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(page.c_str(), 0600), 0);
    const fs::path chosen = EmptyFolder("chosen") / "page.html";
    WriteFile(chosen, ReadFile(WorkFolder() / "js" / "index.orv3d") + "<!-- chosen -->");
    std::vector<struct stat> seen;
    OpenThenNew(app, chosen, [&] { seen.push_back(StatOf(page)); });

    ASSERT_EQ(seen.size(), 2u);
    for (const struct stat& info : seen) {
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_EQ(info.st_uid, kNobody);
        EXPECT_EQ(info.st_gid, kNobody);
        EXPECT_TRUE(S_ISREG(info.st_mode));
    }
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"是否新建"});
}

TEST_F(TarnbyRun, TheExportsNewPageGetsTheProtectionOfANewFile) {
    const fs::path target = EmptyFolder("export target");
    app.Then(WaitUntilShown())
        .Then(Do([&] { automation::AnswerNextFolderBrowser(Windows(target)); }))
        .Then(ClickControl("ORVButton_0ut"))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);

    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(StatOf(target / "ExportFile" / "index.html").st_mode & 07777, 0666u & ~mask);
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"导出成功!"});
}

// A work page that is a link is saved into the file it leads to, in that file's folder: the link
// stays, and no new file is left in either folder.
TEST_F(TarnbyRun, OpenAndNewSaveALinkedWorkPageIntoTheFileItLeadsTo) {
    const fs::path elsewhere = EmptyFolder("pages elsewhere");
    const fs::path page = WorkFolder() / "index.html";
    fs::rename(page, elsewhere / "real.html");
    fs::create_symlink(elsewhere / "real.html", page);
    const fs::path chosen = EmptyFolder("chosen") / "page.html";
    WriteFile(chosen, ReadFile(WorkFolder() / "js" / "index.orv3d") + "<!-- chosen -->");
    std::vector<bool> links;
    std::vector<std::string> texts;
    OpenThenNew(app, chosen, [&] {
        links.push_back(fs::is_symlink(page));
        texts.push_back(ReadFile(elsewhere / "real.html"));
    });

    EXPECT_EQ(links, (std::vector<bool>{true, true}));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("<!-- chosen -->"), std::string::npos) << "open wrote into the link's file";
    EXPECT_EQ(texts[1], ReadFile(WorkFolder() / "js" / "index.orv3d")) << "new wrote into the link's file";
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"是否新建"});
}

// Runs the program until it exits at once; its pid, which then names no process.
pid_t EndedProcess() {
    char program[] = "/bin/true";
    char* arguments[] = {program, nullptr};
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, program, nullptr, nullptr, arguments, environ), 0);
    waitpid(pid, nullptr, 0);
    return pid;
}

// The new files that saves ended before their rename left beside the work page are removed at
// the next start: those of a process that has gone, of one that is no Tarnby, and any under this
// process's own id. Those of a Tarnby that runs, and names of another form, stay.
TEST_F(TarnbyRun, TheStartRemovesNewFilesThatEndedSavesLeftBehind) {
    char sleeper[] = "/bin/sleep";
    char seconds[] = "60";
    char* arguments[] = {sleeper, seconds, nullptr};
    pid_t other = 0;
    ASSERT_EQ(posix_spawn(&other, sleeper, nullptr, nullptr, arguments, environ), 0);
    const pid_t tarnby = fork();  // this program is a Tarnby ("Tarnby.exe")
    if (tarnby == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(tarnby, 0);
    auto leftover = [](pid_t pid, int n) { return "index.html.tarnby-" + std::to_string(pid) + "-" + std::to_string(n); };
    const std::vector<std::string> removed = {leftover(EndedProcess(), 0), leftover(other, 3), leftover(getpid(), 1)};
    const std::vector<std::string> kept = {leftover(tarnby, 2), "index.html.tarnby-notes", "index.html.tarnby--1",
                                           "other.html.tarnby-" + std::to_string(EndedProcess()) + "-0"};
    for (const std::string& name : removed) WriteFile(WorkFolder() / name, "cut page");
    for (const std::string& name : kept) WriteFile(WorkFolder() / name, "kept");
    app.Then(WaitUntilShown()).Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);
    kill(other, SIGKILL);
    kill(tarnby, SIGKILL);
    waitpid(other, nullptr, 0);
    waitpid(tarnby, nullptr, 0);

    for (const std::string& name : removed) EXPECT_FALSE(fs::exists(WorkFolder() / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(WorkFolder() / name)) << name;
}

}  // namespace
}  // namespace tarnby_test
