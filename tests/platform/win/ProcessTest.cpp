// Processes: Windows command lines split into arguments, programs found by Windows paths,
// pipes, snapshots with Windows executable names, and ending a process tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ProcessSupport.h"
#include "TempFolder.h"
#include "win/Automation.h"
#include "win/Path.h"
#include "win/Process.h"
#include "win/Shell.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

const std::u16string kPrintArgs = win::ToWindowsPath(ORV_TEST_PRINT_ARGS);
// Keeps a Node.js process alive for as long as any test could take.
const std::u16string kNodeSleeps = u"node -e \"setTimeout(()=>{},30000)\"";

struct Outcome {
    bool started = false;
    win::DWORD error = 0;
    std::string output;  // standard output and standard error
    win::DWORD exitCode = win::STILL_ACTIVE;
};

class ProcessTest : public ::testing::Test {
protected:
    // Starts the command line with both output streams on one pipe, reads it to its end and
    // waits for the process.
    Outcome RunCaptured(std::u16string commandLine, const char16_t* directory = nullptr) {
        win::SECURITY_ATTRIBUTES inheritable{sizeof(win::SECURITY_ATTRIBUTES), nullptr, win::TRUE};
        win::HANDLE readEnd = nullptr, writeEnd = nullptr;
        EXPECT_TRUE(win::CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
        EXPECT_TRUE(win::SetHandleInformation(readEnd, win::HANDLE_FLAG_INHERIT, 0));
        win::STARTUPINFOW startup;
        win::GetStartupInfoW(&startup);
        startup.dwFlags |= win::STARTF_USESTDHANDLES | win::STARTF_USESHOWWINDOW;
        startup.wShowWindow = win::SW_HIDE;
        startup.hStdOutput = startup.hStdError = writeEnd;
        win::PROCESS_INFORMATION info{};
        Outcome run;
        run.started = win::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, win::TRUE, 0, nullptr,
                                          directory, &startup, &info);
        run.error = run.started ? 0 : win::GetLastError();
        win::CloseHandle(writeEnd);
        if (run.started) {
            reaper.Watch(static_cast<pid_t>(info.dwProcessId));
            run.output = ReadAll(readEnd);
            EXPECT_EQ(win::WaitForSingleObject(info.hProcess, 10000), win::WAIT_OBJECT_0);
            win::GetExitCodeProcess(info.hProcess, &run.exitCode);
            win::CloseHandle(info.hProcess);
            win::CloseHandle(info.hThread);
        }
        win::CloseHandle(readEnd);
        return run;
    }

    // Starts a program with no standard handles of its own; the caller closes the handle.
    win::PROCESS_INFORMATION Start(std::u16string commandLine) {
        win::STARTUPINFOW startup;
        win::GetStartupInfoW(&startup);
        win::PROCESS_INFORMATION info{};
        EXPECT_TRUE(win::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, win::FALSE, 0, nullptr, nullptr,
                                        &startup, &info));
        reaper.Watch(static_cast<pid_t>(info.dwProcessId));
        return info;
    }

    ProcessReaper reaper;
};

// What the C runtime of a Windows program would give as its arguments.
TEST_F(ProcessTest, CommandLinesSplitByTheWindowsRules) {
    const struct {
        std::u16string tail;
        std::vector<std::string> arguments;
    } cases[] = {
        {u"a b\t c", {"a", "b", "c"}},
        {u"\"a b\" c", {"a b", "c"}},
        {u"a\\b\\\\c", {"a\\b\\\\c"}},             // backslashes before no quote are literal
        {u"\"a\\\"b\"", {"a\"b"}},                  // \" is a literal quote
        {u"a\\\\\"b c\"", {"a\\b c"}},              // 2n backslashes and a quote: n, and the quote groups
        {u"a\\\\\\\"b", {"a\\\"b"}},                // 2n+1 backslashes and a quote: n and a literal quote
        {u"\"a\"\"b\" c", {"a\"b", "c"}},           // "" inside quotes is a literal quote
        {u"\"\" x", {"", "x"}},                     // an empty argument
        {u"\"中文 路径\" 场景", {"中文 路径", "场景"}},
        {u"C:\\tmp\\x", {"C:\\tmp\\x"}},            // arguments are not paths to CreateProcessW
        {u"", {}},
    };
    for (const auto& c : cases) {
        const Outcome run = RunCaptured(u"\"" + kPrintArgs + u"\" " + c.tail);
        ASSERT_TRUE(run.started);
        std::vector<std::string> fields = Fields(run.output);
        ASSERT_FALSE(fields.empty());
        fields.erase(fields.begin());  // the current folder
        EXPECT_EQ(fields, c.arguments) << win::ToLinuxPath(c.tail);
        EXPECT_EQ(run.exitCode, 0u);
    }
}

TEST_F(ProcessTest, ProgramsAreFoundByWindowsPathsAndInPath) {
    TempFolder folder;
    const Outcome byWindowsPath = RunCaptured(u"\"" + kPrintArgs + u"\" x", folder.Windows().c_str());
    ASSERT_TRUE(byWindowsPath.started);
    EXPECT_EQ(Fields(byWindowsPath.output), (std::vector<std::string>{folder.Path().string(), "x"}));

    const Outcome byLinuxPath = RunCaptured(u"/bin/sh -c \"echo out; echo err >&2\"");
    ASSERT_TRUE(byLinuxPath.started);
    EXPECT_EQ(byLinuxPath.output, "out\nerr\n");  // both streams reach the pipe

    const Outcome searchedWithExe = RunCaptured(u"node.exe -e \"console.log(1+1)\"");
    ASSERT_TRUE(searchedWithExe.started);
    EXPECT_EQ(searchedWithExe.output, "2\n");
}

TEST_F(ProcessTest, MissingProgramsAndFoldersFailTheStart) {
    TempFolder folder;
    std::ofstream(folder.Path() / "plain") << "not a program";
    fs::permissions(folder.Path() / "plain", fs::perms::owner_read | fs::perms::owner_write);
    const struct {
        std::u16string commandLine;
        const char16_t* directory;
        win::DWORD error;
    } cases[] = {
        {u"\"C:\\Program Files\\Microsoft VS Code\\Code.exe\" \"C:\\x\\index.html\"", nullptr, win::ERROR_FILE_NOT_FOUND},
        {u"no-such-program-anywhere", nullptr, win::ERROR_FILE_NOT_FOUND},
        {u"\"" + folder.Windows("plain") + u"\"", nullptr, win::ERROR_FILE_NOT_FOUND},  // not executable
        {u"\"\" x", nullptr, win::ERROR_FILE_NOT_FOUND},
        {u"\"" + kPrintArgs + u"\"", u"C:\\no\\such\\folder", win::ERROR_DIRECTORY},
    };
    for (const auto& c : cases) {
        const Outcome run = RunCaptured(c.commandLine, c.directory);
        EXPECT_FALSE(run.started) << win::ToLinuxPath(c.commandLine);
        EXPECT_EQ(run.error, c.error) << win::ToLinuxPath(c.commandLine);
    }
}

// A child whose output nobody reads never stalls: once the reader has closed its end, writes
// fail (as on Windows) instead of blocking or ending the child by a signal.
TEST_F(ProcessTest, AChildNeverStallsOnAPipeWhoseReaderHasGone) {
    win::SECURITY_ATTRIBUTES inheritable{sizeof(win::SECURITY_ATTRIBUTES), nullptr, win::TRUE};
    win::HANDLE readEnd, writeEnd;
    ASSERT_TRUE(win::CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
    win::SetHandleInformation(readEnd, win::HANDLE_FLAG_INHERIT, 0);
    win::STARTUPINFOW startup;
    win::GetStartupInfoW(&startup);
    startup.dwFlags |= win::STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = writeEnd;
    std::u16string line = u"\"" + kPrintArgs + u"\" --flood 4000000";
    win::PROCESS_INFORMATION info{};
    ASSERT_TRUE(win::CreateProcessW(nullptr, line.data(), nullptr, nullptr, win::TRUE, 0, nullptr, nullptr, &startup, &info));
    reaper.Watch(static_cast<pid_t>(info.dwProcessId));
    win::CloseHandle(writeEnd);
    win::CloseHandle(readEnd);
    EXPECT_EQ(win::WaitForSingleObject(info.hProcess, 10000), win::WAIT_OBJECT_0);
    win::DWORD code = 0;
    EXPECT_TRUE(win::GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, 3u);  // its write failed; it was not killed
    win::CloseHandle(info.hProcess);
    win::CloseHandle(info.hThread);
}

TEST_F(ProcessTest, WritingToAPipeWithoutReaderFailsInsteadOfEndingTheProcess) {
    win::HANDLE readEnd, writeEnd;
    ASSERT_TRUE(win::CreatePipe(&readEnd, &writeEnd, nullptr, 0));
    win::CloseHandle(readEnd);
    win::DWORD written = 1;
    EXPECT_FALSE(win::WriteFile(writeEnd, "abc", 3, &written, nullptr));
    EXPECT_EQ(win::GetLastError(), win::ERROR_BROKEN_PIPE);
    EXPECT_EQ(written, 0u);
    win::CloseHandle(writeEnd);
    EXPECT_FALSE(win::CloseHandle(writeEnd));  // once only
    EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_HANDLE);
}

TEST_F(ProcessTest, HandlesThatAreNotInheritedStayWithTheParent) {
    win::SECURITY_ATTRIBUTES inheritable{sizeof(win::SECURITY_ATTRIBUTES), nullptr, win::TRUE};
    win::HANDLE readEnd, writeEnd;
    ASSERT_TRUE(win::CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
    win::PROCESS_INFORMATION node = Start(kNodeSleeps);  // inheritHandles FALSE
    win::CloseHandle(writeEnd);
    char byte;
    win::DWORD got = 1;
    EXPECT_FALSE(win::ReadFile(readEnd, &byte, 1, &got, nullptr));  // no writer is left: the end at once
    EXPECT_EQ(win::GetLastError(), win::ERROR_BROKEN_PIPE);
    win::CloseHandle(readEnd);
    EXPECT_TRUE(win::TerminateProcess(node.hProcess, 0));
    win::CloseHandle(node.hProcess);
    win::CloseHandle(node.hThread);
}

// The entries of a snapshot, by process id.
std::map<win::DWORD, win::PROCESSENTRY32W> Snapshot() {
    std::map<win::DWORD, win::PROCESSENTRY32W> entries;
    win::HANDLE snapshot = win::CreateToolhelp32Snapshot(win::TH32CS_SNAPPROCESS, 0);
    EXPECT_NE(snapshot, win::INVALID_HANDLE_VALUE);
    win::PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (bool more = win::Process32FirstW(snapshot, &entry); more; more = win::Process32NextW(snapshot, &entry))
        entries[entry.th32ProcessID] = entry;
    EXPECT_EQ(win::GetLastError(), win::ERROR_NO_MORE_FILES);
    win::CloseHandle(snapshot);
    return entries;
}

std::u16string NameOf(const win::PROCESSENTRY32W& entry) { return entry.szExeFile; }

TEST_F(ProcessTest, SnapshotsShowExecutablesTheWindowsWay) {
    win::PROCESS_INFORMATION node = Start(kNodeSleeps);
    const auto entries = Snapshot();
    ASSERT_TRUE(entries.count(node.dwProcessId));
    EXPECT_EQ(NameOf(entries.at(node.dwProcessId)), u"node.exe");
    EXPECT_EQ(entries.at(node.dwProcessId).th32ParentProcessID, win::GetCurrentProcessId());
    ASSERT_TRUE(entries.count(win::GetCurrentProcessId()));
    EXPECT_EQ(NameOf(entries.at(win::GetCurrentProcessId())),
              win::ToWindowsPath(fs::path(ORV_TEST_PROGRAM_NAME).filename().string()) + u".exe");

    win::DWORD code = 0;
    EXPECT_TRUE(win::GetExitCodeProcess(node.hProcess, &code));
    EXPECT_EQ(code, win::STILL_ACTIVE);
    EXPECT_TRUE(win::TerminateProcess(node.hProcess, 5));
    EXPECT_TRUE(win::GetExitCodeProcess(node.hProcess, &code));
    EXPECT_EQ(code, 5u);
    EXPECT_FALSE(Snapshot().count(node.dwProcessId));  // ended processes are not listed
    EXPECT_FALSE(win::TerminateProcess(node.hProcess, 0));
    EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
    win::CloseHandle(node.hProcess);
    win::CloseHandle(node.hThread);
}

// Limited to this process's tree, a snapshot shows this process and its children only.
TEST_F(ProcessTest, SnapshotsCanBeLimitedToTheTreeOfOneProcess) {
    win::PROCESS_INFORMATION node = Start(kNodeSleeps);
    const win::DWORD self = win::GetCurrentProcessId();
    win::automation::LimitProcessSnapshots(self);
    const auto limited = Snapshot();
    win::automation::LimitProcessSnapshots(0);
    EXPECT_TRUE(limited.count(self));
    EXPECT_TRUE(limited.count(node.dwProcessId));
    for (const auto& [pid, entry] : limited)
        EXPECT_TRUE(pid == self || entry.th32ParentProcessID == self) << "process " << pid;
    EXPECT_GT(Snapshot().size(), limited.size()) << "init at least runs outside the tree";
    win::TerminateProcess(node.hProcess, 0);
    win::CloseHandle(node.hProcess);
    win::CloseHandle(node.hThread);
}

TEST_F(ProcessTest, SnapshotWalksCheckTheirArguments) {
    win::HANDLE snapshot = win::CreateToolhelp32Snapshot(win::TH32CS_SNAPPROCESS, 0);
    win::PROCESSENTRY32W entry{};
    entry.dwSize = 8;
    EXPECT_FALSE(win::Process32FirstW(snapshot, &entry));
    EXPECT_EQ(win::GetLastError(), win::ERROR_BAD_LENGTH);
    EXPECT_FALSE(win::Process32FirstW(snapshot, nullptr));
    win::CloseHandle(snapshot);
    entry.dwSize = sizeof entry;
    EXPECT_FALSE(win::Process32FirstW(snapshot, &entry));  // closed
    EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_HANDLE);
}

// The watcher's way: cmd.exe starts Node.js, which starts another; ending cmd.exe ends them all
// and leaves a separate Node.js process running.
TEST_F(ProcessTest, TerminateProcessEndsTheTreeAndNothingElse) {
    win::PROCESS_INFORMATION separate = Start(kNodeSleeps);
    win::SHELLEXECUTEINFOW launch{};
    launch.cbSize = sizeof launch;
    launch.fMask = win::SEE_MASK_NOCLOSEPROCESS;
    launch.lpFile = u"cmd.exe";
    const std::u16string parameters =
        u"/c node -e \"require('child_process').spawn(process.execPath,['-e','setTimeout(()=>{},30000)'],"
        u"{stdio:'ignore'});setTimeout(()=>{},30000)\" & cd";
    launch.lpParameters = parameters.c_str();
    launch.nShow = win::SW_HIDE;
    ASSERT_TRUE(win::ShellExecuteExW(&launch));
    ASSERT_NE(launch.hProcess, nullptr);
    const pid_t root = static_cast<pid_t>(win::GetProcessId(launch.hProcess));
    reaper.Watch(root);

    // cmd.exe stays the parent of the first Node.js process, which starts the second.
    ASSERT_TRUE(WaitUntil([&] { return Descendants(root).size() >= 2; }));
    const std::set<pid_t> tree = Descendants(root);
    const auto entries = Snapshot();
    EXPECT_EQ(NameOf(entries.at(static_cast<win::DWORD>(root))), u"cmd.exe");
    for (pid_t pid : tree) EXPECT_EQ(NameOf(entries.at(static_cast<win::DWORD>(pid))), u"node.exe");

    EXPECT_TRUE(win::TerminateProcess(launch.hProcess, 0));
    EXPECT_TRUE(WaitUntil([&] {
        for (pid_t pid : tree)
            if (IsRunning(pid)) return false;
        return !IsRunning(root);
    }));
    win::DWORD code = 1;
    EXPECT_TRUE(win::GetExitCodeProcess(launch.hProcess, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(IsRunning(static_cast<pid_t>(separate.dwProcessId)));
    win::CloseHandle(launch.hProcess);
    win::TerminateProcess(separate.hProcess, 0);
    win::CloseHandle(separate.hProcess);
    win::CloseHandle(separate.hThread);
}

// A descendant whose parent has already gone is no longer linked to the tree by its parent; it
// is still ended, through the process group.
TEST_F(ProcessTest, TerminateProcessEndsDescendantsWhoseParentHasGone) {
    TempFolder folder;
    const std::string pidFile = (folder.Path() / "pid").string();
    std::u16string line = u"node -e \"const c=require('child_process').spawn(process.execPath,"
                          u"['-e','setTimeout(()=>{},30000)'],{stdio:'ignore'});c.unref();"
                          u"require('fs').writeFileSync(process.argv[1],String(c.pid))\" \"" +
                          std::u16string(pidFile.begin(), pidFile.end()) + u"\"";  // arguments are not mapped
    win::PROCESS_INFORMATION node = Start(line);
    ASSERT_EQ(win::WaitForSingleObject(node.hProcess, 10000), win::WAIT_OBJECT_0);  // the parent is gone
    std::ifstream file(pidFile);
    pid_t orphan = 0;
    ASSERT_TRUE(file >> orphan);
    reaper.Watch(orphan);
    ASSERT_TRUE(IsRunning(orphan));

    EXPECT_FALSE(win::TerminateProcess(node.hProcess, 0));  // the process itself had ended
    EXPECT_TRUE(WaitUntil([&] { return !IsRunning(orphan); }));
    win::CloseHandle(node.hProcess);
    win::CloseHandle(node.hThread);
}

TEST_F(ProcessTest, ProcessesCanBeOpenedByIdAndWaitedFor) {
    win::PROCESS_INFORMATION node = Start(kNodeSleeps);
    win::HANDLE opened = win::OpenProcess(win::PROCESS_ALL_ACCESS, win::FALSE, node.dwProcessId);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(win::WaitForSingleObject(opened, 20), win::WAIT_TIMEOUT);
    EXPECT_TRUE(win::TerminateProcess(opened, 0));
    EXPECT_EQ(win::WaitForSingleObject(node.hProcess, 10000), win::WAIT_OBJECT_0);
    EXPECT_EQ(win::WaitForSingleObject(opened, 10000), win::WAIT_OBJECT_0);
    win::CloseHandle(opened);
    win::CloseHandle(node.hProcess);
    win::CloseHandle(node.hThread);
    EXPECT_EQ(win::OpenProcess(win::PROCESS_ALL_ACCESS, win::FALSE, 0), nullptr);
    EXPECT_EQ(win::WaitForSingleObject(nullptr, 0), win::WAIT_FAILED);
}

}  // namespace
