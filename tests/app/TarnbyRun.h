#pragma once
// Runs Tarnby's application object in this process, on the stand-ins, with a fresh copy of the
// sample: the work folder beside the (staged) executable and the skin in the current directory.
// A test queues steps; the application runs one step per turn of its modal loop, before the
// turn's work, so that the steps act as a user would (input through the Windows stand-in's
// queue, dialog answers through its automation interface) while the real loop runs.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TarnbyApp.h"
#include "win/Automation.h"
#include "win/Types.h"

namespace tarnby_test {

namespace fs = std::filesystem;

// A step runs once per turn until it returns true.
using Step = std::function<bool()>;

class DrivenTarnbyApp : public CTarnbyApp {
public:
    DrivenTarnbyApp& Then(Step step);
    // Runs the application: InitInstance (with the main dialog's modal loop), then ExitInstance.
    // A run whose steps take longer than the limit is stopped and fails the test.
    int RunApp(std::chrono::seconds limit = std::chrono::seconds(60));

    // Turns of the modal loop so far.
    int Turns() const { return m_turns; }

    win::BOOL PumpMessage() override;

private:
    std::deque<Step> m_steps;
    int m_turns = 0;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_stopped = false;
};

// ---- steps ----

// The main window.
win::HWND MainWindow();
// Done when the main window is maximised, shows a frame of its whole client and the editor page
// has been painted into it.
Step WaitUntilShown();
// Done when the main window is shown (normal or maximised).
Step WaitUntilVisible();
// Done after the given number of turns (each turn handles one queued message).
Step WaitTurns(int turns);
// Done when the predicate holds.
Step WaitFor(std::function<bool()> predicate);
// A click (move, press, release) in the middle of the named control of the form.
Step ClickControl(const std::string& name);
// A click at a point of the main window's client.
Step ClickAt(int x, int y);
// A point of the editor page (its own coordinates) in the main window's client.
win::POINT PagePoint(int x, int y);
// Places of the sample page's inspector in the main window's client: its buttons 选择颜色 and
// 选择模型, the middle of the swatch that shows the model's colour, and the whole inspector.
win::POINT PageColorButtonPoint();
win::POINT PageModelButtonPoint();
win::POINT PageColorSwatchPoint();
win::RECT PageInspectorRect();
// A click on the editor page's inspector button 选择颜色 or 选择模型.
Step ClickPageColorButton();
Step ClickPageModelButton();
// Done when the editor page has registered both of its callbacks (the page asks for them once
// it has loaded).
Step WaitForPageCallbacks();
// Posts the message to the main window and waits until it has been handled.
Step PostToMainWindow(win::UINT message);
// Queues a key press and release for the main window and waits until both have been handled.
Step PressKey(win::WPARAM virtualKey);
// Runs the action once.
Step Do(std::function<void()> action);
// Ends the modal loop without the close button (for a window that has none).
Step StopLoop();

// ---- the editor page ----

// Runs a script in the editor page; the result as text (a string as it is, else JSON).
std::string PageEval(const std::string& script);
// Replaces each named page function by one that records "name(args)" in the page's array
// tarnbyTestCalls and then calls the original.
void RecordPageCalls(const std::vector<std::string>& functions);
// The recorded calls, as a JSON array text.
std::string RecordedPageCalls();

// ---- the run's folders ----

class TarnbyRun : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The staged executable's folder, the work folder in it, and the skin folder (the current
    // directory during the run).
    fs::path Stage() const { return m_stage; }
    fs::path WorkFolder() const { return m_stage / "Tarnby"; }
    fs::path SkinFolder() const { return m_stage / "skin"; }
    // An empty folder of that name in the stage (the tests of one program share the stage).
    fs::path EmptyFolder(const std::string& name) const;

public:
    // A Linux path the Windows way.
    static std::u16string Windows(const fs::path& path);
    // A path as the boxes name files: the Linux path, as the desktop gave it.
    static std::u16string Named(const fs::path& path) { return path.u16string(); }
    static std::string ReadFile(const fs::path& path);
    static void WriteFile(const fs::path& path, const std::string& text);

    // The dialogs shown, of one kind.
    static std::vector<win::automation::ShownDialog> Shown(win::automation::DialogKind kind);
    static std::vector<std::u16string> MessageTexts();

protected:
    DrivenTarnbyApp app;

private:
    fs::path m_stage;
    fs::path m_previousDirectory;
};

// ---- processes ----

// The watcher's launches of this run, oldest first, as a shell execution of "cmd.exe" would tell
// them: the program starts the command processor with CreateProcessW (suspended, to put it into
// its job before it runs), so each is taken from the record of started processes whose command
// line is "cmd.exe <parameters>".
std::vector<win::automation::ShellExecution> WatcherLaunches();

// The process ids whose parent links lead to pid (not pid itself), from a process snapshot.
std::vector<win::DWORD> DescendantsOf(win::DWORD pid);
// The process's executable name as a process snapshot gives it ("node.exe"); empty when none.
std::u16string ProcessName(win::DWORD pid);
// Whether the process runs (ended and not yet reaped counts as ended).
bool IsRunning(win::DWORD pid);
// Wall-clock milliseconds at which the process started.
long long StartTimeMs(win::DWORD pid);
long long NowMs();

}  // namespace tarnby_test
