// Shell execution: programs start as CreateProcessW starts them, "cmd.exe" runs the command
// processor's subset, documents and URLs go to the desktop's handler. Every call is recorded.
#include "win/Shell.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "CommandLine.h"
#include "Processes.h"
#include "Utf.h"
#include "win/Automation.h"
#include "win/Path.h"

namespace win {
namespace {

// How long a handler may take to say whether it could open the target.
constexpr DWORD kHandlerAnswerMs = 3000;

struct ShellLog {
    std::mutex mutex;
    std::vector<automation::ShellExecution> entries;
};

ShellLog& TheLog() {
    static ShellLog log;
    return log;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool HasDisplay() {
    const char* x = getenv("DISPLAY");
    const char* wayland = getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Opens a document or URL with xdg-open. It answers through its exit status; one still running
// after the bound is taken as opening it.
bool OpenWithHandler(const std::string& target) {
    const std::string opener = HasDisplay() ? ResolveProgram(u"xdg-open") : std::string();
    if (opener.empty()) {
        SetLastError(ERROR_NO_ASSOCIATION);
        return false;
    }
    LaunchRequest request;
    request.program = opener;
    request.argv = {"xdg-open", target};
    request.useStdHandles = true;  // all three /dev/null
    HANDLE process = StartProcess(request, nullptr);
    if (!process) return false;
    DWORD code = STILL_ACTIVE;
    if (WaitForSingleObject(process, kHandlerAnswerMs) == WAIT_OBJECT_0) GetExitCodeProcess(process, &code);
    CloseHandle(process);
    if (code != 0 && code != STILL_ACTIVE) {
        SetLastError(ERROR_NO_ASSOCIATION);
        return false;
    }
    return true;
}

// A program's arguments from a Windows parameter text.
std::vector<std::string> ProgramArguments(std::u16string_view parameters) {
    std::vector<std::u16string> split = SplitCommandLine(u"x " + std::u16string(parameters));
    std::vector<std::string> arguments;
    for (size_t i = 1; i < split.size(); ++i) arguments.push_back(Utf16ToUtf8(split[i]));
    return arguments;
}

// Carries out the call; fills process (may stay null) and returns success.
bool Execute(const SHELLEXECUTEINFOW& info, HANDLE& process, DWORD& processId) {
    const std::u16string_view file = View(info.lpFile);
    const std::u16string_view verb = View(info.lpVerb);
    if (file.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    if (!verb.empty() && !EqualsNoCase(verb, u"open")) {
        SetLastError(ERROR_NO_ASSOCIATION);
        return false;
    }
    LaunchRequest request;
    if (info.lpDirectory && *info.lpDirectory) request.directory = ToLinuxPath(View(info.lpDirectory));
    if (IsCommandProcessor(file)) {
        if (!PlanCommandProcessorLaunch(View(info.lpParameters), request)) return false;
    } else if (PathIsURLW(info.lpFile)) {
        return OpenWithHandler(Utf16ToUtf8(file));
    } else if (std::string program = ResolveProgram(std::u16string(file)); !program.empty()) {
        request.program = program;
        request.argv = {program};
        for (std::string& argument : ProgramArguments(View(info.lpParameters))) request.argv.push_back(argument);
    } else {
        const std::string document = ToLinuxPath(file);
        struct stat status;
        if (stat(document.c_str(), &status) != 0) {
            SetLastError(ERROR_FILE_NOT_FOUND);
            return false;
        }
        return OpenWithHandler(document);
    }
    process = StartProcess(request, &processId);
    return process != nullptr;
}

intptr_t ShortResult(bool succeeded, DWORD error) {
    if (succeeded) return 42;  // any value above 32
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return SE_ERR_FNF;
    case ERROR_PATH_NOT_FOUND: case ERROR_DIRECTORY: return SE_ERR_PNF;
    case ERROR_ACCESS_DENIED: return SE_ERR_ACCESSDENIED;
    default: return SE_ERR_NOASSOC;
    }
}

}  // namespace

BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info) {
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    HANDLE process = nullptr;
    DWORD processId = 0;
    const bool succeeded = Execute(*info, process, processId);
    const DWORD error = succeeded ? ERROR_SUCCESS : GetLastError();
    {
        ShellLog& log = TheLog();
        std::lock_guard lock(log.mutex);
        log.entries.push_back({std::u16string(View(info->lpVerb)), std::u16string(View(info->lpFile)),
                               std::u16string(View(info->lpParameters)), std::u16string(View(info->lpDirectory)),
                               info->nShow, succeeded, processId});
    }
    if (process && !(info->fMask & SEE_MASK_NOCLOSEPROCESS)) {
        CloseHandle(process);
        process = nullptr;
    }
    info->hProcess = process;
    info->hInstApp = reinterpret_cast<HINSTANCE_SHELL>(ShortResult(succeeded, error));
    SetLastError(error);
    return succeeded ? TRUE : FALSE;
}

intptr_t ShellExecuteW(HWND owner, const char16_t* verb, const char16_t* file, const char16_t* parameters,
                       const char16_t* directory, int show) {
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = owner;
    info.lpVerb = verb;
    info.lpFile = file;
    info.lpParameters = parameters;
    info.lpDirectory = directory;
    info.nShow = show;
    ShellExecuteExW(&info);
    return reinterpret_cast<intptr_t>(info.hInstApp);
}

// A scheme of two or more characters: one is a drive letter.
BOOL PathIsURLW(const char16_t* path) {
    const std::u16string_view target = View(path);
    const size_t colon = target.find(u':');
    if (colon == std::u16string_view::npos || colon < 2) return FALSE;
    for (size_t i = 0; i < colon; ++i) {
        const char16_t c = target[i];
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        const bool other = (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
        if (!letter && !(i > 0 && other)) return FALSE;
    }
    return TRUE;
}

namespace automation {

std::vector<ShellExecution> OpenedByShell() {
    ShellLog& log = TheLog();
    std::lock_guard lock(log.mutex);
    return log.entries;
}

void ClearOpenedByShell() {
    ShellLog& log = TheLog();
    std::lock_guard lock(log.mutex);
    log.entries.clear();
}

}  // namespace automation
}  // namespace win
