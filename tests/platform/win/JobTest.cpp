// Job objects: a kill-on-close job ends its processes with their whole trees when it is closed,
// terminated, or when the process that holds it ends in any way (the holder here is a forked
// child of the test); processes outside the job run on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ProcessSupport.h"
#include "TempFolder.h"
#include "win/Job.h"
#include "win/Process.h"
#include "win/Shell.h"

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

constexpr char kKeeperName[] = "OrvWinJobKeeper";

// The watcher's shape: cmd.exe runs Node.js, which starts a second Node.js. The caller closes
// the handle.
win::HANDLE StartCommandProcessorTree() {
    win::SHELLEXECUTEINFOW launch{};
    launch.cbSize = sizeof launch;
    launch.fMask = win::SEE_MASK_NOCLOSEPROCESS;
    launch.lpFile = u"cmd.exe";
    const std::u16string parameters =
        u"/c node -e \"require('child_process').spawn(process.execPath,['-e','setTimeout(()=>{},30000)'],"
        u"{stdio:'ignore'});setTimeout(()=>{},30000)\" & cd";
    launch.lpParameters = parameters.c_str();
    launch.nShow = win::SW_HIDE;
    return win::ShellExecuteExW(&launch) ? launch.hProcess : nullptr;
}

// The root and its descendants once the second Node.js runs; empty when it never does.
std::set<pid_t> WholeTree(pid_t root) {
    if (!WaitUntil([&] { return Descendants(root).size() >= 2; })) return {};
    std::set<pid_t> tree = Descendants(root);
    tree.insert(root);
    return tree;
}

bool AllEnd(const std::set<pid_t>& pids) {
    return WaitUntil([&] {
        for (pid_t pid : pids)
            if (IsRunning(pid)) return false;
        return true;
    });
}

win::HANDLE KillOnCloseJob() {
    win::HANDLE job = win::CreateJobObjectW(nullptr, nullptr);
    if (!job) return nullptr;
    win::JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = win::JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!win::SetInformationJobObject(job, win::JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        win::CloseHandle(job);
        return nullptr;
    }
    return job;
}

// The base name of a process's executable.
std::string ExecutableName(pid_t pid) {
    std::error_code error;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error).filename().string();
}

class JobTest : public ::testing::Test {
protected:
    // A Node.js process outside every job, which must outlive each case's job.
    void SetUp() override {
        win::STARTUPINFOW startup;
        win::GetStartupInfoW(&startup);
        std::u16string line = u"node -e \"setTimeout(()=>{},30000)\"";
        ASSERT_TRUE(win::CreateProcessW(nullptr, line.data(), nullptr, nullptr, win::FALSE, 0, nullptr, nullptr,
                                        &startup, &m_outsider));
        reaper.Watch(static_cast<pid_t>(m_outsider.dwProcessId));
    }
    void TearDown() override {
        EXPECT_TRUE(IsRunning(static_cast<pid_t>(m_outsider.dwProcessId))) << "a process outside the job was ended";
        win::TerminateProcess(m_outsider.hProcess, 0);
        win::CloseHandle(m_outsider.hProcess);
        win::CloseHandle(m_outsider.hThread);
    }

    ProcessReaper reaper;

private:
    win::PROCESS_INFORMATION m_outsider{};
};

// Closing the job's last handle ends its processes only when the job kills on close; terminating
// it always does, with the exit code given.
TEST_F(JobTest, ClosingOrTerminatingTheJobEndsItsProcessTrees) {
    enum class End { Close, Terminate };
    const struct {
        const char* name;
        bool killOnClose;
        End end;
        bool treeEnds;
    } cases[] = {
        {"close, kill on close", true, End::Close, true},
        {"close, no limit", false, End::Close, false},
        {"terminate", false, End::Terminate, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        win::HANDLE job = c.killOnClose ? KillOnCloseJob() : win::CreateJobObjectW(nullptr, nullptr);
        ASSERT_NE(job, nullptr);
        win::HANDLE process = StartCommandProcessorTree();
        ASSERT_NE(process, nullptr);
        const pid_t root = static_cast<pid_t>(win::GetProcessId(process));
        reaper.Watch(root);
        ASSERT_TRUE(win::AssignProcessToJobObject(job, process));
        const std::set<pid_t> tree = WholeTree(root);  // the second Node.js started after the assignment
        ASSERT_EQ(tree.size(), 3u);

        if (c.end == End::Terminate) {
            EXPECT_TRUE(win::TerminateJobObject(job, 7));
            win::DWORD code = 0;
            EXPECT_TRUE(win::GetExitCodeProcess(process, &code));
            EXPECT_EQ(code, 7u);
        }
        EXPECT_TRUE(win::CloseHandle(job));
        if (c.treeEnds) {
            EXPECT_TRUE(AllEnd(tree));
        } else {
            for (pid_t pid : tree) EXPECT_TRUE(IsRunning(pid)) << "process " << pid;
            win::TerminateProcess(process, 0);
        }
        win::CloseHandle(process);
    }
}

// How the process that holds a job can end. None of them runs the test's code afterwards.
enum class HolderEnd { Kill, Interrupt, Terminate, Abort, Exit };

// The holder, a forked child: makes a kill-on-close job, starts the tree into it, reports the
// tree's pids on the pipe and then ends as told (or waits for its signal). Its standard output is
// the harness's pipe, which the tree inherits.
[[noreturn]] void RunHolder(int report, int output, HolderEnd end) {
    dup2(output, STDOUT_FILENO);
    win::HANDLE job = KillOnCloseJob();
    win::HANDLE process = job ? StartCommandProcessorTree() : nullptr;
    if (!process || !win::AssignProcessToJobObject(job, process)) _exit(3);
    std::string pids;
    for (pid_t pid : WholeTree(static_cast<pid_t>(win::GetProcessId(process)))) pids += std::to_string(pid) + " ";
    pids += "\n";
    if (write(report, pids.data(), pids.size()) != static_cast<ssize_t>(pids.size())) _exit(4);
    if (end == HolderEnd::Abort) std::abort();
    if (end == HolderEnd::Exit) std::exit(0);
    for (;;) pause();
}

// The holder ends without closing its job: killed, interrupted, terminated, crashed, or through
// exit(). Its job's processes end with it, and the keeper never holds the harness's output open.
TEST_F(JobTest, TheJobsProcessesEndWithTheProcessThatHoldsIt) {
    const struct {
        const char* name;
        HolderEnd end;
        int signal;  // sent by the test; 0: the holder ends by itself
    } cases[] = {
        {"SIGKILL", HolderEnd::Kill, SIGKILL},      {"SIGINT", HolderEnd::Interrupt, SIGINT},
        {"SIGTERM", HolderEnd::Terminate, SIGTERM}, {"abort", HolderEnd::Abort, 0},
        {"exit", HolderEnd::Exit, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int report[2], output[2];
        ASSERT_EQ(pipe(report), 0);
        ASSERT_EQ(pipe(output), 0);
        std::fflush(nullptr);
        const pid_t holder = fork();
        ASSERT_GE(holder, 0);
        if (holder == 0) {
            close(report[0]);
            close(output[0]);
            RunHolder(report[1], output[1], c.end);
        }
        close(report[1]);
        close(output[1]);
        FILE* reported = fdopen(report[0], "r");
        char line[256] = {};
        ASSERT_NE(std::fgets(line, sizeof line, reported), nullptr);
        std::fclose(reported);
        std::set<pid_t> tree;
        std::istringstream pids(line);
        for (pid_t pid = 0; pids >> pid;) tree.insert(pid);
        for (pid_t pid : tree) reaper.Watch(pid);
        EXPECT_EQ(tree.size(), 3u);

        if (c.signal) kill(holder, c.signal);
        int status = 0;
        ASSERT_EQ(waitpid(holder, &status, 0), holder);
        EXPECT_TRUE(AllEnd(tree));
        // Every writer of the harness's pipe has gone: the tree, and the keeper, which never had it.
        char byte;
        ssize_t got = 0;
        do {
            got = read(output[0], &byte, 1);
        } while (got > 0);
        EXPECT_EQ(got, 0);
        close(output[0]);
    }
}

// A program started suspended, with the shell's command; the caller closes both handles.
win::PROCESS_INFORMATION StartSuspended(const std::string& command) {
    win::STARTUPINFOW startup;
    win::GetStartupInfoW(&startup);
    std::u16string line = u"sh -c \"" + std::u16string(command.begin(), command.end()) + u"\"";
    win::PROCESS_INFORMATION process{};
    if (!win::CreateProcessW(nullptr, line.data(), nullptr, nullptr, win::FALSE, win::CREATE_SUSPENDED, nullptr,
                             nullptr, &startup, &process))
        return {};
    return process;
}

// The suspended start: the process exists (a job can take it) but its program's first action
// happens only after ResumeThread; a process that is never resumed, because its handles are
// closed or its starter ends, never runs its program and ends.
TEST_F(JobTest, ASuspendedProcessRunsNothingUntilItIsResumed) {
    const testing_support::TempFolder scratch("orv-job");
    const fs::path ran = scratch.Path() / "ran", never = scratch.Path() / "never";
    win::PROCESS_INFORMATION process = StartSuspended("echo > " + ran.string() + "; exec sleep 30");
    ASSERT_NE(process.hProcess, nullptr);
    reaper.Watch(static_cast<pid_t>(process.dwProcessId));
    win::HANDLE job = KillOnCloseJob();
    ASSERT_TRUE(win::AssignProcessToJobObject(job, process.hProcess)) << "a job takes a suspended process";
    win::Sleep(300);
    EXPECT_FALSE(fs::exists(ran)) << "the program ran before it was resumed";
    EXPECT_EQ(win::ResumeThread(process.hThread), 1u);
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(ran); }));
    EXPECT_EQ(win::ResumeThread(process.hProcess), 0u) << "it runs already";
    EXPECT_TRUE(win::CloseHandle(job));
    EXPECT_TRUE(AllEnd({static_cast<pid_t>(process.dwProcessId)}));
    win::CloseHandle(process.hProcess);
    win::CloseHandle(process.hThread);
    EXPECT_EQ(win::ResumeThread(process.hThread), static_cast<win::DWORD>(-1));
    EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_HANDLE);

    win::PROCESS_INFORMATION dropped = StartSuspended("echo > " + never.string());
    ASSERT_NE(dropped.hProcess, nullptr);
    win::CloseHandle(dropped.hProcess);
    win::CloseHandle(dropped.hThread);
    EXPECT_TRUE(AllEnd({static_cast<pid_t>(dropped.dwProcessId)}));
    EXPECT_FALSE(fs::exists(never)) << "a process never resumed ran its program";
}

// The holder is killed after it put the suspended process into its job and before it resumed it
// (the moment in which a process started running could escape): the process ends with the holder
// and its program never runs.
TEST_F(JobTest, AProcessOfAJobIsInItBeforeItRunsAnything) {
    const testing_support::TempFolder scratch("orv-job");
    const fs::path ran = scratch.Path() / "ran";
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    std::fflush(nullptr);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(report[0]);
        win::HANDLE job = KillOnCloseJob();
        win::PROCESS_INFORMATION process = StartSuspended("echo > " + ran.string() + "; exec sleep 30");
        if (!job || !process.hProcess || !win::AssignProcessToJobObject(job, process.hProcess)) _exit(3);
        const std::string pid = std::to_string(process.dwProcessId) + "\n";
        if (write(report[1], pid.data(), pid.size()) != static_cast<ssize_t>(pid.size())) _exit(4);
        raise(SIGKILL);
    }
    close(report[1]);
    FILE* reported = fdopen(report[0], "r");
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, reported), nullptr);
    std::fclose(reported);
    const pid_t started = static_cast<pid_t>(std::atoi(line));
    reaper.Watch(started);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    EXPECT_TRUE(AllEnd({started}));
    EXPECT_FALSE(fs::exists(ran)) << "the process ran outside its job";
}

// A descendant that detaches (a new session, its parent gone, as a daemon does) is adopted by the
// job's process, which it was started into before it ran, and ends with the job: when the job is
// closed and when it is terminated.
TEST_F(JobTest, ADescendantThatDetachesEndsWithTheJob) {
    for (bool terminate : {false, true}) {
        SCOPED_TRACE(terminate ? "terminated" : "closed");
        const testing_support::TempFolder scratch("orv-job");
        const fs::path pidFile = scratch.Path() / "detached";
        win::HANDLE job = KillOnCloseJob();
        ASSERT_NE(job, nullptr);
        win::PROCESS_INFORMATION process = StartSuspended(
            "setsid -f sh -c 'echo $$ > " + pidFile.string() + ".new; mv " + pidFile.string() + ".new " +
            pidFile.string() + "; exec sleep 30'; exec sleep 30");
        ASSERT_NE(process.hProcess, nullptr);
        reaper.Watch(static_cast<pid_t>(process.dwProcessId));
        ASSERT_TRUE(win::AssignProcessToJobObject(job, process.hProcess));
        ASSERT_EQ(win::ResumeThread(process.hThread), 1u);
        ASSERT_TRUE(WaitUntil([&] { return fs::exists(pidFile); }));
        std::ifstream in(pidFile);
        pid_t detached = 0;
        in >> detached;
        ASSERT_GT(detached, 0);
        reaper.Watch(detached);
        EXPECT_TRUE(WaitUntil([&] { return Descendants(static_cast<pid_t>(process.dwProcessId)).count(detached) > 0; }))
            << "the detached process is adopted inside the tree";
        if (terminate) {
            EXPECT_TRUE(win::TerminateJobObject(job, 0));
        }
        EXPECT_TRUE(win::CloseHandle(job));
        EXPECT_TRUE(AllEnd({static_cast<pid_t>(process.dwProcessId), detached}));
        win::CloseHandle(process.hProcess);
        win::CloseHandle(process.hThread);
    }
}

TEST_F(JobTest, JobsCheckTheirArgumentsAndTheirKeeperIsNoProcessOfTheSnapshots) {
    win::HANDLE job = win::CreateJobObjectW(nullptr, nullptr);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(win::CreateJobObjectW(nullptr, u"named"), nullptr);
    EXPECT_EQ(win::GetLastError(), win::ERROR_NOT_SUPPORTED);

    win::JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = win::JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE | 0x8;  // a process limit
    EXPECT_FALSE(win::SetInformationJobObject(job, win::JobObjectExtendedLimitInformation, &limits, sizeof limits));
    EXPECT_EQ(win::GetLastError(), win::ERROR_NOT_SUPPORTED);
    limits.BasicLimitInformation.LimitFlags = win::JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    EXPECT_FALSE(win::SetInformationJobObject(job, win::JobObjectExtendedLimitInformation, &limits, 8));
    EXPECT_EQ(win::GetLastError(), win::ERROR_BAD_LENGTH);
    EXPECT_TRUE(win::SetInformationJobObject(job, win::JobObjectBasicLimitInformation, &limits.BasicLimitInformation,
                                             sizeof limits.BasicLimitInformation));

    EXPECT_FALSE(win::AssignProcessToJobObject(job, job));
    EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_HANDLE);
    win::STARTUPINFOW startup;
    win::GetStartupInfoW(&startup);
    std::u16string line = u"node -e \"\"";
    win::PROCESS_INFORMATION ended{};
    ASSERT_TRUE(win::CreateProcessW(nullptr, line.data(), nullptr, nullptr, win::FALSE, 0, nullptr, nullptr, &startup,
                                    &ended));
    ASSERT_EQ(win::WaitForSingleObject(ended.hProcess, 10000), win::WAIT_OBJECT_0);
    EXPECT_FALSE(win::AssignProcessToJobObject(job, ended.hProcess));
    EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
    win::CloseHandle(ended.hProcess);
    win::CloseHandle(ended.hThread);

    // The keeper runs beside this process, but a snapshot has no such process, as on Windows.
    pid_t keeper = 0;
    for (pid_t pid : Descendants(getpid()))
        if (ExecutableName(pid) == kKeeperName) keeper = pid;
    ASSERT_NE(keeper, 0);
    win::HANDLE snapshot = win::CreateToolhelp32Snapshot(win::TH32CS_SNAPPROCESS, 0);
    win::PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (bool more = win::Process32FirstW(snapshot, &entry); more; more = win::Process32NextW(snapshot, &entry))
        EXPECT_NE(entry.th32ProcessID, static_cast<win::DWORD>(keeper)) << "the keeper is listed";
    win::CloseHandle(snapshot);

    EXPECT_TRUE(win::CloseHandle(job));
    EXPECT_FALSE(IsRunning(keeper)) << "the keeper has exited when the job's last handle is closed";
    EXPECT_FALSE(win::TerminateJobObject(job, 0));
    EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_HANDLE);
}

}  // namespace
