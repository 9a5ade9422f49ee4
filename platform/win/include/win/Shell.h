#pragma once
// Shell execution with Windows semantics: open a document or URL, or start a program, as the
// shell would (docs/win.md, "Shell execution"). UTF-16 text; Windows paths are mapped as
// win/Path.h gives. Every call is recorded for tests (win/Automation.h, OpenedByShell).
#include <cstdint>

#include "orv/Export.h"
#include "win/Types.h"
#include "win/Window.h"

namespace win {

typedef void* HINSTANCE_SHELL;

constexpr uint32_t SEE_MASK_NOCLOSEPROCESS = 0x00000040;

struct SHELLEXECUTEINFOW {
    DWORD cbSize;
    uint32_t fMask;
    HWND hwnd;
    const char16_t* lpVerb;
    const char16_t* lpFile;
    const char16_t* lpParameters;
    const char16_t* lpDirectory;
    int nShow;
    HINSTANCE_SHELL hInstApp;
    HANDLE hProcess;  // with SEE_MASK_NOCLOSEPROCESS: the started process
};

constexpr uint32_t SEE_MASK_DEFAULT = 0x00000000;

// ShellExecuteW's results at or below 32: failures.
constexpr intptr_t SE_ERR_FNF = 2;
constexpr intptr_t SE_ERR_PNF = 3;
constexpr intptr_t SE_ERR_ACCESSDENIED = 5;
constexpr intptr_t SE_ERR_NOASSOC = 31;

// Starts file with parameters: a program ("cmd.exe" is the command processor, a Windows path or
// a name searched in PATH; ".exe" may be left off on Linux) in the folder lpDirectory, or a
// document or URL opened by the desktop's handler (xdg-open, when it exists and a display does).
// The verb is null or "open". TRUE when it was started or opened; otherwise FALSE and the
// thread's last error (ERROR_FILE_NOT_FOUND, ERROR_NO_ASSOCIATION when no handler can open it,
// ERROR_INVALID_PARAMETER). With SEE_MASK_NOCLOSEPROCESS a started program's process handle is
// put in hProcess (null for a document or URL); the caller closes it. hInstApp gets the
// ShellExecuteW-style result.
ORV_EXPORT BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);
// The short form; returns a value greater than 32 on success, else SE_ERR_*, as Windows does.
ORV_EXPORT intptr_t ShellExecuteW(HWND owner, const char16_t* verb, const char16_t* file, const char16_t* parameters,
                                  const char16_t* directory, int show);
// Opens what a link names, as a link may and no further: an http, https or mailto address, or an
// existing document (a regular file) named by its path or by a file: URL (file:///C:/a.txt,
// file:///home/a.txt; %-escapes decoded), with the desktop's handler as ShellExecuteW opens one,
// and records that call (verb "open"). It never starts a program, however named: the command
// processor, a name that CreateProcessW would find, an executable file or one with a program's
// extension (.exe, .com, .bat, .cmd ...), by path or file: URL, fail with ERROR_ACCESS_DENIED; an
// address of another scheme with ERROR_NO_ASSOCIATION; a document that does not exist (or a
// folder) with ERROR_FILE_NOT_FOUND. A refused target is handed to nothing and not recorded.
ORV_EXPORT BOOL ShellOpenLinkW(const char16_t* target, int show);
// TRUE when path is a URL: a scheme of two or more characters (a letter, then letters, digits,
// '+', '-' or '.') and a colon, as in "https://x" or "mailto:a@b"; "C:\x" is a path.
ORV_EXPORT BOOL PathIsURLW(const char16_t* path);

}  // namespace win
