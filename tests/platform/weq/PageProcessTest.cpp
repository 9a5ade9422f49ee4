// Pages in their own processes: what a page does there cannot hold its host. A script that holds
// its process inside one built-in (where no time check reaches), a timer doing that, a process
// ended from outside or crashing, one past its memory bound: each time the host answers within
// the time limit and a second, tells the window (its error line, the notice over its picture),
// and the next load of the window starts a fresh process. Also what the host keeps for a page
// (styles, posted messages) and dialogs that only the user's gesture opens.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "WeqTestSupport.h"
#include "win/Automation.h"
#include "win/Dialogs.h"
#include "win/Window.h"

namespace {
namespace page_process_test {

using Clock = std::chrono::steady_clock;
namespace automation = win::automation;

constexpr int kLimitMs = 300;
// What a user may wait for an answer of a page that holds its process: the limit and a second (two
// in the sanitizer tree, where ending the page and answering run several times slower).
constexpr auto kAnswerBound = std::chrono::milliseconds(kLimitMs + (ORV_SANITIZER_TREE ? 2000 : 1000));
const std::string kEndedAtTheLimit =
    "the page process was ended: it did not answer within the script time limit (" + std::to_string(kLimitMs) + " ms)";
const std::string kEndedUnexpectedly = "the page process ended unexpectedly";
constexpr uint32_t kWhite = 0xFFFFFFFFu;

template <class Work>
Clock::duration Timed(Work work) {
    const Clock::time_point start = Clock::now();
    work();
    return Clock::now() - start;
}

std::string Milliseconds(Clock::duration duration) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count()) + " ms";
}

// Whether the process runs: not gone, and not a zombie that only waits to be reaped.
bool Running(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const size_t end = line.rfind(')');
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] != 'Z';
}

// How long an ended page process may take to be gone: a page no longer wanted has 3 s to end by
// itself, and taking down a sanitizer process on a loaded machine takes seconds more.
constexpr std::chrono::seconds kGoneBound{10};

bool GoneWithin(int pid, std::chrono::milliseconds bound) {
    const Clock::time_point end = Clock::now() + bound;
    while (Running(pid) && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return !Running(pid);
}

// A /proc/<pid>/status field in bytes (VmRSS, VmHWM).
uint64_t StatusBytes(int pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1)) * 1024;
    return 0;
}

int g_native = 0;  // its address stands for a native window

class WeqPageProcessTest : public weqtest::WeqTest {
protected:
    void SetUp() override {
        WeqTest::SetUp();
        automation::ClearAnswers();
        automation::ClearShownDialogs();
        automation::ClearRefusedDialogs();
        ASSERT_TRUE(SetWEQScriptTimeLimit(kLimitMs));
        m_id = NewWEQWindowID();
    }
    void TearDown() override {
        automation::ClearAnswers();
        WeqTest::TearDown();
    }

    // Gives the window its widget (40 x 30) in a native window, so that it has a bitmap.
    void Show(void* native = &g_native) {
        GetWindowProc(native, nullptr);
        const CWEQRect rect(WEQ_Rect_Create(0, 0, kWidth, kHeight));
        ASSERT_TRUE(CreateWEQWidget(m_id, rect.Get(), native, true, false, 0, true));
    }
    int PageProcess() const { return weq::inspect::Window(m_id).pageProcess; }
    std::vector<std::string> Errors() const { return weq::inspect::Window(m_id).errors; }

    // The next load of the window starts a fresh page process, which runs as any page does.
    void ExpectTheNextLoadStartsAFreshPage(int before) {
        ASSERT_TRUE(LoadURL(m_id, WriteFile("fresh.html", "<script>var fresh = 6 * 7;</script>").c_str()));
        const weq::inspect::WindowState state = weq::inspect::Window(m_id);
        EXPECT_EQ(state.pageEnd, "");
        EXPECT_FALSE(state.hung);
        EXPECT_NE(state.pageProcess, before);
        EXPECT_EQ(Eval(m_id, "fresh"), "42");
    }

    static constexpr int kWidth = 40, kHeight = 30;
    int m_id = -1;
};

TEST_F(WeqPageProcessTest, EveryPageRunsInAProcessOfItsOwnThatEndsWithItsWindow) {
    const int first = PageProcess();
    ASSERT_GT(first, 0);
    EXPECT_NE(first, getpid());
    const int other = NewWEQWindowID();
    const int second = weq::inspect::Window(other).pageProcess;
    EXPECT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(weq::inspect::Library().pages, 2u)
        << "ended: \"" << weq::inspect::Window(m_id).pageEnd << "\" " << testing::PrintToString(Errors()) << ", \""
        << weq::inspect::Window(other).pageEnd << "\" " << testing::PrintToString(weq::inspect::Window(other).errors);
    // Each load is a fresh process; the one before ends.
    ASSERT_TRUE(LoadURL(m_id, ""));
    EXPECT_NE(PageProcess(), first);
    EXPECT_TRUE(GoneWithin(first, kGoneBound));
    ShutdownWEQ();
    EXPECT_TRUE(GoneWithin(second, kGoneBound));
    EXPECT_EQ(weq::inspect::Library().pages, 0u);
}

// A window starts its page (its process and script heap) at its first need. What the window is
// told before (widget, title, background, elements) waits for that page, and a load that comes
// first starts only the loaded page, which is built from the window's records; a mouse message
// over a page not started yet has no handler to reach.
TEST_F(WeqPageProcessTest, AWindowStartsItsPageAtItsFirstNeedAndALoadFirstStartsOnlyTheLoadedOne) {
    Show();
    ASSERT_TRUE(SetWEQWindowTitle(m_id, "Sales"));
    ASSERT_TRUE(SetWEQWindowBgColor(m_id, 0, 0, 255, 1.0f));
    ASSERT_TRUE(SetWEQWindowDrawColor(m_id, true));
    ASSERT_TRUE(SetWEQWindowBgImage(m_id, ""));
    ASSERT_EQ(AddWEQCtrl(m_id, "WEQBar", "", 0), 1);
    ASSERT_TRUE(ReloadWEQCtrls(m_id));
    const WEQWindowProc procedure = GetWindowProc(&g_native, nullptr);
    EXPECT_EQ(procedure(&g_native, 0x0201, 0, 0x0005'0005), 0);  // WM_LBUTTONDOWN
    EXPECT_EQ(weq::inspect::Library().pagesStarted, 0u);
    EXPECT_EQ(weq::inspect::Library().pages, 0u);

    ASSERT_TRUE(LoadURL(m_id, WriteFile("index.html", "<script>var seen = document.title + ' ' + innerWidth;</script>").c_str()));
    EXPECT_EQ(weq::inspect::Library().pagesStarted, 1u);
    EXPECT_EQ(Eval(m_id, "seen"), "Sales " + std::to_string(kWidth));
    EXPECT_EQ(weq::inspect::Elements(m_id).at(0).object, "recorder");
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(weq::inspect::Pixel(m_id, 1, 1), 0xFF0000FFu);
    EXPECT_EQ(weq::inspect::Library().pagesStarted, 1u);
}

// A page that a call starts is told first what the window was told before, in its order: the
// settings as they were last set, the elements added and removed, the styles of their places.
TEST_F(WeqPageProcessTest, APageStartedByACallIsToldFirstWhatTheWindowWasToldBefore) {
    Show();
    ASSERT_TRUE(SetWEQWindowTitle(m_id, "First"));
    ASSERT_EQ(AddWEQCtrl(m_id, "WEQBar", "", 0), 1);
    ASSERT_EQ(AddWEQCtrl(m_id, "WEQBar", "", 0), 2);
    const CWEQRect place(WEQ_Rect_Create(5, 6, 25, 16));
    ASSERT_TRUE(SetWEQCtrlRect(m_id, "WEQBar1", place));
    ASSERT_TRUE(ResizeWEQCtrlByName(GetWEQWindowFromId(m_id), "WEQBar1"));
    ASSERT_TRUE(RemoveWEQCtrl(m_id, "WEQBar2"));
    ASSERT_TRUE(SetWEQWindowTitle(m_id, "Second"));
    EXPECT_EQ(weq::inspect::Library().pagesStarted, 0u);

    EXPECT_EQ(Eval(m_id, "[document.title, innerWidth, typeof WEQBar1, typeof WEQBar2].join(' ')"),
              "Second " + std::to_string(kWidth) + " object undefined");
    EXPECT_EQ(weq::inspect::Style(m_id, "WEQBar1"),
              (std::vector<std::pair<std::string, std::string>>{
                  {"left", "5px"}, {"top", "6px"}, {"width", "20px"}, {"height", "10px"}}));
    EXPECT_EQ(weq::inspect::Library().pagesStarted, 1u);
}

// The process that starts the page processes: this process's one child of that program.
int TemplateProcess() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        const size_t open = line.find('('), close = line.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 2));
        char state = 0;
        int parent = 0;
        rest >> state >> parent;
        if (parent == getpid() && line.substr(open + 1, close - open - 1) == "weq_subprocess")
            return std::stoi(line.substr(0, open));
    }
    return 0;
}

// The time a page process takes to start (its template held up here, as on a loaded machine) is
// not the page's: its first call is answered once it runs, and the page is not ended.
TEST_F(WeqPageProcessTest, TheTimeAPageProcessTakesToStartIsNotCountedAgainstItsLimit) {
    ASSERT_EQ(Eval(m_id, "1"), "1");  // the template runs
    const int spawner = TemplateProcess();
    ASSERT_GT(spawner, 0);
    const int other = NewWEQWindowID();
    ASSERT_EQ(kill(spawner, SIGSTOP), 0);
    std::thread resume([spawner] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3 * kLimitMs + 1000));
        kill(spawner, SIGCONT);
    });
    WEQValue value = 0;
    const bool answered = ExecuteJavaScript(other, "6 * 7", true, &value);
    resume.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(WEQ_Value_GetInt(value), 42);
    WEQ_Value_DeleteValue(value);
    EXPECT_EQ(weq::inspect::Window(other).pageEnd, "");
}

// Requests of the same size, call after call: each is answered (none is left waiting in the page's
// hands while it sleeps, which would end the page at the limit).
TEST_F(WeqPageProcessTest, WaitingCallsInARowAreEachAnswered) {
    ASSERT_TRUE(SetWEQScriptTimeLimit(60000));  // no call may meet the limit on a loaded machine
    CWEQValue value(WEQ_Value_CreateNull());
    WEQValue slot = value.Get();
    int answered = 0;
    for (int call = 0; call < 3000; ++call) answered += ExecuteJavaScript(m_id, "'abc'", true, &slot);
    EXPECT_EQ(answered, 3000);
    EXPECT_EQ(weq::inspect::Window(m_id).pageEnd, "");
}

// Each holds its process inside one call of the script engine's own code, which the page's time
// check never reaches: the host ends the process. Then the page is stopped, the call answers as
// a failed script does (false, null), and the host goes on.
TEST_F(WeqPageProcessTest, AScriptHeldInsideABuiltInIsEndedWithItsProcessWithinTheLimit) {
    struct Case {
        const char* name;
        const char* script;
    };
    const Case cases[] = {
        {"a join in a loop", "var s; while (1) { s = new Array(100000).join('x'); }"},
        {"joins kept", "var kept = []; while (1) { kept.push(new Array(100000).join('x')); }"},
        {"a sort of 3,000,000 numbers",
         "var a = []; for (var i = 0; i < 3000000; i++) a.push((i * 7919) % 3000000); a.sort();"},
        {"the JSON of a tree shared 2^60 wide",
         "var t = {}; for (var i = 0; i < 60; i++) t = {l: t, r: t}; JSON.stringify(t);"},
        {"backtracking", "(new Array(40).join('a') + '!').replace(/(a+)+#/g, '');"},
        {"a join of the longest array", "var a = []; a.length = 4294967295; a.join('');"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_id = NewWEQWindowID();
        const int process = PageProcess();
        WEQValue value = WEQ_Value_CreateString("untouched");
        bool ok = true;
        const Clock::duration took = Timed([&] { ok = ExecuteJavaScript(m_id, c.script, true, &value); });
        EXPECT_FALSE(ok);
        EXPECT_EQ(WEQ_Value_GetType(value), WEQ_VALUE_NULL);
        WEQ_Value_DeleteValue(value);
        EXPECT_LE(took, kAnswerBound) << Milliseconds(took);
        // The page stopped the script itself where its check reached it, or its process was ended.
        const weq::inspect::WindowState state = weq::inspect::Window(m_id);
        if (state.pageEnd.empty()) {
            EXPECT_TRUE(state.hung);
        } else {
            EXPECT_EQ(state.pageEnd, "time limit");
            EXPECT_EQ(state.errors.back(), kEndedAtTheLimit);
            EXPECT_TRUE(GoneWithin(process, kGoneBound));
        }
        ExpectTheNextLoadStartsAFreshPage(process);
    }
}

TEST_F(WeqPageProcessTest, ABuiltInThatCannotBeStoppedEndsItsProcessAndTheWindowShowsTheNoticeDimmed) {
    Show();
    ExecuteJavaScript(m_id, "weqCanvas.clear('#ffffff');", false, nullptr);
    WEQDoMessageLoopWork(0);
    ASSERT_EQ(weq::inspect::Pixel(m_id, 1, 1), kWhite);
    const int process = PageProcess();
    const Clock::duration took = Timed([&] {
        EXPECT_FALSE(ExecuteJavaScript(m_id, "var a = []; a.length = 4294967295; a.join('');", true, nullptr));
    });
    EXPECT_LE(took, kAnswerBound) << Milliseconds(took);
    EXPECT_EQ(weq::inspect::Window(m_id).pageEnd, "time limit");
    // Every later call answers at once, as for a page that is gone.
    const Clock::duration later = Timed([&] { EXPECT_FALSE(ExecuteJavaScript(m_id, "1", true, nullptr)); });
    EXPECT_LT(later, std::chrono::milliseconds(kLimitMs)) << Milliseconds(later);
    EXPECT_EQ(Errors(), std::vector<std::string>{kEndedAtTheLimit});

    WEQDoMessageLoopWork(0);
    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    EXPECT_TRUE(state.notice);
    EXPECT_TRUE(state.hasBitmap);
    // The last picture is dimmed, and the notice's dark box is in the middle.
    const uint32_t corner = weq::inspect::Pixel(m_id, 1, 1);
    EXPECT_NE(corner, kWhite);
    EXPECT_EQ(corner >> 24, 0xFFu);
    EXPECT_LT(weq::inspect::Pixel(m_id, kWidth / 2, 2) & 0xFF, corner & 0xFF);
    ExpectTheNextLoadStartsAFreshPage(process);
    WEQDoMessageLoopWork(0);
    EXPECT_FALSE(weq::inspect::Window(m_id).notice);
}

// A timer is the page's work in the message-loop work: one that holds its process inside a
// built-in is ended there, within the limit.
TEST_F(WeqPageProcessTest, ATimerHeldInsideABuiltInEndsItsProcessWithinTheLimit) {
    Show();
    const int process = PageProcess();
    ExecuteJavaScript(m_id, "setTimeout(function () { var a = []; a.length = 4294967295; a.join(''); }, 0);", false,
                      nullptr);
    const Clock::duration took = Timed([] { WEQDoMessageLoopWork(0); });
    EXPECT_LE(took, kAnswerBound) << Milliseconds(took);
    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    EXPECT_EQ(state.pageEnd, "time limit");
    EXPECT_TRUE(state.notice);
    ExpectTheNextLoadStartsAFreshPage(process);
}

// A script that the page's own check stops leaves its process running: the page is drawn as far
// as it got, not dimmed, with the notice over it.
TEST_F(WeqPageProcessTest, ALoadScriptStoppedAtTheLimitLeavesThePageDrawnAsFarAsItGotWithTheNotice) {
    Show();
    const std::string page = WriteFile("index.html",
                                       "<script>weqCanvas.fillRect(0, 0, 10, 10, '#ff0000');</script>"
                                       "<script>while (true) {}</script>");
    ASSERT_TRUE(LoadURL(m_id, page.c_str()));
    WEQDoMessageLoopWork(0);
    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    EXPECT_TRUE(state.hung);
    EXPECT_EQ(state.pageEnd, "");
    EXPECT_TRUE(state.notice);
    EXPECT_EQ(weq::inspect::Pixel(m_id, 2, 2), 0xFFFF0000u);
    EXPECT_NE(weq::inspect::Pixel(m_id, kWidth / 2, kHeight / 2), weq::inspect::Pixel(m_id, kWidth - 2, 2));
}

TEST_F(WeqPageProcessTest, AProcessEndedFromOutsideOrCrashingIsToldAndTheNextLoadStartsAFreshOne) {
    std::vector<int> signals = {SIGKILL, SIGABRT};
#if !ORV_SANITIZER_TREE
    signals.push_back(SIGSEGV);  // the sanitizers would report it as their own finding
#endif
    Show();
    for (int signal : signals) {
        SCOPED_TRACE(signal);
        const int process = PageProcess();
        ASSERT_GT(process, 0);
        ASSERT_EQ(kill(process, signal), 0);
        ASSERT_TRUE(GoneWithin(process, kGoneBound));
        const Clock::duration took = Timed([&] { EXPECT_FALSE(ExecuteJavaScript(m_id, "1", true, nullptr)); });
        EXPECT_LE(took, kAnswerBound) << Milliseconds(took);
        const weq::inspect::WindowState state = weq::inspect::Window(m_id);
        EXPECT_EQ(state.pageEnd, "crashed");
        EXPECT_EQ(state.errors.back(), kEndedUnexpectedly);
        WEQDoMessageLoopWork(0);
        EXPECT_TRUE(weq::inspect::Window(m_id).notice);
        ExpectTheNextLoadStartsAFreshPage(process);
    }
}

#if !ORV_SANITIZER_TREE
// The system bounds the page process's memory besides the script heap (not in the sanitizer
// tree, whose shadow memory no bound leaves room for).
TEST_F(WeqPageProcessTest, APageProcessPastItsMemoryBoundEndsOutOfMemoryAndTheHostGoesOn) {
    constexpr uint64_t kBound = uint64_t(48) << 20;
    weq::inspect::SetPageMemoryLimit(kBound);
    ASSERT_TRUE(SetWEQScriptHeapLimit(uint64_t(1) << 30));
    ASSERT_TRUE(LoadURL(m_id, ""));  // a page started with the bound
    const int process = PageProcess();
    // The string fits (20 MiB, made in a buffer of its size); the page's copies of it for a style
    // record do not.
    ExecuteJavaScript(m_id, "var s = 'x'.repeat(20 << 20); $('#a').css('color', s);", true, nullptr);
    const weq::inspect::WindowState state = weq::inspect::Window(m_id);
    EXPECT_EQ(state.pageEnd, "out of memory");
    EXPECT_EQ(state.errors.back(), "the page process ran out of memory");
    ExpectTheNextLoadStartsAFreshPage(process);
}
#endif

// What the host keeps for a page is bounded: a page's styles stay in its process (the host holds
// nothing of them), and their budget refuses the second 50 MB value and every one after it.
TEST_F(WeqPageProcessTest, StylesStayInThePageProcessWithinTheirBudget) {
    ASSERT_TRUE(SetWEQScriptTimeLimit(60000));  // each value is copied: long in a slow build
    const uint64_t hostBefore = StatusBytes(getpid(), "VmRSS");
    EXPECT_TRUE(ExecuteJavaScript(m_id,
                                  "var big = 'x'; while (big.length < (50 << 20)) big += big;"
                                  "big = big.slice(0, 50 << 20);"
                                  "for (var i = 0; i < 5; i++) $('#e' + i).css('background', big);",
                                  true, nullptr));
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 4u) << testing::PrintToString(errors);
    EXPECT_EQ(errors[0].rfind("css: the page's style records are full (64 MiB); background of e1", 0), 0u) << errors[0];
    EXPECT_LT(StatusBytes(getpid(), "VmRSS"), hostBefore + (uint64_t(32) << 20));
    EXPECT_EQ(Eval(m_id, "$('#e0').css('background').length"), std::to_string(50 << 20));
    EXPECT_EQ(Eval(m_id, "$('#e1').css('background')"), "undefined");
}

// Posted messages: a page has at most 16 waiting in the application's queue; past them its
// weqPostMessage answers false until the application has taken them, so that a page posting
// without end neither fills the queue (the whole application's, 10,000 messages) nor holds the
// user's input back behind it for long. A message that the full queue refused waits for room.
class WeqPostedMessagesTest : public WeqPageProcessTest {
protected:
    void SetUp() override {
        WeqPageProcessTest::SetUp();
        m_host = win::CreateWindowExW(0, u"", u"host", 0, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_host);
        Show(m_host);
    }
    void TearDown() override {
        win::DestroyWindow(m_host);
        WeqPageProcessTest::TearDown();
    }
    // Takes every message queued for the host window: how many had the message's id.
    size_t TakeAll(win::UINT message) {
        size_t taken = 0;
        win::MSG msg{};
        while (win::PeekMessageW(&msg, m_host, 0, 0, win::PM_REMOVE)) taken += msg.message == message;
        return taken;
    }
    static void Passes(int count) {
        for (int pass = 0; pass < count; ++pass) {
            WEQDoMessageLoopWork(0);
            usleep(2000);  // an interval's next turn
        }
    }
    win::HWND m_host = nullptr;
};

TEST_F(WeqPostedMessagesTest, APagePostingWithoutEndHasAtMost16WaitingUntilTheApplicationTakesThem) {
    ExecuteJavaScript(m_id,
                      "var posted = 0, refused = 0;"
                      "setInterval(function () {"
                      "  for (var i = 0; i < 1000; i++) { if (weqPostMessage(0x401, i, 0)) posted++; else refused++; }"
                      "}, 0);",
                      false, nullptr);
    Passes(3);
    EXPECT_EQ(Eval(m_id, "posted"), "16");
    EXPECT_EQ(Eval(m_id, "refused"), "2984");
    EXPECT_EQ(TakeAll(0x401), 16u);
    // Taken: the page posts its next 16.
    Passes(2);
    EXPECT_EQ(Eval(m_id, "posted"), "32");
    EXPECT_EQ(TakeAll(0x401), 16u);
    EXPECT_EQ(Errors().back(), "weqPostMessage: the application has not taken the page's earlier messages; 1025 is "
                               "not posted");
}

TEST_F(WeqPostedMessagesTest, AMessageTheFullQueueRefusedIsPostedOnceThereIsRoom) {
    size_t own = 0;
    while (win::PostMessageW(m_host, 0x402, 0, 0)) ++own;  // the application fills its queue itself
    EXPECT_EQ(own, 10000u);
    EXPECT_EQ(Eval(m_id, "weqPostMessage(0x401, 7, 0)"), "true");
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(Eval(m_id, "weqPostMessage(0x401, 8, 0)"), "false");  // the first one waits
    EXPECT_EQ(TakeAll(0x401), 0u);
    WEQDoMessageLoopWork(0);
    win::MSG msg{};
    ASSERT_TRUE(win::PeekMessageW(&msg, m_host, 0x401, 0x401, win::PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

// The application's callback that opens a dialog for the page: a page has one opened only within
// 5 s of the user's press in it, once for that press; other asks are refused without a dialog
// (the page sees false, and a console line says why), so a page cannot bring back a dialog that
// the user cancelled.
win::COLORREF g_chosen = 0;
CWEQValue AsksForAColour(const CWEQArray&) {
    win::CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    const bool chosen = win::ChooseColorW(&choose) != 0;
    if (chosen) g_chosen = choose.rgbResult;
    return CWEQValue(WEQ_Value_CreateBool(chosen));
}

TEST_F(WeqPageProcessTest, ADialogOpensForThePageOnlyOnceAfterTheUsersPressInIt) {
    Show();
    ASSERT_TRUE(AddWEQCtrlCallBackFunc(m_id, 1, AsksForAColour));
    for (int i = 0; i < 3; ++i) automation::AnswerNextColorDialog(0x123456);
    const char* asks = "var answers = []; for (var i = 0; i < 3; i++) answers.push(weqCallback(1)); answers.join()";

    // Without a gesture: every ask refused, no dialog, the answers stay queued.
    EXPECT_EQ(Eval(m_id, asks), "false,false,false");
    EXPECT_TRUE(automation::ShownDialogs().empty());
    EXPECT_EQ(automation::RefusedDialogs().size(), 3u);
    EXPECT_EQ(automation::PendingAnswers(automation::DialogKind::ColorDialog), 3u);
    const std::vector<std::string> console = weq::inspect::Window(m_id).console;
    ASSERT_FALSE(console.empty());
    EXPECT_EQ(console.back().rfind("warn: weqCallback 1: refused: ", 0), 0u) << console.back();

    // A press in the page: the first ask has its dialog, the others are refused.
    const WEQWindowProc proc = GetWindowProc(&g_native, nullptr);
    proc(&g_native, 0x0201, 0, (5 << 16) | 5);
    EXPECT_EQ(Eval(m_id, asks), "true,false,false");
    EXPECT_EQ(automation::ShownDialogs().size(), 1u);
    EXPECT_EQ(g_chosen, 0x123456u);
    // A key in the page it was pressed in is a gesture too.
    proc(&g_native, 0x0100, 'A', 0);
    EXPECT_EQ(Eval(m_id, asks), "true,false,false");
    EXPECT_EQ(automation::ShownDialogs().size(), 2u);

    // A page that asks without end is stopped at its limit with no dialog shown.
    automation::ClearShownDialogs();
    EXPECT_FALSE(ExecuteJavaScript(m_id, "for (;;) weqCallback(1);", true, nullptr));
    EXPECT_TRUE(automation::ShownDialogs().empty());
    EXPECT_TRUE(weq::inspect::Window(m_id).hung);
}

// However the host ends, its page processes end with it: none is left behind.
TEST_F(WeqPageProcessTest, PageProcessesEndWithTheirHostHoweverItEnds) {
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t host = fork();
    ASSERT_GE(host, 0);
    if (host == 0) {
        // A host of its own: a template of its own too (the parent's is the parent's).
        close(report[0]);
        SetSubprocessPath("./weq_subprocess");
        const int id = NewWEQWindowID();
        const int page = weq::inspect::Window(id).pageProcess;
        (void)!write(report[1], &page, sizeof page);
        raise(SIGKILL);
    }
    close(report[1]);
    int page = 0;
    ASSERT_EQ(read(report[0], &page, sizeof page), static_cast<ssize_t>(sizeof page));
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(host, &status, 0), host);
    EXPECT_TRUE(WIFSIGNALED(status));
    ASSERT_GT(page, 0);
    EXPECT_TRUE(GoneWithin(page, kGoneBound));
}

}  // namespace page_process_test
}  // namespace
