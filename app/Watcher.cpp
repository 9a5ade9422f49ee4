// The watcher, the code editor and the processes they run as.
#include "Watcher.h"

#include <map>
#include <vector>

#include "TarnbyDlg.h"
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

// A job that kills on close, holding the process; null when none could be made.
win::HANDLE KillOnCloseJobOf(win::HANDLE process) {
    win::HANDLE job = win::CreateJobObjectW(nullptr, nullptr);
    if (!job) return nullptr;
    win::JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = win::JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!win::SetInformationJobObject(job, win::JobObjectExtendedLimitInformation, &limits, sizeof limits) ||
        !win::AssignProcessToJobObject(job, process)) {
        win::CloseHandle(job);
        return nullptr;
    }
    return job;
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
    const std::u16string parameters = WatcherParameters(workFolder);
    record = {};
    record.cbSize = sizeof(win::SHELLEXECUTEINFOW);
    record.fMask = win::SEE_MASK_NOCLOSEPROCESS;
    record.hwnd = nullptr;
    record.lpVerb = nullptr;
    record.lpFile = u"cmd.exe";
    record.lpParameters = parameters.c_str();
    record.lpDirectory = nullptr;
    record.nShow = win::SW_HIDE;
    win::ShellExecuteExW(&record);  // a failed launch leaves hProcess null; the wait runs to its bound
    record.lpParameters = nullptr;  // the text lived for the call only
    if (!record.hProcess) return;
    if (win::HANDLE job = KillOnCloseJobOf(record.hProcess)) WatcherJobs()[record.hProcess] = job;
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

void WaitForWatcher() {
    for (int check = 0; check < kWatcherChecks && !IsNodeProcessRunning(); ++check) win::Sleep(kWatcherCheckInterval);
    win::Sleep(kWatcherSettle);
}

void StartWatcherAndWait(win::SHELLEXECUTEINFOW& record, const std::u16string& workFolder) {
    LaunchWatcher(record, workFolder);
    WaitForWatcher();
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
