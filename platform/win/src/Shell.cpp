// Shell execution: programs start as CreateProcessW starts them, "cmd.exe" runs the command
// processor's subset, documents and URLs go to the desktop's handler; a link's target opens only
// as an address or a document. Every call is recorded.
#include "win/Shell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "CommandLine.h"
#include "GtkDialogs.h"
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

bool StartsWithNoCase(std::u16string_view text, std::u16string_view start) {
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

int HexValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// The path a file: URL names, %-escapes decoded as UTF-8; empty for another host than the local
// one. "file:///C:/a" names "C:/a", "file:///home/a" names "/home/a".
std::u16string PathOfFileUrl(std::u16string_view url) {
    std::u16string_view rest = url.substr(5);
    if (rest.starts_with(u"//")) {
        rest.remove_prefix(2);
        const size_t slash = rest.find(u'/');
        const std::u16string_view host = rest.substr(0, slash);
        if (!host.empty() && !EqualsNoCase(host, u"localhost")) return {};
        rest = slash == std::u16string_view::npos ? std::u16string_view() : rest.substr(slash);
    }
    std::string bytes;
    const std::string utf8 = Utf16ToUtf8(rest);
    for (size_t i = 0; i < utf8.size(); ++i) {
        const int high = i + 2 < utf8.size() ? HexValue(utf8[i + 1]) : -1, low = high >= 0 ? HexValue(utf8[i + 2]) : -1;
        if (utf8[i] == '%' && low >= 0) {
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            bytes += utf8[i];
        }
    }
    std::u16string path = Utf8ToUtf16(bytes);
    // "/C:/a": a drive letter after the URL's own slash.
    if (path.size() >= 3 && path[0] == u'/' && path[2] == u':') path.erase(0, 1);
    return path;
}

// Whether a file would run as a program: the command processor, an executable file, or a name with
// the extension of one (on Windows the extension decides).
bool IsProgramFile(std::u16string_view path, const std::string& linuxPath) {
    if (IsCommandProcessor(path)) return true;
    const size_t dot = path.find_last_of(u".");
    const size_t separator = path.find_last_of(u"/\\");
    if (dot != std::u16string_view::npos && (separator == std::u16string_view::npos || dot > separator)) {
        const std::u16string_view extension = path.substr(dot + 1);
        for (std::u16string_view program : {u"exe", u"com", u"bat", u"cmd", u"msi", u"scr", u"pif", u"cpl", u"ps1",
                                            u"vbs", u"vbe", u"js", u"jse", u"wsf", u"wsh", u"hta", u"lnk", u"sh"})
            if (EqualsNoCase(extension, program)) return true;
    }
    struct stat status;
    return stat(linuxPath.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 0111) != 0;
}

// Whether a regular file is a document by its content type (name and first bytes), not a program,
// a launcher or a script that the desktop's handler would run: a ".desktop" file, a java
// archive, a Python script or a "#!" script without the executable bit is refused too.
bool IsDocument(const std::string& path) {
    std::string head(4096, '\0');
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t got = read(fd, head.data(), head.size());
    close(fd);
    if (got < 0) return false;
    head.resize(static_cast<size_t>(got));
    return GtkIsDocument(path, head);
}

void Record(std::u16string_view verb, std::u16string_view file, std::u16string_view parameters,
            std::u16string_view directory, int show, bool succeeded, DWORD processId) {
    ShellLog& log = TheLog();
    std::lock_guard lock(log.mutex);
    log.entries.push_back({std::u16string(verb), std::u16string(file), std::u16string(parameters),
                           std::u16string(directory), show, succeeded, processId});
}

// Carries out ShellOpenLinkW: the link's target sorted, then handed to the handler (and recorded
// with show) or refused.
bool OpenLink(std::u16string_view target, int show) {
    const auto open = [&](const std::string& what) {
        const bool opened = OpenWithHandler(what);
        const DWORD error = opened ? ERROR_SUCCESS : GetLastError();
        Record(u"open", target, {}, {}, show, opened, 0);
        SetLastError(error);
        return opened;
    };
    if (target.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    const std::u16string text(target);
    if (PathIsURLW(text.c_str()) && !StartsWithNoCase(target, u"file:")) {
        for (std::u16string_view scheme : {u"http:", u"https:", u"mailto:"})
            if (StartsWithNoCase(target, scheme)) return open(Utf16ToUtf8(target));
        SetLastError(ERROR_NO_ASSOCIATION);
        return false;
    }
    const std::u16string path = StartsWithNoCase(target, u"file:") ? PathOfFileUrl(target) : text;
    if (path.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    const bool bareName = path.find_first_of(u"/\\:") == std::u16string::npos;
    const std::string document = ToLinuxPath(path);
    if (IsProgramFile(path, document) || (bareName && !ResolveProgram(path).empty())) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    struct stat status;
    if (stat(document.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    if (!IsDocument(document)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return open(document);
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
    Record(View(info->lpVerb), View(info->lpFile), View(info->lpParameters), View(info->lpDirectory), info->nShow,
           succeeded, processId);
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

BOOL ShellOpenLinkW(const char16_t* target, int show) { return OpenLink(View(target), show) ? TRUE : FALSE; }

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
