// A watcher that cannot start is told at once, and the program goes on without it: the editor
// page works without its watcher.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "TarnbyRun.h"
#include "Watcher.h"
#include "weq/Inspect.h"
#include "win/Dialogs.h"

namespace tarnby_test {
namespace {

namespace automation = win::automation;
using automation::DialogKind;

// PATH is the given folder for the test's life, then what it was.
class PathOnly {
public:
    explicit PathOnly(const fs::path& folder) : m_before(getenv("PATH") ? getenv("PATH") : "") {
        setenv("PATH", folder.c_str(), 1);
    }
    ~PathOnly() { setenv("PATH", m_before.c_str(), 1); }

private:
    std::string m_before;
};

// A folder of the programs the watcher's script needs, but no node.
fs::path ToolsWithoutNode(const fs::path& folder) {
    fs::create_directories(folder);
    for (const char* tool : {"sh", "dirname"})
        if (!fs::exists(folder / tool)) fs::create_symlink(fs::path("/usr/bin") / tool, folder / tool);
    return folder;
}

TEST_F(TarnbyRun, WithoutNodeOnThePathItSaysSoAtOnceAndTheEditorGoesOnWithoutItsWatcher) {
    const PathOnly path(ToolsWithoutNode(EmptyFolder("tools without node")));
    testing::internal::CaptureStderr();
    const auto started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration untilShown{};
    std::string page;
    app.Then(WaitUntilShown())
        .Then(Do([&] {
            untilShown = std::chrono::steady_clock::now() - started;
            page = PageEval("ORV3D.status");
        }))
        .Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0);
    const std::string stderrText = testing::internal::GetCapturedStderr();

    const auto boxes = Shown(DialogKind::MessageBox);
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"未找到 Node.js，编辑器的监视程序无法启动。");
    EXPECT_EQ(boxes[0].caption, u"Tarnby");
    EXPECT_NE(stderrText.find("Tarnby: 未找到 Node.js，编辑器的监视程序无法启动。\n"), std::string::npos) << stderrText;
    // The wait ended when the watcher did, not at its bound of ten seconds.
    EXPECT_LT(untilShown, std::chrono::seconds(10));
    EXPECT_EQ(page, "就绪") << "the editor page is loaded and works";
}

// A watcher that ends at once is told with the exit code that its command processor ended with.
TEST_F(TarnbyRun, AWatcherThatEndsAtOnceIsToldWithItsExitCode) {
    const fs::path watcher = WorkFolder() / "npm" / "orv-watcher";
    WriteFile(watcher, "#!/bin/sh\nexit 2\n");
    fs::permissions(watcher, fs::perms::owner_all);
    app.Then(WaitUntilShown()).Then(ClickControl("ORVButton_8"));
    EXPECT_EQ(app.RunApp(), 0) << "the program goes on without its watcher";

    const auto boxes = Shown(DialogKind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"编辑器的监视程序已退出（退出代码 2）。");
}

TEST(TarnbyWatcherStart, AWatcherThatWasNeverStartedIsNotWaitedFor) {
    win::SHELLEXECUTEINFOW record{};
    win::DWORD exitCode = 1;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(WaitForWatcher(record, exitCode), WatcherStart::NotLaunched);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

}  // namespace
}  // namespace tarnby_test
