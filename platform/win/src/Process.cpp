// Processes with Windows semantics on fork and exec. A process handle holds the pid; a process
// started here is reaped by whoever asks about it first (wait, exit code, termination), or,
// when its last handle closes first, by a later call of this library. Each started process
// leads a process group of its own, so that its descendants can be found even after the process
// between them and it has gone.
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "CommandLine.h"
#include "Handles.h"
#include "ProcFs.h"
#include "ProcessTree.h"
#include "Processes.h"
#include "Utf.h"
#include "win/Automation.h"
#include "win/Path.h"
#include "win/Window.h"

extern char** environ;

namespace win {
namespace {

// Children whose handles all closed before they were reaped, and the pids started as cmd.exe.
struct Children {
    std::mutex mutex;
    std::vector<pid_t> unreaped;
    std::set<pid_t> commandProcessors;
};

// Never destroyed: handles, and the jobs that hold processes, may still be released while the
// program's static objects are destroyed at exit.
Children& TheChildren() {
    static Children& children = *new Children;
    return children;
}

// Every CreateProcessW call, for the automation interface.
struct StartLog {
    std::mutex mutex;
    std::vector<automation::ProcessStart> entries;
};

StartLog& TheStartLog() {
    static StartLog& log = *new StartLog;
    return log;
}

void RecordStart(LPWSTR commandLine, DWORD creationFlags, const STARTUPINFOW* startupInfo, DWORD processId) {
    const int show = startupInfo && (startupInfo->dwFlags & STARTF_USESHOWWINDOW) ? startupInfo->wShowWindow
                                                                                   : SW_SHOWDEFAULT;
    StartLog& log = TheStartLog();
    std::lock_guard lock(log.mutex);
    log.entries.push_back({std::u16string(View(commandLine)), creationFlags, show, processId != 0, processId});
}

void ForgetChild(pid_t pid) {
    Children& children = TheChildren();
    std::lock_guard lock(children.mutex);
    children.commandProcessors.erase(pid);
}

void ReapUnreaped() {
    Children& children = TheChildren();
    std::lock_guard lock(children.mutex);
    std::erase_if(children.unreaped, [&](pid_t pid) {
        const pid_t result = waitpid(pid, nullptr, WNOHANG);
        if (result == 0) return false;
        children.commandProcessors.erase(pid);
        return true;
    });
}

DWORD ExitCodeOf(int status) {
    if (WIFEXITED(status)) return static_cast<DWORD>(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return static_cast<DWORD>(128 + WTERMSIG(status));
    return 0;
}

}  // namespace

struct ProcessObject : KernelObject {
    ProcessObject(pid_t pid, bool ourChild, unsigned long long startTime)
        : pid(pid), ourChild(ourChild), startTime(startTime) {}
    ~ProcessObject() override {
        // A process never resumed reads the end of its resume pipe and ends without running.
        if (resumePipe >= 0) close(resumePipe);
        if (startErrorPipe >= 0) close(startErrorPipe);
        if (!ourChild || ended) return;
        Children& children = TheChildren();
        std::lock_guard lock(children.mutex);
        children.unreaped.push_back(pid);
    }

    // Whether the process has ended; reaps our own child. Call with mutex held.
    bool Ended() {
        if (ended) return true;
        if (ourChild) {
            int status = 0;
            const pid_t result = waitpid(pid, &status, WNOHANG);
            if (result == 0) return false;
            Finish(result == pid ? ExitCodeOf(status) : 0);
        } else {
            std::optional<ProcStat> stat = ReadProcStat(pid);
            if (stat && stat->state != 'Z' && stat->state != 'X' && stat->startTime == startTime) return false;
            Finish(0);  // not ours: its exit code cannot be known
        }
        return true;
    }
    void Finish(DWORD code) {
        ended = true;
        exitCode = code;
        if (ourChild) ForgetChild(pid);
    }

    const pid_t pid;
    const bool ourChild;
    const unsigned long long startTime;
    std::mutex mutex;
    bool ended = false;
    DWORD exitCode = STILL_ACTIVE;
    // Of a process started suspended, until it is resumed: the write end of the pipe it waits on
    // before its exec, and the read end of the pipe that tells a failed exec; -1 otherwise.
    int resumePipe = -1;
    int startErrorPipe = -1;
    bool keepOrphans = false;  // becomes a child subreaper when resumed
};

namespace {

// ---- starting ----

// What a suspended child reads before its exec: run the program, or become a child subreaper
// first. The end of the pipe instead (its starter closed every handle, or ended) ends the child.
constexpr char kResume = 'r';
constexpr char kResumeKeepingOrphans = 'k';
constexpr int kNeverResumed = 127;

DWORD ErrorOfErrno(int error) {
    switch (error) {
    case ENOENT: case ENOTDIR: return ERROR_FILE_NOT_FOUND;
    case EACCES: case EPERM: return ERROR_ACCESS_DENIED;
    case ENOEXEC: return ERROR_BAD_FORMAT;
    case ENOMEM: case EAGAIN: return ERROR_NOT_ENOUGH_MEMORY;
    default: return ERROR_INVALID_PARAMETER;
    }
}

// What the child needs, prepared before fork: after it only async-signal-safe calls are made.
struct ChildSetup {
    const char* program;
    char* const* argv;
    const char* directory;  // null: the caller's
    int streams[3];         // -1: inherited as they are
    std::vector<int> keep;  // inheritable descriptors, ascending
    std::vector<int> open;  // every descriptor that stays open until exec, ascending
    int errorPipe;
    int resumePipe;  // the read end a suspended child waits on; -1: not suspended
};

[[noreturn]] void ReportAndExit(int errorPipe) {
    const int error = errno;
    ssize_t ignored = write(errorPipe, &error, sizeof error);
    (void)ignored;
    _exit(127);
}

void CloseRange(unsigned low, unsigned high) {
    if (close_range(low, high, 0) != 0)
        for (unsigned fd = low; fd <= high && fd < 65536; ++fd) close(static_cast<int>(fd));
}

// A suspended child waits until it is resumed; it never runs the program if it is not.
void AwaitResume(int resumePipe) {
    char order = 0;
    ssize_t got;
    do {
        got = read(resumePipe, &order, 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) _exit(kNeverResumed);
    if (order == kResumeKeepingOrphans) prctl(PR_SET_CHILD_SUBREAPER, 1);
}

// Closes every descriptor from 3 on except those in open (ascending).
void CloseAllBut(const std::vector<int>& open) {
    unsigned low = 3;
    for (int fd : open) {
        if (fd < 0 || static_cast<unsigned>(fd) < low) continue;
        if (static_cast<unsigned>(fd) > low) CloseRange(low, static_cast<unsigned>(fd) - 1);
        low = static_cast<unsigned>(fd) + 1;
    }
    CloseRange(low, ~0U);
}

[[noreturn]] void RunChild(const ChildSetup& setup) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Writing to a pipe whose reader has gone fails, as on Windows, instead of ending the child.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);
    setpgid(0, 0);
    for (int fd : setup.keep) fcntl(fd, F_SETFD, 0);
    int copies[3] = {-1, -1, -1};
    for (int i = 0; i < 3; ++i)  // copies first, so that streams may be given in any order
        if (setup.streams[i] >= 0 && (copies[i] = fcntl(setup.streams[i], F_DUPFD_CLOEXEC, 3)) < 0)
            ReportAndExit(setup.errorPipe);
    for (int i = 0; i < 3; ++i)
        if (copies[i] >= 0 && dup2(copies[i], i) < 0) ReportAndExit(setup.errorPipe);
    CloseAllBut(setup.open);
    if (setup.directory && chdir(setup.directory) != 0) ReportAndExit(setup.errorPipe);
    if (setup.resumePipe >= 0) AwaitResume(setup.resumePipe);
    execve(setup.program, setup.argv, environ);
    ReportAndExit(setup.errorPipe);
}

bool IsExecutableFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string SearchPath(const std::string& name) {
    const char* variable = getenv("PATH");
    const std::string path = variable && *variable ? variable : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string folder = end > start ? path.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + name;
        if (IsExecutableFile(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

bool EndsWithExe(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return end == ".exe";
}

}  // namespace

bool IsCommandProcessorProcess(int pid) {
    Children& children = TheChildren();
    std::lock_guard lock(children.mutex);
    return children.commandProcessors.count(pid) > 0;
}

std::string ResolveProgram(const std::u16string& name) {
    const std::string path = ToLinuxPath(name);
    std::vector<std::string> candidates{path};
    if (EndsWithExe(path)) candidates.push_back(path.substr(0, path.size() - 4));
    for (const std::string& candidate : candidates) {
        if (candidate.empty()) continue;
        if (candidate.find('/') != std::string::npos) {
            if (IsExecutableFile(candidate)) return std::filesystem::absolute(candidate).lexically_normal().string();
        } else if (std::string found = SearchPath(candidate); !found.empty()) {
            return found;
        }
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return {};
}

bool PlanCommandProcessorLaunch(std::u16string_view parameters, LaunchRequest& request) {
    std::string error;
    std::optional<ShellPlan> plan = PlanCommandProcessor(parameters, error);
    if (!plan) {
        std::fprintf(stderr, "cmd.exe: %s: %s\n", error.c_str(), Utf16ToUtf8(parameters).c_str());
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    request.program = "/bin/sh";
    request.argv = {"sh", "-c", plan->script, "cmd.exe"};
    request.argv.insert(request.argv.end(), plan->arguments.begin(), plan->arguments.end());
    request.commandProcessor = true;
    return true;
}

HANDLE StartProcess(const LaunchRequest& request, DWORD* processId) {
    if (!request.directory.empty() && !std::filesystem::is_directory(request.directory)) {
        SetLastError(ERROR_DIRECTORY);
        return nullptr;
    }
    ReapUnreaped();
    std::vector<char*> argv;
    for (const std::string& argument : request.argv) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    ChildSetup setup{request.program.c_str(), argv.data(), request.directory.empty() ? nullptr : request.directory.c_str(),
                     {-1, -1, -1}, {}, {}, -1, -1};
    int nullDevice = -1;
    if (request.useStdHandles) {
        for (int i = 0; i < 3; ++i) {
            setup.streams[i] = request.stdHandles[i] ? DescriptorOf(request.stdHandles[i]) : -1;
            if (setup.streams[i] < 0) {
                if (nullDevice < 0) nullDevice = open("/dev/null", O_RDWR | O_CLOEXEC);
                setup.streams[i] = nullDevice;
            }
        }
    }
    if (request.inheritHandles) setup.keep = InheritableDescriptors();
    setup.keep.insert(setup.keep.end(), request.passedDescriptors.begin(), request.passedDescriptors.end());
    std::sort(setup.keep.begin(), setup.keep.end());
    setup.keep.erase(std::unique(setup.keep.begin(), setup.keep.end()), setup.keep.end());
    std::erase_if(setup.keep, [](int fd) { return fd < 3; });

    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        if (nullDevice >= 0) close(nullDevice);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    int resumePipe[2] = {-1, -1};
    if (request.suspended && pipe2(resumePipe, O_CLOEXEC) != 0) {
        close(errorPipe[0]);
        close(errorPipe[1]);
        if (nullDevice >= 0) close(nullDevice);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    setup.errorPipe = errorPipe[1];
    setup.resumePipe = resumePipe[0];
    setup.open = setup.keep;
    for (int fd : {errorPipe[1], resumePipe[0]})
        if (fd >= 0) setup.open.insert(std::upper_bound(setup.open.begin(), setup.open.end(), fd), fd);
    // Held across fork so that the new pid is registered before anyone can reap it.
    std::unique_lock childrenLock(TheChildren().mutex);
    const pid_t pid = fork();
    if (pid == 0) RunChild(setup);
    close(errorPipe[1]);
    if (resumePipe[0] >= 0) close(resumePipe[0]);
    if (nullDevice >= 0) close(nullDevice);
    if (pid < 0) {
        close(errorPipe[0]);
        if (resumePipe[1] >= 0) close(resumePipe[1]);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    setpgid(pid, pid);  // also done by the child; whichever runs first
    if (request.commandProcessor) TheChildren().commandProcessors.insert(pid);
    childrenLock.unlock();
    if (request.suspended) {  // the exec, and what it reports, come with ResumeThread
        if (processId) *processId = static_cast<DWORD>(pid);
        std::optional<ProcStat> stat = ReadProcStat(pid);
        auto process = std::make_shared<ProcessObject>(pid, true, stat ? stat->startTime : 0);
        process->resumePipe = resumePipe[1];
        process->startErrorPipe = errorPipe[0];
        return AddHandle(std::move(process));
    }

    int childError = 0;
    ssize_t got;
    do {
        got = read(errorPipe[0], &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    close(errorPipe[0]);
    if (got == static_cast<ssize_t>(sizeof childError)) {  // the exec failed: nothing runs
        waitpid(pid, nullptr, 0);
        ForgetChild(pid);
        SetLastError(ErrorOfErrno(childError));
        return nullptr;
    }
    if (processId) *processId = static_cast<DWORD>(pid);
    std::optional<ProcStat> stat = ReadProcStat(pid);
    return AddHandle(std::make_shared<ProcessObject>(pid, true, stat ? stat->startTime : 0));
}

void GetStartupInfoW(STARTUPINFOW* info) {
    if (!info) return;
    *info = STARTUPINFOW{};
    info->cb = sizeof(STARTUPINFOW);
}

namespace {

BOOL CreateProcessFromLine(LPCWSTR applicationName, LPWSTR commandLine, BOOL inheritHandles, DWORD creationFlags,
                           LPCWSTR currentDirectory, STARTUPINFOW* startupInfo,
                           PROCESS_INFORMATION* processInformation) {
    const std::u16string line(View(commandLine));
    const std::vector<std::u16string> arguments = SplitCommandLine(line);
    const std::u16string program = applicationName ? std::u16string(View(applicationName)) : arguments[0];
    if (program.empty() || !processInformation) {
        SetLastError(program.empty() ? ERROR_FILE_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    LaunchRequest request;
    if (IsCommandProcessor(program)) {
        if (!PlanCommandProcessorLaunch(SplitProgram(line).rest, request)) return FALSE;
    } else {
        request.program = ResolveProgram(program);
        if (request.program.empty()) return FALSE;
        request.argv.push_back(request.program);
        for (size_t i = 1; i < arguments.size(); ++i) request.argv.push_back(Utf16ToUtf8(arguments[i]));
    }
    if (currentDirectory && *currentDirectory) request.directory = ToLinuxPath(View(currentDirectory));
    request.inheritHandles = inheritHandles != FALSE;
    request.suspended = (creationFlags & CREATE_SUSPENDED) != 0;
    if (startupInfo && (startupInfo->dwFlags & STARTF_USESTDHANDLES)) {
        request.useStdHandles = true;
        request.stdHandles[0] = startupInfo->hStdInput;
        request.stdHandles[1] = startupInfo->hStdOutput;
        request.stdHandles[2] = startupInfo->hStdError;
    }
    DWORD pid = 0;
    HANDLE process = StartProcess(request, &pid);
    if (!process) return FALSE;
    processInformation->hProcess = process;
    processInformation->hThread = AddHandle(FindHandle(process));
    processInformation->dwProcessId = pid;
    processInformation->dwThreadId = pid;
    return TRUE;
}

}  // namespace

BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, SECURITY_ATTRIBUTES*, SECURITY_ATTRIBUTES*,
                    BOOL inheritHandles, DWORD creationFlags, void* /*environment*/, LPCWSTR currentDirectory,
                    STARTUPINFOW* startupInfo, PROCESS_INFORMATION* processInformation) {
    const BOOL started = CreateProcessFromLine(applicationName, commandLine, inheritHandles, creationFlags,
                                               currentDirectory, startupInfo, processInformation);
    const DWORD error = GetLastError();
    RecordStart(commandLine, creationFlags, startupInfo, started ? processInformation->dwProcessId : 0);
    SetLastError(error);
    return started;
}

namespace automation {

std::vector<ProcessStart> StartedProcesses() {
    StartLog& log = TheStartLog();
    std::lock_guard lock(log.mutex);
    return log.entries;
}

void ClearStartedProcesses() {
    StartLog& log = TheStartLog();
    std::lock_guard lock(log.mutex);
    log.entries.clear();
}

}  // namespace automation

std::shared_ptr<ProcessObject> FindProcess(HANDLE handle) { return FindHandleOf<ProcessObject>(handle); }

DWORD ResumeThread(HANDLE thread) {
    std::shared_ptr<ProcessObject> process = FindProcess(thread);
    if (!process) {
        SetLastError(ERROR_INVALID_HANDLE);
        return static_cast<DWORD>(-1);
    }
    std::lock_guard lock(process->mutex);
    if (process->resumePipe < 0) return 0;
    const char order = process->keepOrphans ? kResumeKeepingOrphans : kResume;
    WriteWithoutSignal(process->resumePipe, &order, 1);
    close(process->resumePipe);
    process->resumePipe = -1;
    int childError = 0;
    ssize_t got;
    do {
        got = read(process->startErrorPipe, &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    close(process->startErrorPipe);
    process->startErrorPipe = -1;
    if (got == static_cast<ssize_t>(sizeof childError)) {  // the exec failed: the child ends with 127
        SetLastError(ErrorOfErrno(childError));
        return static_cast<DWORD>(-1);
    }
    return 1;
}

void KeepOrphansInTree(ProcessObject& process) {
    std::lock_guard lock(process.mutex);
    if (process.resumePipe >= 0) process.keepOrphans = true;
}

std::optional<TreeRoot> RunningTreeRoot(ProcessObject& process) {
    std::lock_guard lock(process.mutex);
    if (process.Ended()) return std::nullopt;
    return TreeRoot{process.pid, process.startTime, process.ourChild};
}

bool EndProcessTree(ProcessObject& process, UINT exitCode) {
    std::lock_guard lock(process.mutex);
    const bool wasRunning = !process.Ended();
    // Descendants are ended even when the process itself has gone before them.
    EndTree({process.pid, process.startTime, process.ourChild});
    if (!wasRunning) return false;
    if (process.ourChild) waitpid(process.pid, nullptr, 0);
    process.Finish(exitCode);
    return true;
}

bool WaitForProcessEnd(ProcessObject& process, DWORD milliseconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    auto pause = std::chrono::milliseconds(1);
    while (true) {
        {
            std::lock_guard lock(process.mutex);
            if (process.Ended()) return true;
        }
        if (milliseconds != INFINITE && Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(10));
    }
}

BOOL TerminateProcess(HANDLE handle, UINT exitCode) {
    std::shared_ptr<ProcessObject> process = FindProcess(handle);
    if (!process) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!EndProcessTree(*process, exitCode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE handle, DWORD* exitCode) {
    std::shared_ptr<ProcessObject> process = FindHandleOf<ProcessObject>(handle);
    if (!process || !exitCode) {
        SetLastError(process ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    std::lock_guard lock(process->mutex);
    *exitCode = process->Ended() ? process->exitCode : STILL_ACTIVE;
    return TRUE;
}

DWORD GetProcessId(HANDLE handle) {
    std::shared_ptr<ProcessObject> process = FindHandleOf<ProcessObject>(handle);
    if (!process) SetLastError(ERROR_INVALID_HANDLE);
    return process ? static_cast<DWORD>(process->pid) : 0;
}

HANDLE OpenProcess(DWORD /*desiredAccess*/, BOOL /*inheritHandle*/, DWORD processId) {
    std::optional<ProcStat> stat = ReadProcStat(static_cast<pid_t>(processId));
    if (processId == 0 || !stat || stat->state == 'Z' || stat->state == 'X') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return AddHandle(std::make_shared<ProcessObject>(stat->pid, false, stat->startTime));
}

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    std::shared_ptr<ProcessObject> process = FindProcess(handle);
    if (!process) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return WaitForProcessEnd(*process, milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

}  // namespace win
