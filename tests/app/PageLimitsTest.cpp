// Tarnby with a work page that would never give the thread back: a script that never ends while
// the page loads, or an interval whose callback never ends. The browser library stops each at
// its time limit (set short here), so the application still shows its window with the page's
// drawing, answers its close button and ends its watcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "PageActions.h"
#include "TarnbyRun.h"
#include "orvengine/InspectNative.h"
#include "weq/Inspect.h"
#include "weq/weq.h"
#include "win/Automation.h"
#include "win/Process.h"

namespace tarnby_test {
namespace {

namespace automation = win::automation;

constexpr int kLimitMs = 300;
constexpr uint32_t kRed = 0xffff0000u;

// The work page: a red square drawn at its top left, then the script that never ends.
std::string PageThatHangs(const std::string& script) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Tarnby</title>"
           "<script>weqCanvas.fillRect(0, 0, 40, 40, 'red');</script>"
           "<script>" + script + "</script></head><body></body></html>";
}

// The main window is maximised and its last frame shows the page's red square.
bool ShowsThePagesDrawing() {
    const win::HWND hwnd = MainWindow();
    if (automation::GetShowState(hwnd) != automation::ShowState::Maximized) return false;
    const automation::Frame frame = automation::LastFrame(hwnd);
    const ORV::Rect browser = orvengine::NativeControlRect(hwnd, "ORVWEQWindow1");
    const int x = browser.left + 10, y = browser.top + 10;
    if (frame.presentCount == 0 || browser.IsEmpty() || x >= frame.width || y >= frame.height) return false;
    return frame.pixels[static_cast<size_t>(y) * frame.width + x] == kRed;
}

// Waits up to 5 s for the process to end.
bool GoneSoon(win::DWORD pid) {
    for (int i = 0; i < 500 && IsRunning(pid); ++i) win::Sleep(10);
    return !IsRunning(pid);
}

struct LimitedRun {
    int exitCode = -1;
    weq::inspect::WindowState page;  // while the window was shown
    std::vector<win::DWORD> watcher;  // its command processor and what descends from it
};

// Runs Tarnby until its window shows the page's drawing and the page has been stopped, then
// clicks its close button.
LimitedRun RunUntilStoppedThenClose(DrivenTarnbyApp& app) {
    LimitedRun run;
    app.Then(WaitFor([] { return ShowsThePagesDrawing() && weq::inspect::Window(editorWindowId).hung; }))
        .Then(Do([&] {
            run.page = weq::inspect::Window(editorWindowId);
            const auto launches = WatcherLaunches();
            ASSERT_EQ(launches.size(), 1u);
            run.watcher = DescendantsOf(launches[0].processId);
            run.watcher.push_back(launches[0].processId);
        }))
        .Then(ClickControl("ORVButton_8"));
    run.exitCode = app.RunApp(std::chrono::seconds(30));
    return run;
}

bool HasError(const weq::inspect::WindowState& page, const std::string& error) {
    return std::find(page.errors.begin(), page.errors.end(), error) != page.errors.end();
}

void ExpectClosedWithoutWatcher(const LimitedRun& run) {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(automation::Windows().empty()) << "the close button ended the dialog";
    EXPECT_GE(run.watcher.size(), 2u) << "the watcher's command processor and its Node.js program ran";
    for (win::DWORD pid : run.watcher) EXPECT_TRUE(GoneSoon(pid)) << "process " << pid << " of the watcher";
}

const std::string kStopped =
    "stopped: the script ran longer than the script time limit (" + std::to_string(kLimitMs) + " ms)";

TEST_F(TarnbyRun, AWorkPageWhoseScriptNeverEndsAtLoadIsStoppedAndTheWindowStillWorks) {
    ASSERT_TRUE(SetWEQScriptTimeLimit(kLimitMs));
    WriteFile(WorkFolder() / "index.html", PageThatHangs("while (true) {}"));
    const LimitedRun run = RunUntilStoppedThenClose(app);

    EXPECT_TRUE(HasError(run.page, "inline #2: " + kStopped)) << testing::PrintToString(run.page.errors);
    ExpectClosedWithoutWatcher(run);
}

TEST_F(TarnbyRun, AWorkPageWhoseIntervalNeverEndsIsStoppedAndTheWindowStillWorks) {
    ASSERT_TRUE(SetWEQScriptTimeLimit(kLimitMs));
    WriteFile(WorkFolder() / "index.html", PageThatHangs("setInterval(function () { while (true) {} }, 10);"));
    const LimitedRun run = RunUntilStoppedThenClose(app);

    EXPECT_TRUE(HasError(run.page, "timer: " + kStopped)) << testing::PrintToString(run.page.errors);
    ExpectClosedWithoutWatcher(run);
}

}  // namespace
}  // namespace tarnby_test
