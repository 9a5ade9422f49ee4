// Tarnby with a work page that holds what it can: its process inside one built-in of the script
// engine, the application's dialogs, its message queue, memory for styles. The user clicks the
// close button while the page does it: Tarnby answers within the page's time limit and a second,
// keeps its own memory bounded and ends its watcher; the page's window shows the notice.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "PageActions.h"
#include "TarnbyRun.h"
#include "orvengine/InspectNative.h"
#include "weq/Inspect.h"
#include "weq/weq.h"
#include "win/Automation.h"

namespace tarnby_test {
namespace {

namespace automation = win::automation;
using Clock = std::chrono::steady_clock;

constexpr int kLimitMs = 300;
// What the user may wait from the click: the limit, and a second for the page and the close (two
// in the sanitizer tree, where ending the page and closing run several times slower).
constexpr auto kAnswerBound = std::chrono::milliseconds(kLimitMs + (ORV_SANITIZER_TREE ? 2000 : 1000));
// What the application may take besides what it held before the page began.
constexpr uint64_t kHostMemoryBound = uint64_t(64) << 20;

uint64_t HostBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoull(line.substr(6)) * 1024;
    return 0;
}

struct HeldRun {
    int exitCode = -1;
    Clock::duration fromClick{};
    uint64_t hostBefore = 0, hostAfter = 0;
};

// Starts the work in the sample's editor page (from a timer, as a page's own work runs) once the
// window shows the page and its requests are registered; a moment later, while the page holds
// the user-interface thread as far as it can, the user clicks the close button (from another
// thread, as the display delivers input while the program is busy). Measures from the click to
// the end of the run.
HeldRun StartThenClose(DrivenTarnbyApp& app, const std::string& work) {
    HeldRun run;
    std::thread user;
    std::atomic<Clock::rep> clicked{Clock::now().time_since_epoch().count()};
    app.Then(WaitUntilShown())
        .Then(WaitForPageCallbacks())
        .Then(Do([&] {
            run.hostBefore = HostBytes();
            const win::HWND main = MainWindow();
            const ORV::Rect close = orvengine::NativeControlRect(main, "ORVButton_8");
            const std::string script = "setTimeout(function () { " + work + " }, 0);";
            ExecuteJavaScript(editorWindowId, script.c_str(), false, nullptr);
            user = std::thread([&clicked, main, close] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                clicked = Clock::now().time_since_epoch().count();
                automation::InjectClick(main, close.GetCenterX(), close.GetCenterY());
            });
        }))
        .Then(WaitFor([] { return false; }));  // until the click ends the run
    run.exitCode = app.RunApp(std::chrono::seconds(60));
    run.fromClick = Clock::now() - Clock::time_point(Clock::duration(clicked.load()));
    if (user.joinable()) user.join();
    run.hostAfter = HostBytes();
    return run;
}

std::string Milliseconds(Clock::duration duration) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()) + " ms";
}

struct HeldWork {
    const char* name;
    const char* work;
};

class TarnbyHeldPage : public TarnbyRun, public testing::WithParamInterface<HeldWork> {};

TEST_P(TarnbyHeldPage, TheCloseButtonAnswersWithinTheLimit) {
    ASSERT_TRUE(SetWEQScriptTimeLimit(kLimitMs));
    automation::ClearShownDialogs();
    const HeldRun run = StartThenClose(app, GetParam().work);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_LE(run.fromClick, kAnswerBound) << Milliseconds(run.fromClick);
    EXPECT_LT(run.hostAfter, run.hostBefore + kHostMemoryBound) << run.hostBefore << " -> " << run.hostAfter;
    EXPECT_TRUE(automation::ShownDialogs().empty()) << "a dialog only for the user's click";
    EXPECT_TRUE(automation::Windows().empty());
}

const HeldWork kHeldWork[] = {
    {"JoinInALoop", "var s; while (1) { s = new Array(100000).join('x'); }"},
    {"JoinsKept", "var kept = []; while (1) { kept.push(new Array(100000).join('x')); }"},
    {"SortOf3000000Numbers",
     "var a = []; for (var i = 0; i < 3000000; i++) a.push((i * 7919) % 3000000); a.sort();"},
    {"JsonOfATreeShared2To60Wide", "var t = {}; for (var i = 0; i < 60; i++) t = {l: t, r: t}; JSON.stringify(t);"},
    {"Backtracking", "(new Array(40).join('a') + '!').replace(/(a+)+#/g, '');"},
    {"JoinOfTheLongestArray", "var a = []; a.length = 4294967295; a.join('');"},
    {"TheColourDialogAskedForWithoutEnd", "for (;;) weqCallback(1);"},
    {"PostsWithoutEnd", "setInterval(function () { while (weqPostMessage(0x7000, 1, 2)) {} }, 0);"},
    {"A50MBStyleOn20Elements",
     "var big = 'x'.repeat(50 << 20); for (var i = 0; i < 20; i++) $('#e' + i).css('background', big);"},
};

INSTANTIATE_TEST_SUITE_P(PageWork, TarnbyHeldPage, testing::ValuesIn(kHeldWork),
                         [](const testing::TestParamInfo<HeldWork>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnby_test
