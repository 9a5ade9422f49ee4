// What a page cannot do to its host: a script that never ends is stopped at the time limit
// wherever the library runs it (load scripts, ready functions, timers, control pages, element
// constructors, property scripts, event handlers, ExecuteJavaScript, the application calling
// the page again from its callback), try/catch cannot keep it running, and time spent in the
// application's callbacks is not the script's; a page that allocates without end gets an
// out-of-memory error and goes on; files that are no regular files or too large are refused at
// once.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "WeqTestSupport.h"

namespace {
namespace limits_test {

constexpr int kLimitMs = 200;  // short, so that the stopped scripts cost little
const std::string kStopped =
    "stopped: the script ran longer than the script time limit (" + std::to_string(kLimitMs) + " ms)";
constexpr const char* kNotRun = "not run: an earlier script of the page was stopped";
int g_nativeWindow = 0;  // its address stands for a native window
WEQNativeWindow const kNative = &g_nativeWindow;

int g_window = -1;
int g_sleepMs = 0;
bool g_reentryOk = true;
WEQValueType g_reentryType = WEQ_VALUE_INT;

// The application at a modal dialog: the page waits, its clock does not run.
CWEQValue SleepsInTheHost(const CWEQArray&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(g_sleepMs));
    return CWEQValue(WEQ_Value_CreateInt(0));
}

// The application calls the page again from its callback, with a script that never ends.
CWEQValue CallsThePageForever(const CWEQArray&) {
    WEQValue value = WEQ_Value_CreateInt(1);
    g_reentryOk = ExecuteJavaScript(g_window, "while (true) {}", true, &value);
    g_reentryType = WEQ_Value_GetType(value);
    WEQ_Value_DeleteValue(value);
    return CWEQValue(WEQ_Value_CreateInt(7));
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class WeqLimitsTest : public weqtest::WeqTest {
protected:
    void SetUp() override {
        WeqTest::SetUp();
        ASSERT_TRUE(SetWEQScriptTimeLimit(kLimitMs));
        g_window = m_id = NewWEQWindowID();
    }

    std::vector<std::string> Errors() const { return weq::inspect::Window(m_id).errors; }

    // The page still runs what the host gives it.
    void ExpectTheHostStillRunsScripts() {
        WEQValue value = 0;
        EXPECT_TRUE(ExecuteJavaScript(m_id, "6 * 7", true, &value));
        EXPECT_EQ(WEQ_Value_GetInt(value), 42);
        WEQ_Value_DeleteValue(value);
    }

    int m_id = -1;
};

TEST_F(WeqLimitsTest, TheLimitsHaveTheirDefaultsAndRefuseWhatIsNoLimit) {
    weq::inspect::Reset();
    EXPECT_EQ(weq::inspect::Library().scriptTimeLimitMs, 5000);
    EXPECT_EQ(weq::inspect::Library().scriptHeapLimit, uint64_t(256) << 20);
    EXPECT_FALSE(SetWEQScriptTimeLimit(0));
    EXPECT_FALSE(SetWEQScriptTimeLimit(-1));
    EXPECT_FALSE(SetWEQScriptHeapLimit((uint64_t(1) << 20) - 1));
    EXPECT_EQ(weq::inspect::Library().scriptTimeLimitMs, 5000);
    EXPECT_EQ(weq::inspect::Library().scriptHeapLimit, uint64_t(256) << 20);
    EXPECT_TRUE(SetWEQScriptTimeLimit(1));
    EXPECT_TRUE(SetWEQScriptHeapLimit(uint64_t(1) << 20));
    EXPECT_EQ(weq::inspect::Library().scriptTimeLimitMs, 1);
    EXPECT_EQ(weq::inspect::Library().scriptHeapLimit, uint64_t(1) << 20);
    weq::inspect::Reset();
    EXPECT_EQ(weq::inspect::Library().scriptTimeLimitMs, 5000);
}

// The stopped script fails as any failing script; the page is hung from then on: the rest of it
// does not run, nor its ready functions, but the host's scripts do.
TEST_F(WeqLimitsTest, AScriptThatNeverEndsAtLoadIsStoppedAndNothingOfThePageRunsAfterIt) {
    WriteFile("forever.js", "var during = 1; while (true) {}");
    WriteFile("after.js", "var afterSrc = 1;");
    for (const std::string& hanging : {std::string("<script>var during = 1; while (true) {}</script>"),
                                       std::string("<script src='forever.js'></script>")}) {
        SCOPED_TRACE(hanging);
        const std::string page =
            WriteFile("index.html", "<script>var before = 1; $(function () { window.readyRan = true; });</script>" +
                                        hanging + "<script src='after.js'></script><script>var after = 1;</script>");
        EXPECT_TRUE(LoadURL(m_id, page.c_str()));
        const weq::inspect::WindowState state = weq::inspect::Window(m_id);
        ASSERT_EQ(state.scripts.size(), 4u);
        EXPECT_TRUE(state.scripts[1].ran);
        EXPECT_EQ(state.scripts[1].error, kStopped);
        EXPECT_TRUE(Contains(state.errors, state.scripts[1].source + ": " + kStopped));
        for (int i : {2, 3}) {
            EXPECT_FALSE(state.scripts[i].ran) << i;
            EXPECT_EQ(state.scripts[i].error, kNotRun) << i;
        }
        EXPECT_EQ(state.scripts[2].source, "after.js");
        EXPECT_TRUE(state.hung);
        EXPECT_EQ(Eval(m_id, "[before, during, typeof afterSrc, typeof after, typeof readyRan].join()"),
                  "1,1,undefined,undefined,undefined");
        ExpectTheHostStillRunsScripts();
    }
    // A new page is no longer hung.
    EXPECT_TRUE(LoadURL(m_id, WriteFile("next.html", "<script>var fine = 1;</script>").c_str()));
    EXPECT_FALSE(weq::inspect::Window(m_id).hung);
}

TEST_F(WeqLimitsTest, EveryWayTheLibraryRunsAPagesScriptIsBounded) {
    const std::string ctrls = (Folder() / "ctrls").string();
    WriteFile("ctrls/WEQForever/WEQForever.js", "while (true) {}");
    struct Case {
        const char* what;
        std::string page;  // the page's inline script
        std::function<void(int id)> run;
        std::string error;  // the window's error line ("" when the stop is told elsewhere)
    };
    const Case cases[] = {
        {"ready function", "$(function () { while (true) {} });", [](int) {}, "ready function: " + kStopped},
        {"timer", "setTimeout(function () { while (true) {} }, 0);", [](int) { WEQDoMessageLoopWork(0); },
         "timer: " + kStopped},
        {"property script", "",
         [](int id) {
             AddWEQCtrl(id, "WEQLabel", "", 0);
             SetCtrlPropsByName(id, "WEQLabel1", "while (true) {}");
             EXPECT_FALSE(ExcuteCtrlPropsByName(id, "WEQLabel1"));
         },
         "properties of WEQLabel1: " + kStopped},
        {"element constructor", "function WEQSlow() { while (true) {} }",
         [](int id) {
             AddWEQCtrl(id, "WEQSlow", "", 0);
             EXPECT_EQ(weq::inspect::Elements(id).at(0).object, "recorder (" + kStopped + ")");
         },
         ""},
        {"control page", "",
         [&](int id) {
             SetWEQCtrlDir(ctrls.c_str());
             AddWEQCtrl(id, "WEQForever", "", 0);
             EXPECT_EQ(weq::inspect::Elements(id).at(0).object, "recorder (" + kStopped + ")");
         },
         ""},
        {"mouse event", "window.onmousedown = function () { while (true) {} };",
         [](int id) {
             WEQRect rect = WEQ_Rect_Create(0, 0, 50, 50);
             CreateWEQWidget(id, rect, kNative, true, false, 0, true);
             WEQ_Rect_Delete(rect);
             const WEQWindowProc procedure = GetWindowProc(kNative, nullptr);
             EXPECT_EQ(procedure(kNative, 0x0201, 0, (10 << 16) | 10), 0);
         },
         "onmousedown: " + kStopped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        weq::inspect::Reset();
        SetWEQScriptTimeLimit(kLimitMs);
        g_window = m_id = NewWEQWindowID();
        EXPECT_TRUE(LoadURL(m_id, WriteFile("index.html", "<script>" + c.page + "</script>").c_str()));
        c.run(m_id);
        if (!c.error.empty()) {
            EXPECT_TRUE(Contains(Errors(), c.error)) << testing::PrintToString(Errors());
        }
        EXPECT_TRUE(weq::inspect::Window(m_id).hung);
        ExpectTheHostStillRunsScripts();
    }
}

TEST_F(WeqLimitsTest, ExecuteJavaScriptIsStoppedWaitingOrNotAndEachLaterCallIsBoundedToo) {
    for (bool wait : {true, false}) {
        SCOPED_TRACE(wait);
        WEQValue value = WEQ_Value_CreateString("untouched");
        // Without waiting the call returns once the script is queued: true; the stop is the error line.
        EXPECT_EQ(ExecuteJavaScript(m_id, "while (true) {}", wait, &value), !wait);
        EXPECT_EQ(WEQ_Value_GetType(value), wait ? WEQ_VALUE_NULL : WEQ_VALUE_STRING);
        WEQ_Value_DeleteValue(value);
        EXPECT_EQ(Errors().back(), "ExecuteJavaScript: " + kStopped);
    }
    EXPECT_EQ(Errors().size(), 2u);
    ExpectTheHostStillRunsScripts();
}

// Once stopped, a script is thrown out of every catch and finally without running any of them.
TEST_F(WeqLimitsTest, TryCatchAndFinallyCannotKeepAStoppedScriptRunning) {
    EXPECT_FALSE(ExecuteJavaScript(m_id,
                                   "var caught = 0, finished = 0;"
                                   "function spin() { try { for (;;) {} } finally { finished++; } }"
                                   "for (;;) { try { spin(); } catch (e) { caught++; } finally { finished++; } }",
                                   true, nullptr));
    EXPECT_EQ(Errors().back(), "ExecuteJavaScript: " + kStopped);
    EXPECT_EQ(Eval(m_id, "caught + ',' + finished"), "0,0");
    // An error that the page throws itself is still caught as usual.
    EXPECT_EQ(Eval(m_id, "(function () { try { throw new Error('x'); } catch (e) { return 'caught'; } })()"), "caught");
}

TEST_F(WeqLimitsTest, ATimerThatNeverEndsIsStoppedOnceAndThePagesTimersAreCancelled) {
    ExecuteJavaScript(m_id,
                      "var runs = 0, others = 0;"
                      "setInterval(function () { runs++; while (true) {} }, 0);"
                      "setInterval(function () { others++; }, 0);",
                      false, nullptr);
    for (int pass = 0; pass < 3; ++pass) WEQDoMessageLoopWork(0);
    EXPECT_EQ(Errors(), std::vector<std::string>{"timer: " + kStopped});
    ExecuteJavaScript(m_id, "var late = 0; setTimeout(function () { late = 1; }, 0);", false, nullptr);
    WEQDoMessageLoopWork(0);
    EXPECT_EQ(Eval(m_id, "[runs, others, late].join()"), "1,0,0");
}

// The page's time runs before and after a callback into the application, not during it.
TEST_F(WeqLimitsTest, TimeInTheApplicationsCallbackIsNotTheScripts) {
    // A longer limit, so that the script that ends has room besides its own work on a loaded machine.
    constexpr int limitMs = 800;
    ASSERT_TRUE(SetWEQScriptTimeLimit(limitMs));
    AddWEQCtrlCallBackFunc(m_id, 1, SleepsInTheHost);
    g_sleepMs = 2 * limitMs;
    struct Case {
        int beforeMs, afterMs;  // the page's own work around the callback
        bool ends;
    };
    for (const Case& c : {Case{limitMs / 4, limitMs / 4, true}, Case{2 * limitMs / 3, 2 * limitMs / 3, false}}) {
        SCOPED_TRACE(c.beforeMs);
        const std::string script = "function busy(ms) { var end = Date.now() + ms; while (Date.now() < end) {} }"
                                   "busy(" + std::to_string(c.beforeMs) + "); weqCallback(1); busy(" +
                                   std::to_string(c.afterMs) + "); 'ended'";
        WEQValue value = 0;
        EXPECT_EQ(ExecuteJavaScript(m_id, script.c_str(), true, &value), c.ends);
        EXPECT_EQ(WEQ_Value_GetType(value), c.ends ? WEQ_VALUE_STRING : WEQ_VALUE_NULL);
        WEQ_Value_DeleteValue(value);
        EXPECT_EQ(weq::inspect::Window(m_id).hung, !c.ends);
    }
}

// The application's call back into the page from inside its callback is bounded on its own; the
// page's script that raised the callback then goes on with the answer.
TEST_F(WeqLimitsTest, AScriptThatNeverEndsInTheApplicationsCallIntoThePageFromItsCallbackIsStopped) {
    AddWEQCtrlCallBackFunc(m_id, 1, CallsThePageForever);
    WEQValue value = 0;
    EXPECT_TRUE(ExecuteJavaScript(m_id, "'answer ' + weqCallback(1)", true, &value));
    ASSERT_NE(WEQ_Value_GetWString(value), nullptr);
    EXPECT_EQ(std::u16string(WEQ_Value_GetWString(value)), u"answer 7");
    WEQ_Value_DeleteValue(value);
    EXPECT_FALSE(g_reentryOk);
    EXPECT_EQ(g_reentryType, WEQ_VALUE_NULL);
    EXPECT_EQ(Errors(), std::vector<std::string>{"ExecuteJavaScript: " + kStopped});
}

// Past the heap limit an allocation fails as Duktape's out-of-memory error: a script error that
// the page may catch; the page and the library go on.
TEST_F(WeqLimitsTest, APageThatAllocatesWithoutEndGetsAnOutOfMemoryErrorAndGoesOn) {
    const uint64_t limit = uint64_t(8) << 20;
    ASSERT_TRUE(SetWEQScriptHeapLimit(limit));
    SetWEQScriptTimeLimit(60000);  // the heap runs out first, also in a slow build
    const std::string manySmall =
        "var piece = new Array(512).join('x'), hoard = []; for (;;) hoard.push(piece + hoard.length);";
    const std::string oneLarge = "var text = 'x'; for (;;) text = text + text;";
    for (const std::string& hoard : {manySmall, oneLarge}) {
        SCOPED_TRACE(hoard);
        // Uncaught: a failing script, whose error names the limit (Duktape's own says "alloc
        // failed", or "error in error handling" when it had no room left for its error).
        EXPECT_FALSE(ExecuteJavaScript(m_id, ("(function () { " + hoard + " })()").c_str(), true, nullptr));
        ASSERT_FALSE(Errors().empty());
        EXPECT_NE(Errors().back().find("(the script heap limit of 8 MiB was reached)"), std::string::npos)
            << Errors().back();
        EXPECT_LE(weq::inspect::Window(m_id).scriptHeapBytes, limit);
        // Caught by the page, which lets the memory go and goes on.
        EXPECT_EQ(Eval(m_id, "(function () { try { " + hoard + " } catch (e) { return e instanceof Error; } })()"),
                  "true");
        ExpectTheHostStillRunsScripts();
    }
    EXPECT_FALSE(weq::inspect::Window(m_id).hung);
}

// A FIFO with no writer, a device and a folder would block or never end a reader, a sparse file
// past the limit would take its memory: each is refused at once as a page, a script, a control
// page and a background picture.
TEST_F(WeqLimitsTest, FilesThatAreNoRegularFilesOrTooLargeAreRefusedAtOnce) {
    const std::string fifo = (Folder() / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = (Folder() / "folder").string();
    std::filesystem::create_directory(folder);
    const std::string huge = WriteFile("huge", "");
    ASSERT_EQ(truncate(huge.c_str(), (64 << 20) + 1), 0);
    const std::string picture = WriteFile("picture.png", "");
    ASSERT_EQ(truncate(picture.c_str(), (16 << 20) + 1), 0);
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {folder, "not a regular file"},
        {huge, "larger than 64 MiB"},
    };
    SetWEQCtrlDir((Folder() / "ctrls").string().c_str());
    int type = 0;
    for (const auto& [path, why] : cases) {
        SCOPED_TRACE(path);
        // The page.
        ExecuteJavaScript(m_id, "var old = 1;", false, nullptr);
        EXPECT_FALSE(LoadURL(m_id, path.c_str()));
        EXPECT_EQ(Errors().back(), "LoadURL: cannot read " + path + " (" + why + ")");
        EXPECT_EQ(Eval(m_id, "typeof old"), "undefined");
        // A script of the page, and the next one runs.
        const std::string page = WriteFile("index.html", "<script src='" + path + "'></script><script>var next = 1;</script>");
        EXPECT_TRUE(LoadURL(m_id, page.c_str()));
        EXPECT_EQ(weq::inspect::Window(m_id).scripts.at(0).error, "cannot read the file (" + why + ")");
        EXPECT_EQ(Eval(m_id, "next"), "1");
        // A control page.
        const std::string typeName = "WEQRefused" + std::to_string(++type);
        const std::filesystem::path ctrlPage = Folder() / "ctrls" / typeName / (typeName + ".js");
        std::filesystem::create_directories(ctrlPage.parent_path());
        std::filesystem::create_symlink(path, ctrlPage);
        AddWEQCtrl(m_id, typeName.c_str(), "", 0);
        EXPECT_EQ(weq::inspect::Elements(m_id).back().object, "recorder (cannot read the file (" + why + "))");
    }
    // Background pictures have a limit of their own.
    EXPECT_FALSE(SetWEQWindowBgImage(m_id, fifo.c_str()));
    EXPECT_EQ(Errors().back(), "SetWEQWindowBgImage: cannot read the PNG " + fifo + " (not a regular file)");
    EXPECT_FALSE(SetWEQWindowBgImage(m_id, picture.c_str()));
    EXPECT_EQ(Errors().back(), "SetWEQWindowBgImage: cannot read the PNG " + picture + " (larger than 16 MiB)");
}

}  // namespace limits_test
}  // namespace
