// Shell execution and the command processor: "cmd.exe /c" with cd, && and quoted Windows paths
// runs the programs it names and nothing else, whatever the folder names hold; documents and
// URLs go to the desktop's handler; every call is recorded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ProcessSupport.h"
#include "TempFolder.h"
#include "win/Automation.h"
#include "win/Path.h"
#include "win/Process.h"
#include "win/Shell.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// A folder name with everything that a shell would read as its own: blanks, both quotes, &, $,
// command substitution of both kinds, a semicolon and a pipe.
const std::string kHostileName = "work \"q\" 'a' & $HOME $(touch injected) `touch injected2`; | x";

// A file that cannot be opened yields an empty string rather than an error, so a watcher that
// never ran shows up as a failed text comparison.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

// A watcher stand-in: writes its current folder and its arguments next to itself.
void WriteWatcher(const fs::path& path) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it is made executable and run. Each argument gets its own bracketed line: one argument "one
    // two" gives [one two], two arguments would give [one] and [two]. The output is placed by $0,
    // not by the current folder, and each run overwrites it.
    std::ofstream(path) << "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > \"$(dirname \"$0\")/ran.txt\"\n";
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add);
}

// In the command processor's text a quote inside a quoted part is written twice.
std::u16string Quoted(const std::u16string& text) {
    // For example, a"b becomes "a""b" with its outer quotes.
    std::u16string out = u"\"";
    for (char16_t c : text) {
        out += c;
        if (c == u'"') out += u'"';
    }
    return out + u"\"";
}

class ShellTest : public ::testing::Test {
protected:
    // The record of shell calls outlives a single test, so it is emptied here; the tests that
    // expect exactly one or three entries depend on that.
    void SetUp() override { win::automation::ClearOpenedByShell(); }

    // Runs "cmd.exe <parameters>" through ShellExecuteExW and waits for it; the exit code, or
    // -1 when it did not start.
    long RunCommandProcessor(const std::u16string& parameters, const char16_t* directory = nullptr) {
        win::SHELLEXECUTEINFOW launch{};
        launch.cbSize = sizeof launch;
        // Without this flag no process handle comes back, and there would be nothing to wait on or
        // to read the exit code from. The handle then belongs to the caller, who closes it below.
        launch.fMask = win::SEE_MASK_NOCLOSEPROCESS;
        launch.lpFile = u"cmd.exe";
        launch.lpParameters = parameters.c_str();
        launch.lpDirectory = directory;
        launch.nShow = win::SW_HIDE;
        // Nothing else is called on this path, so a test can still read the launch's GetLastError
        // after getting -1.
        if (!win::ShellExecuteExW(&launch)) return -1;
        reaper.Watch(static_cast<pid_t>(win::GetProcessId(launch.hProcess)));
        // A non-fatal check, because GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value; after a timeout the handle is still closed.
        EXPECT_EQ(win::WaitForSingleObject(launch.hProcess, 10000), win::WAIT_OBJECT_0);
        win::DWORD code = 0;
        win::GetExitCodeProcess(launch.hProcess, &code);
        win::CloseHandle(launch.hProcess);
        return static_cast<long>(code);
    }

    // Declared before the reaper and therefore destroyed after it.
    TempFolder folder;
    ProcessReaper reaper;
};

TEST_F(ShellTest, TheWatcherCommandRunsInAFolderWithAHostileName) {
    const fs::path work = folder.Path() / kHostileName;
    WriteWatcher(work / "npm" / "orv-watcher");
    const std::u16string workWindows = folder.Windows(kHostileName);
    const std::u16string parameters =
        u"/c cd " + Quoted(workWindows) + u" && " + Quoted(workWindows + u"\\npm\\orv-watcher");

    EXPECT_EQ(RunCommandProcessor(parameters), 0);
    // The single line is the watcher's pwd, with no bracketed lines because it got no arguments.
    // It shows that the cd took effect for the command after &&.
    EXPECT_EQ(ReadText(work / "npm" / "ran.txt"), work.string() + "\n");
    // An injected touch would create its file in whatever folder was current at that moment: the
    // test's own, the temporary one or the one that cd entered.
    for (const fs::path& place : {fs::current_path(), folder.Path(), work})
        for (const char* name : {"injected", "injected2"}) EXPECT_FALSE(fs::exists(place / name)) << place;

    const auto opened = win::automation::OpenedByShell();
    // One launch makes one entry, although its command line holds both a cd and a program.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].file, u"cmd.exe");
    EXPECT_EQ(opened[0].parameters, parameters);
    EXPECT_EQ(opened[0].show, win::SW_HIDE);
    EXPECT_TRUE(opened[0].succeeded);
}

TEST_F(ShellTest, ArgumentsReachTheProgramAsWords) {
    const fs::path watcher = folder.Path() / "bin" / "w";
    WriteWatcher(watcher);
    // Each word tests one rule: ^& gives a plain &, quotes inside a word join it (a"b"c becomes
    // abc), and $(x) stays as text. The last path is deliberately unquoted, so its blank splits it
    // into two arguments.
    const std::u16string parameters = u"/c " + Quoted(folder.Windows("bin/w")) +
                                      u" plain \"two words\" ^&amp a\"b\"c \"$(x)\" " + folder.Windows("C 盘");
    EXPECT_EQ(RunCommandProcessor(parameters), 0);
    // No start folder was given, so pwd is the test's own folder. The first half of the split path
    // arrives in its Linux form, the second half as the bare word.
    EXPECT_EQ(ReadText(folder.Path() / "bin" / "ran.txt"),
              fs::current_path().string() + "\n[plain]\n[two words]\n[&amp]\n[abc]\n[$(x)]\n[" +
                  (folder.Path() / "C").string() + "]\n[盘]\n");
}

TEST_F(ShellTest, OperatorsKeepTheCommandProcessorsMeaning) {
    const fs::path watcher = folder.Path() / "w";
    WriteWatcher(watcher);
    const std::u16string run = Quoted(folder.Windows("w"));
    const std::u16string missing = Quoted(folder.Windows("no such folder"));
    // The cd to a missing folder fails, so && skips the watcher, || runs it and & runs it
    // regardless. The last case has a cd that succeeds, with the /d switch.
    const struct {
        std::u16string command;
        bool runs;
    } cases[] = {
        {u"cd " + missing + u" && " + run, false},
        {u"cd " + missing + u" || " + run, true},
        {u"cd " + missing + u" & " + run, true},
        {u"cd /d " + Quoted(folder.Windows()) + u" && " + run, true},
    };
    for (const auto& c : cases) {
        // Removes the previous case's output, which would otherwise make a skipped watcher look as
        // if it had run; removing a file that is not there is no error.
        fs::remove(folder.Path() / "ran.txt");
        // The exit code is ignored because a failed cd may decide it; the presence of ran.txt is
        // the evidence.
        RunCommandProcessor(u"/c " + c.command);
        EXPECT_EQ(fs::exists(folder.Path() / "ran.txt"), c.runs) << win::ToLinuxPath(c.command);
    }
}

TEST_F(ShellTest, TheDirectoryOfTheLaunchIsTheCommandsStartingFolder) {
    WriteWatcher(folder.Path() / "w");
    // The first command does not exist, so || goes on to the watcher. With no cd in the line, the
    // folder it reports can only come from the launch's directory.
    EXPECT_EQ(RunCommandProcessor(u"/c w.sh-missing || " + Quoted(folder.Windows("w")), folder.Windows().c_str()), 0);
    EXPECT_EQ(ReadText(folder.Path() / "ran.txt"), folder.Path().string() + "\n");
}

TEST_F(ShellTest, WhatTheSubsetDoesNotAcceptDoesNotRun) {
    // In order: a pipe, a redirection, a group, an unclosed quote, /c with no command, no /c at
    // all, an operator lacking its left or its right command, and a nested command processor.
    for (const std::u16string parameters :
         {u"/c echo a | more", u"/c echo a > out.txt", u"/c (echo a)", u"/c \"unclosed", u"/c", u"x", u"/c && echo",
          u"/c echo a &&", u"/c cmd.exe /c echo"}) {
        EXPECT_EQ(RunCommandProcessor(parameters), -1) << win::ToLinuxPath(parameters);
        EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_PARAMETER);
    }
    // The launches name no directory, so a redirection that was carried out would have written
    // here.
    EXPECT_FALSE(fs::exists(fs::current_path() / "out.txt"));
}

TEST_F(ShellTest, CreateProcessRunsTheCommandProcessorToo) {
    const std::u16string printArgs = win::ToWindowsPath(ORV_TEST_PRINT_ARGS);
    // Not const, since CreateProcessW takes a writable command line.
    std::u16string line = u"cmd.exe /c cd " + Quoted(folder.Windows()) + u" && " + Quoted(printArgs) + u" \"a b\"";
    // The child can write to the pipe only if the handle is inheritable and CreateProcessW is also
    // told to inherit handles.
    win::SECURITY_ATTRIBUTES inheritable{sizeof(win::SECURITY_ATTRIBUTES), nullptr, win::TRUE};
    win::HANDLE readEnd, writeEnd;
    ASSERT_TRUE(win::CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
    win::STARTUPINFOW startup;
    win::GetStartupInfoW(&startup);
    startup.dwFlags |= win::STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = writeEnd;
    win::PROCESS_INFORMATION info{};
    ASSERT_TRUE(win::CreateProcessW(nullptr, line.data(), nullptr, nullptr, win::TRUE, 0, nullptr, nullptr, &startup, &info));
    reaper.Watch(static_cast<pid_t>(info.dwProcessId));
    // A pipe reports its end only when all its write ends are closed, so this process gives up its
    // own before reading.
    win::CloseHandle(writeEnd);
    // Reading comes before the wait: a child that filled the pipe would block and never exit. The
    // expected fields are the folder that cd entered and the quoted argument, still one word.
    EXPECT_EQ(Fields(ReadAll(readEnd)), (std::vector<std::string>{folder.Path().string(), "a b"}));
    win::CloseHandle(readEnd);
    EXPECT_EQ(win::WaitForSingleObject(info.hProcess, 10000), win::WAIT_OBJECT_0);
    win::CloseHandle(info.hProcess);
    win::CloseHandle(info.hThread);
}

TEST_F(ShellTest, ProgramsStartAndMissingOnesFail) {
    win::SHELLEXECUTEINFOW launch{};
    launch.cbSize = sizeof launch;
    launch.fMask = win::SEE_MASK_NOCLOSEPROCESS;
    launch.lpFile = u"C:\\Program Files\\Microsoft VS Code\\Code.exe";
    launch.lpParameters = u"\"C:\\x\\index.html\"";
    EXPECT_FALSE(win::ShellExecuteExW(&launch));
    EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(launch.hProcess, nullptr);
    // hInstApp carries a result code rather than a real handle: values above 32 mean success, as
    // the second launch checks.
    EXPECT_EQ(reinterpret_cast<intptr_t>(launch.hInstApp), win::SE_ERR_FNF);

    const fs::path watcher = folder.Path() / "w";
    WriteWatcher(watcher);
    // The structure is reused, so the size and the flag that asks for a process handle carry over
    // to the next launches.
    launch.lpFile = nullptr;
    const std::u16string program = folder.Windows("w");
    launch.lpFile = program.c_str();
    launch.lpParameters = u"\"one two\"";
    ASSERT_TRUE(win::ShellExecuteExW(&launch));
    ASSERT_NE(launch.hProcess, nullptr);
    reaper.Watch(static_cast<pid_t>(win::GetProcessId(launch.hProcess)));
    EXPECT_EQ(win::WaitForSingleObject(launch.hProcess, 10000), win::WAIT_OBJECT_0);
    win::CloseHandle(launch.hProcess);
    // The program is started directly here, without cmd.exe, and its quoted parameter still
    // arrives as one argument.
    EXPECT_EQ(ReadText(folder.Path() / "ran.txt"), fs::current_path().string() + "\n[one two]\n");
    EXPECT_GT(reinterpret_cast<intptr_t>(launch.hInstApp), 32);

    // The file is still the watcher that has just run, so this failure comes from the verb alone.
    launch.lpVerb = u"print";
    EXPECT_FALSE(win::ShellExecuteExW(&launch));
    EXPECT_EQ(win::GetLastError(), win::ERROR_NO_ASSOCIATION);
}

// Hyperlinks: a URL goes to the desktop's handler when there is one; without one the call fails
// and says so. Either way it is recorded.
TEST_F(ShellTest, UrlsAndDocumentsAreOpenedByTheHandlerAndRecorded) {
    const intptr_t url = win::ShellExecuteW(nullptr, u"open", u"https://example.com/a?b=1", nullptr, nullptr,
                                            win::SW_SHOWNORMAL);
    // This document exists while the next one is never created, which separates "no handler" from
    // "file not found".
    std::ofstream(folder.Path() / "文档.txt") << "x";
    const intptr_t document = win::ShellExecuteW(nullptr, nullptr, folder.Windows("文档.txt").c_str(), nullptr,
                                                 nullptr, win::SW_SHOW);
    const intptr_t missing = win::ShellExecuteW(nullptr, u"open", folder.Windows("缺少.txt").c_str(), nullptr,
                                                nullptr, win::SW_SHOW);
    EXPECT_EQ(missing, win::SE_ERR_FNF);

    const auto opened = win::automation::OpenedByShell();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].file, u"https://example.com/a?b=1");
    EXPECT_EQ(opened[0].verb, u"open");
    EXPECT_EQ(opened[0].show, win::SW_SHOWNORMAL);
    // Whether a handler exists depends on the machine, so the test only requires the record to
    // agree with the returned code, where success is above 32.
    EXPECT_EQ(opened[0].succeeded, url > 32);
    EXPECT_EQ(opened[1].file, folder.Windows("文档.txt"));
    EXPECT_EQ(opened[1].succeeded, document > 32);
    EXPECT_FALSE(opened[2].succeeded);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        EXPECT_EQ(url, win::SE_ERR_NOASSOC);  // nothing can open it here
        EXPECT_EQ(document, win::SE_ERR_NOASSOC);
    }
}

}  // namespace
