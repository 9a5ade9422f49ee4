// The watcher, the code editor and the processes they run as.
#include "Watcher.h"

#include <cstdio>
#include <map>
#include <vector>

#include "TarnbyDlg.h"
#include "orv/TextConversion.h"
#include "win/Job.h"
#include "win/Process.h"

namespace {

// The wait for the watcher: checks every 100 ms for at most 10 s (the window is not shown yet,
// so the bound stays at seconds), then a pause of one second.
constexpr win::DWORD kWatcherCheckInterval = 100;
constexpr int kWatcherChecks = 100;
constexpr win::DWORD kWatcherSettle = 1000;

constexpr char16_t kNodeExecutable[] = u"node.exe";

// Inside double quotes every character of the command processor is literal but the quote,
// which is written twice.
std::u16string QuotedForCommandProcessor(const std::u16string& text) {
    std::u16string quoted = u"\"";
    for (char16_t c : text) {
        quoted += c;
        if (c == u'"') quoted += u'"';
    }
    return quoted + u"\"";
}

// An argument quoted by the C runtime's rules, so that the program receives exactly the text:
// a quote is written \", and backslashes before a quote (or before the closing quote) doubled.
std::u16string QuotedArgument(const std::u16string& text) {
    std::u16string quoted = u"\"";
    size_t backslashes = 0;
    for (char16_t c : text) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == u'"' ? backslashes * 2 + 1 : backslashes, u'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, u'\\');
    return quoted + u"\"";
}

// Each watcher's command processor is put into a job that kills on close. Besides its close
// button, the program can end through Alt+F4 or exit(), on a signal, a kill or a crash: the system
// then closes the job's last handle, which ends the watcher's processes, so none is left behind.
// The jobs, by command processor:
std::map<win::HANDLE, win::HANDLE>& WatcherJobs() {
    static std::map<win::HANDLE, win::HANDLE> jobs;
    return jobs;
}

// A new job that kills on close; null when none could be made.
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

// Starts the command processor with the parameters inside the job: started suspended, put into
// the job, and only then let run, so that no moment exists in which the program could end and
// leave it running outside the job. Its process handle, or null (the job then holds nothing).
win::HANDLE StartInJob(win::HANDLE job, const std::u16string& parameters) {
    std::u16string line = u"cmd.exe " + parameters;
    win::STARTUPINFOW startup{};
    win::GetStartupInfoW(&startup);
    startup.dwFlags = win::STARTF_USESHOWWINDOW;
    startup.wShowWindow = win::SW_HIDE;
    win::PROCESS_INFORMATION process{};
    if (!win::CreateProcessW(nullptr, line.data(), nullptr, nullptr, win::FALSE, win::CREATE_SUSPENDED, nullptr,
                             nullptr, &startup, &process))
        return nullptr;
    const bool runs = win::AssignProcessToJobObject(job, process.hProcess) &&
                      win::ResumeThread(process.hThread) != static_cast<win::DWORD>(-1);
    win::CloseHandle(process.hThread);
    if (runs) return process.hProcess;
    win::TerminateProcess(process.hProcess, 0);
    win::CloseHandle(process.hProcess);
    return nullptr;
}

// The watcher's job, no longer kept; null when it has none.
win::HANDLE TakeWatcherJob(win::HANDLE process) {
    auto it = WatcherJobs().find(process);
    if (it == WatcherJobs().end()) return nullptr;
    const win::HANDLE job = it->second;
    WatcherJobs().erase(it);
    return job;
}

}  // namespace

std::u16string WatcherParameters(const std::u16string& workFolder) {
    return u"/c cd " + QuotedForCommandProcessor(workFolder) + u" && " +
           QuotedForCommandProcessor(workFolder + u"\\npm\\orv-watcher");
}

void LaunchWatcher(win::SHELLEXECUTEINFOW& record, const std::u16string& workFolder) {
    record = {};
    record.cbSize = sizeof(win::SHELLEXECUTEINFOW);
    record.fMask = win::SEE_MASK_NOCLOSEPROCESS;
    record.hwnd = nullptr;
    record.lpVerb = nullptr;
    record.lpFile = u"cmd.exe";
    record.lpDirectory = nullptr;
    record.nShow = win::SW_HIDE;
    // The job comes first: a watcher that could not be kept in one is not started (a failed
    // start, hProcess null, and nothing to wait for).
    const win::HANDLE job = KillOnCloseJob();
    if (!job) return;
    record.hProcess = StartInJob(job, WatcherParameters(workFolder));
    if (record.hProcess)
        WatcherJobs()[record.hProcess] = job;
    else
        win::CloseHandle(job);
}

bool IsNodeExecutableName(const char16_t* exeFile) {
    if (!exeFile) return false;
    for (size_t i = 0; i < sizeof kNodeExecutable / sizeof kNodeExecutable[0]; ++i)  // the NUL too
        if (exeFile[i] != kNodeExecutable[i]) return false;
    return true;
}

bool IsNodeProcessRunning() {
    win::HANDLE snapshot = win::CreateToolhelp32Snapshot(win::TH32CS_SNAPPROCESS, 0);
    if (snapshot == win::INVALID_HANDLE_VALUE) return false;
    win::PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (win::BOOL more = win::Process32FirstW(snapshot, &entry); more && !found;
         more = win::Process32NextW(snapshot, &entry))
        found = IsNodeExecutableName(entry.szExeFile);
    win::CloseHandle(snapshot);
    return found;
}

// The exit codes of a command that was not found: the POSIX shell's and the command processor's.
constexpr win::DWORD kShellCommandNotFound = 127;
constexpr win::DWORD kCommandProcessorNotFound = 9009;

WatcherStart WaitForWatcher(const win::SHELLEXECUTEINFOW& record, win::DWORD& exitCode) {
    exitCode = 0;
    if (!record.hProcess) return WatcherStart::NotLaunched;
    for (int check = 0; check < kWatcherChecks; ++check) {
        if (IsNodeProcessRunning()) {
            win::Sleep(kWatcherSettle);
            return WatcherStart::Running;
        }
        if (win::GetExitCodeProcess(record.hProcess, &exitCode) && exitCode != win::STILL_ACTIVE)
            return exitCode == kShellCommandNotFound || exitCode == kCommandProcessorNotFound ? WatcherStart::NoNode
                                                                                                : WatcherStart::Ended;
        win::Sleep(kWatcherCheckInterval);
    }
    exitCode = 0;
    win::Sleep(kWatcherSettle);
    return IsNodeProcessRunning() ? WatcherStart::Running : WatcherStart::TimedOut;
}

std::u16string WatcherStartText(WatcherStart start, win::DWORD exitCode) {
    switch (start) {
        case WatcherStart::Running: return u"";
        case WatcherStart::NotLaunched: return u"无法启动编辑器的监视程序。";
        case WatcherStart::NoNode: return u"未找到 Node.js，编辑器的监视程序无法启动。";
        case WatcherStart::Ended: {
            const std::string code = std::to_string(exitCode);
            return u"编辑器的监视程序已退出（退出代码 " + std::u16string(code.begin(), code.end()) + u"）。";
        }
        case WatcherStart::TimedOut: return u"编辑器的监视程序在 10 秒内没有启动 Node.js。";
    }
    return u"";
}

void StartWatcherAndWait(win::SHELLEXECUTEINFOW& record, const std::u16string& workFolder, win::CWnd& owner) {
    LaunchWatcher(record, workFolder);
    win::DWORD exitCode = 0;
    // The wait fills exitCode: it ends before the code is read (as one call's two arguments,
    // the code could be read first, still 0).
    const WatcherStart start = WaitForWatcher(record, exitCode);
    const std::u16string text = WatcherStartText(start, exitCode);
    if (text.empty()) return;
    std::fprintf(stderr, "Tarnby: %s\n", ORV::Utf16ToUtf8(text).c_str());
    owner.MessageBox(text.c_str(), nullptr, win::MB_OK | win::MB_ICONWARNING);
}

void EndWatcher(win::SHELLEXECUTEINFOW& record) {
    if (!record.hProcess) return;
    // Ends the command processor with its whole tree of processes, and no other.
    if (win::HANDLE job = TakeWatcherJob(record.hProcess)) {
        win::TerminateJobObject(job, 0);
        win::CloseHandle(job);
    } else {
        win::TerminateProcess(record.hProcess, 0);
    }
    win::CloseHandle(record.hProcess);
    record.hProcess = nullptr;
}

bool RunCommandCaptured(const std::u16string& application, const std::u16string& file) {
    if (application.empty() || file.empty()) return false;
    const std::u16string commandLine = u"\"" + application + u"\" " + QuotedArgument(file);

    win::SECURITY_ATTRIBUTES attributes{sizeof(win::SECURITY_ATTRIBUTES), nullptr, win::TRUE};
    win::HANDLE readEnd = nullptr;
    win::HANDLE writeEnd = nullptr;
    if (!win::CreatePipe(&readEnd, &writeEnd, &attributes, 0)) return false;
    win::SetHandleInformation(readEnd, win::HANDLE_FLAG_INHERIT, 0);  // the program gets the write end only

    win::STARTUPINFOW startup{};
    win::GetStartupInfoW(&startup);
    startup.dwFlags |= win::STARTF_USESTDHANDLES | win::STARTF_USESHOWWINDOW;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.wShowWindow = win::SW_HIDE;

    std::vector<char16_t> line(commandLine.begin(), commandLine.end());
    line.push_back(u'\0');
    win::PROCESS_INFORMATION process{};
    const win::BOOL started = win::CreateProcessW(nullptr, line.data(), nullptr, nullptr, win::TRUE, 0, nullptr,
                                                  nullptr, &startup, &process);
    // The output is not used: with both ends closed here, the program's writes fail at once
    // rather than fill a pipe that nobody empties, and nothing waits for the program.
    win::CloseHandle(writeEnd);
    win::CloseHandle(readEnd);
    if (!started) return false;
    win::CloseHandle(process.hThread);
    win::CloseHandle(process.hProcess);
    return true;
}

void CTarnbyDlg::OnEditCodeClicked(void* context, int code, const ORV::CCtrlBase&) {
    if (code != ORV::MOUSE_CLICK) return;
    auto* dialog = static_cast<CTarnbyDlg*>(context);
    if (!RunCommandCaptured(kCodeEditorPath, dialog->m_pagePath)) dialog->MessageBox(u"打开代码编辑失败", nullptr, win::MB_OK);
}
