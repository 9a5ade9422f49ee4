#pragma once
// Processes, pipes and process snapshots with Windows semantics, on POSIX processes
// (docs/win.md, "Processes"). Command lines are Windows command lines: CreateProcessW splits them
// into arguments by the Windows rules for quotes and backslashes and maps the program's Windows
// path to a Linux path; "cmd.exe /c <command>" runs a documented subset of the command
// processor's language without passing any text of the command through a shell parser.
#include <cstdint>

#include "orv/Export.h"
#include "win/Types.h"

namespace win {

constexpr DWORD STARTF_USESHOWWINDOW = 0x00000001;
constexpr DWORD STARTF_USESTDHANDLES = 0x00000100;

constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
constexpr DWORD STILL_ACTIVE = 259;

constexpr DWORD HANDLE_FLAG_INHERIT = 0x00000001;

constexpr DWORD PROCESS_TERMINATE = 0x0001;
constexpr DWORD PROCESS_QUERY_INFORMATION = 0x0400;
constexpr DWORD SYNCHRONIZE = 0x00100000;
constexpr DWORD PROCESS_ALL_ACCESS = 0x001FFFFF;

constexpr DWORD STD_INPUT_HANDLE = static_cast<DWORD>(-10);
constexpr DWORD STD_OUTPUT_HANDLE = static_cast<DWORD>(-11);
constexpr DWORD STD_ERROR_HANDLE = static_cast<DWORD>(-12);

constexpr DWORD TH32CS_SNAPPROCESS = 0x00000002;

struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    void* lpSecurityDescriptor;  // not used
    BOOL bInheritHandle;
};

struct STARTUPINFOW {
    DWORD cb;
    LPWSTR lpReserved;
    LPWSTR lpDesktop;
    LPWSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    BYTE* lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;  // a second handle to the same process (there are no thread objects here)
    DWORD dwProcessId;
    DWORD dwThreadId;  // the process id
};

struct PROCESSENTRY32W {
    DWORD dwSize;  // the caller sets it to sizeof(PROCESSENTRY32W)
    DWORD cntUsage;
    DWORD th32ProcessID;
    uintptr_t th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    WCHAR szExeFile[MAX_PATH];  // the executable's name the Windows way: "node.exe", "cmd.exe"
};

// The start-up information the process was started with: cb set, no flags, null handles.
ORV_EXPORT void GetStartupInfoW(STARTUPINFOW* info);

// Starts a program. applicationName, when given, names the program's file; otherwise the first
// argument of commandLine does (quoted or not). The program's Windows path is mapped to a Linux
// path; a name without a separator is searched in PATH; a name ending in ".exe" that does not
// exist is tried without it ("node.exe" runs node). "cmd.exe" is the command processor
// (docs/win.md). FALSE with ERROR_FILE_NOT_FOUND when the program does not exist or cannot be
// run. With STARTF_USESTDHANDLES the three handles become the child's standard streams (a null
// one is /dev/null); inheritable handles stay open in the child only when inheritHandles is TRUE.
// currentDirectory null keeps the caller's. Of creationFlags only CREATE_SUSPENDED is used: the
// process exists (its pid, its handles, a job can take it) but runs nothing of the program until
// ResumeThread; if every handle of it is closed first, or the caller ends, it ends without
// running anything. environment is not used (the child gets the caller's environment). The child
// starts its own process group.
constexpr DWORD CREATE_SUSPENDED = 0x00000004;
ORV_EXPORT BOOL CreateProcessW(LPCWSTR applicationName, LPWSTR commandLine, SECURITY_ATTRIBUTES* processAttributes,
                               SECURITY_ATTRIBUTES* threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                               void* environment, LPCWSTR currentDirectory, STARTUPINFOW* startupInfo,
                               PROCESS_INFORMATION* processInformation);

// Lets a process started with CREATE_SUSPENDED run its program (thread is either handle of
// PROCESS_INFORMATION): 1, the suspend count before the call; 0 for a process that runs already.
// (DWORD)-1 with the last error set when the handle is no process, or when the program could not
// be started after all (the process has then ended, with exit code 127).
ORV_EXPORT DWORD ResumeThread(HANDLE thread);

// Ends the process and every process that descends from it (found through the parent links,
// and through the process group that CreateProcessW gave it for descendants whose parent has
// gone), children before parents, and nothing else. The process's exit code becomes exitCode.
// FALSE with ERROR_ACCESS_DENIED when the process had already ended (its remaining descendants
// are still ended); ERROR_INVALID_HANDLE for a handle that is no process.
ORV_EXPORT BOOL TerminateProcess(HANDLE process, UINT exitCode);
// STILL_ACTIVE while the process runs; then its exit code (a process ended by a signal other
// than through TerminateProcess reports 128 + the signal's number).
ORV_EXPORT BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);
ORV_EXPORT DWORD GetProcessId(HANDLE process);
// A handle to any process by id (for example one found in a snapshot). Null with
// ERROR_INVALID_PARAMETER when no such process runs.
ORV_EXPORT HANDLE OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId);
ORV_EXPORT DWORD GetCurrentProcessId();

// Waits for a process to end: WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED for a handle that
// cannot be waited for.
ORV_EXPORT DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
ORV_EXPORT void Sleep(DWORD milliseconds);

// An anonymous pipe. With attributes->bInheritHandle both ends are inheritable. size is a hint.
ORV_EXPORT BOOL CreatePipe(HANDLE* readPipe, HANDLE* writePipe, SECURITY_ATTRIBUTES* attributes, DWORD size);
// Only HANDLE_FLAG_INHERIT exists.
ORV_EXPORT BOOL SetHandleInformation(HANDLE handle, DWORD mask, DWORD flags);
// Reads what is there, waiting for at least one byte. At the end of a pipe whose every write end
// is closed: FALSE with ERROR_BROKEN_PIPE and 0 bytes read.
ORV_EXPORT BOOL ReadFile(HANDLE file, void* buffer, DWORD bytesToRead, DWORD* bytesRead, void* overlapped);
// Writing to a pipe whose read end is closed fails (ERROR_BROKEN_PIPE); it never blocks forever
// for a reader that is gone.
ORV_EXPORT BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytesToWrite, DWORD* bytesWritten,
                          void* overlapped);
// The bytes a pipe holds now, without reading them (any of the out arguments may be null).
ORV_EXPORT BOOL PeekNamedPipe(HANDLE pipe, void* buffer, DWORD bufferSize, DWORD* bytesRead, DWORD* totalBytesAvail,
                              DWORD* bytesLeftThisMessage);
ORV_EXPORT HANDLE GetStdHandle(DWORD which);
// Closes any handle of this library (process, pipe end, snapshot). FALSE with
// ERROR_INVALID_HANDLE for a value that is no open handle.
ORV_EXPORT BOOL CloseHandle(HANDLE handle);

// A snapshot of the running processes (TH32CS_SNAPPROCESS; processId is not used), read from
// /proc. INVALID_HANDLE_VALUE when it cannot be taken. Processes that have ended but are not yet
// reaped are not listed.
ORV_EXPORT HANDLE CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
// The first entry; FALSE with ERROR_NO_MORE_FILES when empty, ERROR_INVALID_PARAMETER when
// entry->dwSize is smaller than the structure.
ORV_EXPORT BOOL Process32FirstW(HANDLE snapshot, PROCESSENTRY32W* entry);
ORV_EXPORT BOOL Process32NextW(HANDLE snapshot, PROCESSENTRY32W* entry);

}  // namespace win
