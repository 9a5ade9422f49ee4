/*
 * Runs the Tarnby application inside the test process and steers it from within its own modal
 * loop. A test queues steps, small callables that report whether they are done, and each turn of
 * the loop polls the front one before handing over to the application's message pump. The step
 * makers inject input or watch the window, the page and the queue, looking up window and control
 * positions only when they run, since nothing exists yet while a test is queueing. The fixture has
 * to lay out the folders and clear the process-wide automation records before the run, because the
 * later queries read those same records. The process helpers at the end work from snapshots and
 * /proc.
 */
#include "TarnbyRun.h"

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "PageActions.h"
#include "orvengine/InspectNative.h"
#include "weq/Inspect.h"
#include "win/App.h"
#include "win/Path.h"
#include "win/Process.h"
#include "win/Window.h"

namespace tarnby_test {

namespace automation = win::automation;

namespace {

// The runs are offscreen whatever the environment: unanswered boxes then give their cancel
// answers instead of waiting for a user (the display is chosen at the first window or box).
// The desktop tests (tests/desktop) run the same application on their display.
#ifndef ORV_TARNBY_ON_DISPLAY
const bool kOffscreen = [] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    return true;
}();
#endif

// The work area of a maximised window (smaller than the default, so frames are cheap to read).
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

bool QueueIsEmpty() {
    win::MSG msg;
    // PM_NOREMOVE leaves the message in the queue, so that the application's own pump still
    // receives it.
    return !win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_NOREMOVE);
}

// A client rectangle starts at 0,0, so right and bottom are its width and height. A last frame of
// another size, such as one drawn before the window was maximised, does not count.
bool ShowsFullFrame(win::HWND hwnd) {
    win::RECT client{};
    if (!hwnd || !win::GetClientRect(hwnd, &client)) return false;
    const automation::Frame frame = automation::LastFrame(hwnd);
    return frame.presentCount > 0 && frame.width == client.right && frame.height == client.bottom;
}

// A step that injects once, then waits until every queued message has been handled.
Step InjectThenDrain(std::function<void()> inject) {
    // The flag is shared because a std::function may be copied: every copy of the step must know
    // that the input has already gone in.
    auto injected = std::make_shared<bool>(false);
    return [inject, injected] {
        if (!*injected) {
            inject();
            *injected = true;
            // Not done yet: the pump has to run first. With a key press and release as the only
            // messages, turn 1 injects both and handles the press, turn 2 still finds the release
            // queued, and turn 3 finds the queue empty and ends the step.
            return false;
        }
        return QueueIsEmpty();
    };
}

}  // namespace

// ---- the driven application ----

DrivenTarnbyApp& DrivenTarnbyApp::Then(Step step) {
    m_steps.push_back(std::move(step));
    return *this;
}

fs::path TarnbyRun::EmptyFolder(const std::string& name) const {
    const fs::path folder = m_stage / name;
    // These overloads throw on failure, so a test cannot go on with a folder that still holds old
    // files.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

int DrivenTarnbyApp::RunApp(std::chrono::seconds limit) {
    // Set just before the loop starts, so time spent on queueing steps does not count. The steady
    // clock keeps changes of the system time out of the limit.
    m_deadline = std::chrono::steady_clock::now() + limit;
    return win::AfxWinMain(0, nullptr);
}

// Polls at most one step per turn, then always lets the application pump. Past the deadline no
// step runs any more, but pumping continues so that the loop can wind down.
win::BOOL DrivenTarnbyApp::PumpMessage() {
    ++m_turns;
    if (std::chrono::steady_clock::now() > m_deadline) {
        // Turns may still follow the stop request, each of them past the deadline; the flag keeps
        // the failure to a single report.
        if (!m_stopped) {
            m_stopped = true;
            ADD_FAILURE() << "the run did not end in time; " << m_steps.size() << " step(s) left";
            m_steps.clear();
            automation::StopModalLoop();
        }
    } else if (!m_steps.empty() && m_steps.front()()) {
        // Removed only after it has returned true, since the callable lives in the deque while it
        // runs. A step may itself append others with Then: push_back on a deque leaves references
        // to its elements valid.
        m_steps.pop_front();
    }
    return CTarnbyApp::PumpMessage();
}

// ---- steps ----

win::HWND MainWindow() {
    win::CWnd* main = win::AfxGetMainWnd();
    return main ? main->GetSafeHwnd() : nullptr;
}

Step WaitUntilVisible() {
    return [] {
        const win::HWND hwnd = MainWindow();
        const automation::ShowState state = automation::GetShowState(hwnd);
        return state == automation::ShowState::Normal || state == automation::ShowState::Maximized;
    };
}

Step WaitUntilShown() {
    return [] {
        const win::HWND hwnd = MainWindow();
        // The window checks come first and the script last, so the page is not asked until the
        // native side has settled. A script error yields a text other than "true" and simply keeps
        // the step waiting.
        if (automation::GetShowState(hwnd) != automation::ShowState::Maximized || !ShowsFullFrame(hwnd)) return false;
        const weq::inspect::WindowState page = weq::inspect::Window(editorWindowId);
        const ORV::Rect browser = orvengine::NativeControlRect(hwnd, "ORVWEQWindow1");
        return page.paintCount > 0 && page.width == browser.GetWidth() && page.height == browser.GetHeight() &&
               PageEval("ORV3D.drawnWidth === weqCanvas.width && ORV3D.drawnHeight === weqCanvas.height") == "true";
    };
}

Step WaitTurns(int turns) {
    auto left = std::make_shared<int>(turns);
    // The count is compared before it is lowered: WaitTurns(2) sees 2, 1, then 0, and is done at
    // its third poll, after two full turns. Zero is done at the first poll.
    return [left] { return (*left)-- <= 0; };
}

Step WaitFor(std::function<bool()> predicate) { return predicate; }

Step ClickAt(int x, int y) {
    return InjectThenDrain([x, y] { automation::InjectClick(MainWindow(), x, y); });
}

Step ClickControl(const std::string& name) {
    return InjectThenDrain([name] {
        const ORV::Rect rect = orvengine::NativeControlRect(MainWindow(), name.c_str());
        // On failure this leaves only the injecting lambda. The step still counts as injected, so
        // the failure is reported once and the run moves on to the next step.
        ASSERT_FALSE(rect.IsEmpty()) << "the form has no control " << name;
        automation::InjectClick(MainWindow(), rect.GetCenterX(), rect.GetCenterY());
    });
}

win::POINT PagePoint(int x, int y) {
    const ORV::Rect browser = orvengine::NativeControlRect(MainWindow(), "ORVWEQWindow1");
    return {browser.left + x, browser.top + y};
}

namespace {

// A point of the sample page's inspector, drawn at the page's right edge, in the main window's
// client.
win::POINT InspectorPoint(int fromRightEdge, int y) {
    // Measured from the right because the inspector keeps to that edge: in a page 1000 wide, 200
    // from the edge is page x 800.
    const int width = orvengine::NativeControlRect(MainWindow(), "ORVWEQWindow1").GetWidth();
    return PagePoint(width - fromRightEdge, y);
}

// A click at a point found when the step first runs (the page has its size then).
Step ClickWhere(std::function<win::POINT()> where) {
    return [=, step = Step()]() mutable {
        // The click step is made once and kept. Making it anew on each turn would lose its
        // injected flag and click again every time.
        if (!step) {
            const win::POINT point = where();
            step = ClickAt(point.x, point.y);
        }
        return step();
    };
}

}  // namespace

// 260 is the distance from the inspector's left side to the page's right edge, so the number
// subtracted is the offset inside the inspector: this button lies 60 in from its left, 200 from
// the page's edge.
win::POINT PageColorButtonPoint() { return InspectorPoint(260 - 60, 164); }
win::POINT PageModelButtonPoint() { return InspectorPoint(260 - 176, 164); }
win::POINT PageColorSwatchPoint() { return InspectorPoint(260 - 200, 94); }
win::RECT PageInspectorRect() {
    const win::POINT topLeft = InspectorPoint(260, 48);
    // Spans page y 48 to 198 and ends 16 short of the page's right edge (260 - 244).
    return {topLeft.x, topLeft.y, topLeft.x + 244, topLeft.y + 150};
}

Step ClickPageColorButton() { return ClickWhere(PageColorButtonPoint); }
Step ClickPageModelButton() { return ClickWhere(PageModelButtonPoint); }

Step WaitForPageCallbacks() {
    return WaitFor([] { return weq::inspect::Window(editorWindowId).callbackCount == 2; });
}

Step PostToMainWindow(win::UINT message) {
    return InjectThenDrain([message] { win::PostMessageW(MainWindow(), message, 0, 0); });
}

Step PressKey(win::WPARAM virtualKey) {
    return InjectThenDrain([virtualKey] {
        automation::InjectKey(MainWindow(), virtualKey, true);
        automation::InjectKey(MainWindow(), virtualKey, false);
    });
}

Step Do(std::function<void()> action) {
    return [action] {
        action();
        return true;
    };
}

Step StopLoop() {
    return [] {
        automation::StopModalLoop();
        return true;
    };
}

// ---- the editor page ----

std::string PageEval(const std::string& script) {
    const weq::inspect::ScriptResult result = weq::inspect::RunScript(editorWindowId, script);
    // The prefix makes a failed script differ from an expected value such as "true" and carries
    // the reason into the test's message.
    return result.ok ? result.text : "error: " + result.error;
}

void RecordPageCalls(const std::vector<std::string>& functions) {
    // A JSON array of strings is also a JavaScript array literal, so the names arrive quoted and
    // escaped.
    const std::string names = nlohmann::json(functions).dump();
    const std::string script =
        "var tarnbyTestCalls = [];"
        "(" + names + ").forEach(function (name) {"
        "  var original = window[name];"
        "  window[name] = function () {"
        "    var args = Array.prototype.map.call(arguments, function (a) { return JSON.stringify(a); });"
        "    tarnbyTestCalls.push(name + '(' + args.join(',') + ')');"
        "    if (original) return original.apply(this, arguments);"
        "  };"
        "}); true";
    // The script's last expression is true, so any other text means that the recorders were not
    // installed. A name the page does not define gets a recorder too, which then returns
    // undefined.
    EXPECT_EQ(PageEval(script), "true");
}

std::string RecordedPageCalls() { return PageEval("JSON.stringify(tarnbyTestCalls)"); }

// ---- the run's folders ----

void TarnbyRun::SetUp() {
    const char* stage = std::getenv("TARNBY_TEST_STAGE");
    ASSERT_TRUE(stage) << "the program stages itself (StagedMain.cpp)";
    m_stage = stage;
    std::error_code ignored;
    // Clears what an earlier run left; a missing folder is no error here. The copies below do
    // throw, so a test does not start on an incomplete sample.
    fs::remove_all(WorkFolder(), ignored);
    fs::remove_all(SkinFolder(), ignored);
    const fs::path sample = ORV_TARNBY_SAMPLE;
    fs::copy(sample / "Tarnby", WorkFolder(), fs::copy_options::recursive);
    fs::create_directories(SkinFolder());
    fs::copy(sample / "Tarnby.orv", SkinFolder() / "Tarnby.orv");
    fs::copy(sample / "module", SkinFolder() / "module", fs::copy_options::recursive);
    // Must be read before the change of directory; TearDown returns to it and skips that when it
    // is still empty.
    m_previousDirectory = fs::current_path();
    fs::current_path(SkinFolder());

    // These records belong to the process, not to the fixture: without clearing, Shown and
    // WatcherLaunches would also report the previous test's dialogs and processes.
    automation::ClearAnswers();
    automation::ClearShownDialogs();
    automation::ClearOpenedByShell();
    automation::ClearStartedProcesses();
    automation::SetScreenSize(kScreenWidth, kScreenHeight);
    // The application sees the processes of this test program only (it waits for any
    // "node.exe"), whatever else runs on the machine.
    automation::LimitProcessSnapshots(win::GetCurrentProcessId());
    weq::inspect::Reset();
    lastModelColor = 0;  // a new run of the program starts on black
}

void TarnbyRun::TearDown() {
    automation::LimitProcessSnapshots(0);
    // A watcher that a failed run left behind.
    for (const automation::ShellExecution& launch : WatcherLaunches())
        if (launch.processId && IsRunning(launch.processId))
            if (win::HANDLE process = win::OpenProcess(win::PROCESS_TERMINATE, win::FALSE, launch.processId)) {
                win::TerminateProcess(process, 1);
                win::CloseHandle(process);
            }
    std::error_code ignored;
    // Leaves the skin folder before it is deleted. Errors are ignored so that the rest of the
    // clean-up still happens.
    if (!m_previousDirectory.empty()) fs::current_path(m_previousDirectory, ignored);
    fs::remove_all(WorkFolder(), ignored);
    fs::remove_all(SkinFolder(), ignored);
}

std::u16string TarnbyRun::Windows(const fs::path& path) { return win::ToWindowsPath(path.string()); }

std::string TarnbyRun::ReadFile(const fs::path& path) {
    // A file that cannot be opened reads as an empty string, so a caller cannot tell it from an
    // empty file.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void TarnbyRun::WriteFile(const fs::path& path, const std::string& text) {
    // Replaces any existing content. The temporary stream closes at the end of the statement, so
    // the text is written out before the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<automation::ShownDialog> TarnbyRun::Shown(automation::DialogKind kind) {
    std::vector<automation::ShownDialog> shown;
    for (const automation::ShownDialog& dialog : automation::ShownDialogs())
        if (dialog.kind == kind) shown.push_back(dialog);
    return shown;
}

std::vector<std::u16string> TarnbyRun::MessageTexts() {
    std::vector<std::u16string> texts;
    for (const automation::ShownDialog& box : Shown(automation::DialogKind::MessageBox)) texts.push_back(box.text);
    return texts;
}

// ---- processes ----

namespace {

std::vector<win::PROCESSENTRY32W> Snapshot() {
    std::vector<win::PROCESSENTRY32W> processes;
    win::HANDLE snapshot = win::CreateToolhelp32Snapshot(win::TH32CS_SNAPPROCESS, 0);
    // Callers see a failed snapshot as an empty list, which makes IsRunning answer false.
    if (snapshot == win::INVALID_HANDLE_VALUE) return processes;
    win::PROCESSENTRY32W entry{};
    // The toolhelp calls require the structure's size to be set before the first one.
    entry.dwSize = sizeof entry;
    for (win::BOOL more = win::Process32FirstW(snapshot, &entry); more; more = win::Process32NextW(snapshot, &entry))
        processes.push_back(entry);
    win::CloseHandle(snapshot);
    return processes;
}

std::multimap<win::DWORD, win::DWORD> ChildrenByParent() {
    std::multimap<win::DWORD, win::DWORD> children;
    for (const win::PROCESSENTRY32W& entry : Snapshot()) children.emplace(entry.th32ParentProcessID, entry.th32ProcessID);
    return children;
}

long long ClockMs(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

std::vector<automation::ShellExecution> WatcherLaunches() {
    constexpr std::u16string_view kProgram = u"cmd.exe ";
    std::vector<automation::ShellExecution> launches;
    for (const automation::ProcessStart& start : automation::StartedProcesses())
        if (start.commandLine.starts_with(kProgram))
            launches.push_back({u"", u"cmd.exe", start.commandLine.substr(kProgram.size()), u"", start.show,
                                start.succeeded, start.processId});
    return launches;
}

// Walks one snapshot with a stack instead of recursion. If 10 started 11 and 12, and 12 started
// 13, the result for 10 is 11, 12, 13. A process whose parent link no longer leads back to pid is
// not found.
std::vector<win::DWORD> DescendantsOf(win::DWORD pid) {
    const auto children = ChildrenByParent();
    std::vector<win::DWORD> found;
    std::vector<win::DWORD> pending{pid};
    while (!pending.empty()) {
        const win::DWORD parent = pending.back();
        pending.pop_back();
        for (auto [it, end] = children.equal_range(parent); it != end; ++it) {
            found.push_back(it->second);
            pending.push_back(it->second);
        }
    }
    return found;
}

std::u16string ProcessName(win::DWORD pid) {
    for (const win::PROCESSENTRY32W& entry : Snapshot())
        if (entry.th32ProcessID == pid) return entry.szExeFile;
    return {};
}

bool IsRunning(win::DWORD pid) { return !ProcessName(pid).empty(); }

long long NowMs() { return ClockMs(CLOCK_REALTIME); }

// /proc/<pid>/stat gives the start in clock ticks since boot (field 22).
long long StartTimeMs(win::DWORD pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The executable name in field 2 stands in parentheses and may itself hold spaces or
    // parentheses, so only the last one reliably ends it. No parenthesis at all means the file
    // could not be read, as for a process that has gone.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    // Skips the parenthesis and the space after it, so the first word read is field 3 and the loop
    // leaves field 22 in the variable.
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    const long long ticks = std::stoll(field);
    // At 100 ticks a second, 12345 ticks are 123450 ms after boot.
    const long long sinceBootMs = ticks * 1000 / sysconf(_SC_CLK_TCK);
    // Subtracts the process's age from the present: with 200000 ms since boot and a start at
    // 123450, it began 76550 ms ago. The result is on the same clock as NowMs, so the two can be
    // compared, though separate clock readings can shift it slightly between calls.
    return ClockMs(CLOCK_REALTIME) - (ClockMs(CLOCK_BOOTTIME) - sinceBootMs);
}

}  // namespace tarnby_test
