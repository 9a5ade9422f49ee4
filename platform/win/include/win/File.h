#pragma once
// Files and folders named by wide paths with Windows semantics (docs/win.md, "Files and
// folders"). Every path is mapped to a Linux path by the rule of win/Path.h; texts are UTF-16.
#include <cstdint>
#include <cstdio>
#include <string>

#include "orv/Export.h"
#include "win/Types.h"
#include "win/Process.h"

namespace win {

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x00000002;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x00000100;
constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x00000400;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD FILE_SHARE_WRITE = 0x2;
constexpr DWORD FILE_SHARE_DELETE = 0x4;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD FILE_TYPE_UNKNOWN = 0;
constexpr DWORD FILE_TYPE_DISK = 1;
constexpr DWORD FILE_TYPE_CHAR = 2;
constexpr DWORD FILE_TYPE_PIPE = 3;
constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;
constexpr DWORD REPLACEFILE_WRITE_THROUGH = 0x1;
constexpr DWORD FILE_NAME_NORMALIZED = 0x0;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_UNABLE_TO_MOVE_REPLACEMENT = 1176;

union LARGE_INTEGER {
    struct {
        DWORD LowPart;
        LONG HighPart;
    };
    int64_t QuadPart;
};

// Opens or creates a file (access GENERIC_READ and/or GENERIC_WRITE; disposition CREATE_NEW,
// CREATE_ALWAYS, OPEN_EXISTING, OPEN_ALWAYS or TRUNCATE_EXISTING). Opening never waits: a pipe
// or a device opens at once (GetFileType tells what it is) and reads from it do not block. A
// folder cannot be opened (ERROR_ACCESS_DENIED). INVALID_HANDLE_VALUE with the last error on
// failure. A share mode of 0 asks for the file alone: the handle holds an exclusive lock on it
// (flock) until it is closed or its process ends, and another open with share mode 0, in any
// process, fails with ERROR_SHARING_VIOLATION; opens that share take no lock and are not
// refused (Linux locks are advisory). A file made with FILE_ATTRIBUTE_TEMPORARY in flags is
// readable and writable by its owner only (0600), whatever the umask: it is meant to take
// another file's place and protection (ReplaceFileW). attributes and templateFile are not used.
// ReadFile, WriteFile and CloseHandle (win/Process.h) work on the handle; CloseHandle reports an
// error of the close.
ORV_EXPORT HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, SECURITY_ATTRIBUTES* attributes,
                              DWORD disposition, DWORD flags, HANDLE templateFile);
// FILE_TYPE_DISK for a regular file, FILE_TYPE_CHAR for a device, FILE_TYPE_PIPE for a pipe or
// socket, FILE_TYPE_UNKNOWN (last error ERROR_INVALID_HANDLE) for anything else.
ORV_EXPORT DWORD GetFileType(HANDLE file);
ORV_EXPORT BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size);
// Writes what the system holds of the file to its disk (fsync): a write that the disk cannot
// take fails here at the latest.
ORV_EXPORT BOOL FlushFileBuffers(HANDLE file);
// Renames a file in one step. With MOVEFILE_REPLACE_EXISTING a file of the new name is replaced
// (a read-only one or a folder is not: ERROR_ACCESS_DENIED); without it an existing name fails
// with ERROR_ALREADY_EXISTS. Across file systems ERROR_NOT_SAME_DEVICE. MOVEFILE_WRITE_THROUGH
// returns once the rename is on the disk.
ORV_EXPORT BOOL MoveFileExW(LPCWSTR existing, LPCWSTR newName, DWORD flags);
// Puts replacement in the place of replaced in one step, keeping what replaced was: the
// replacement takes its permission bits and, where the process may give them, its owner and group
// (an owner it may not give is left as it is). A replaced name that is a symbolic link is the file
// it leads to: that file is replaced and the link stays. The replacement must be on the same file
// system as that file (else ERROR_UNABLE_TO_MOVE_REPLACEMENT; make it beside the file that
// GetFinalPathNameByHandleW names). A missing replaced file is ERROR_FILE_NOT_FOUND, a read-only
// one or a folder ERROR_ACCESS_DENIED; nothing has changed then. A hard-linked file's other names
// keep the old content. REPLACEFILE_WRITE_THROUGH returns once the rename is on the disk. backup
// must be null; exclude and reserved are not used.
ORV_EXPORT BOOL ReplaceFileW(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, void* exclude,
                             void* reserved);
// The path of the file the handle has open, symbolic links resolved, in the Windows form with
// the long-path prefix ("\\?\C:\..."). The units written without the NUL; when the buffer is too
// small, the units needed with the NUL and nothing written. 0 with the last error on failure.
ORV_EXPORT DWORD GetFinalPathNameByHandleW(HANDLE file, LPWSTR buffer, DWORD size, DWORD flags);

// What FindFirstFileW and FindNextFileW tell of a name: its attributes (as GetFileAttributesW
// gives them) and the name alone.
struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    char16_t cFileName[MAX_PATH];
};
// The names of a folder that match the last part of pattern ("*" any units, "?" one), "." and
// ".." left out; names longer than MAX_PATH - 1 units are left out too. INVALID_HANDLE_VALUE with
// ERROR_FILE_NOT_FOUND when no name matches (ERROR_PATH_NOT_FOUND when there is no folder).
ORV_EXPORT HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found);
// The next match; FALSE with ERROR_NO_MORE_FILES after the last.
ORV_EXPORT BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* found);
ORV_EXPORT BOOL FindClose(HANDLE find);

// The C runtime's wide open: mode as fopen takes it ("rb", "wb+", ...; ",ccs=..." is not
// accepted). Null with errno set when the file cannot be opened or the mode is not valid.
ORV_EXPORT FILE* _wfopen(const char16_t* path, const char16_t* mode);

// The current directory in the Windows form, without a trailing separator. The units written
// without the NUL; when the buffer is too small, the units needed with the NUL and nothing
// written. 0 with the last error when it cannot be read.
ORV_EXPORT DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer);

// FILE_ATTRIBUTE_DIRECTORY when the path names a folder (a link to a folder counts), else FALSE.
ORV_EXPORT BOOL PathIsDirectoryW(LPCWSTR path);
// The attributes of the name itself: a symbolic link gives FILE_ATTRIBUTE_REPARSE_POINT (and
// FILE_ATTRIBUTE_DIRECTORY when it leads to a folder), not the attributes of what it leads to.
// INVALID_FILE_ATTRIBUTES (last error ERROR_FILE_NOT_FOUND) when nothing is there.
ORV_EXPORT DWORD GetFileAttributesW(LPCWSTR path);
// Creates one folder. FALSE with ERROR_ALREADY_EXISTS when something of that name is there,
// ERROR_PATH_NOT_FOUND when its parent folder does not exist. attributes is not used.
ORV_EXPORT BOOL CreateDirectoryW(LPCWSTR path, SECURITY_ATTRIBUTES* attributes);
// Copies a file's bytes. With failIfExists an existing target fails (ERROR_FILE_EXISTS);
// otherwise it is overwritten. Copying a file onto itself fails. A copy that fails part way (a
// full disk) removes what it wrote of the target; the last error says why.
ORV_EXPORT BOOL CopyFileW(LPCWSTR source, LPCWSTR target, BOOL failIfExists);
ORV_EXPORT BOOL DeleteFileW(LPCWSTR path);

// What a folder copy could not copy: the number of entries (files, folders, other kinds are
// skipped and not counted) and the first of them, its source path the Windows way and the error.
struct CopyFolderReport {
    DWORD failures = 0;
    std::u16string firstFailure;
    DWORD firstError = ERROR_SUCCESS;
};

// The folder copy (docs/win.md, "Files and folders"), one rule for every copy of a tree: it reads
// only inside the source and writes only inside the target. Links are not followed on either
// side: a link inside the source, to a file or a folder, is left out; a link already in the
// target is replaced like a file of the same name (the link itself, never what it leads to).
// Hidden entries (names that start with ".") are left out with what is in them, devices, pipes
// and sockets too. Files of the same name are overwritten; a file whose copy fails leaves no
// partial target behind.

// Copies a folder with all its files and subfolders (empty ones too), however deep, into target,
// creating target and its folders as needed. The source and target paths themselves are taken as
// they are given. TRUE when everything was copied; FALSE (last error set) when the source is no
// folder, the target lies inside the source, or anything could not be copied: what could be is,
// and the report (when given) names what could not.
ORV_EXPORT BOOL CopyFolderW(LPCWSTR source, LPCWSTR target, CopyFolderReport* report = nullptr);
// Copies the entry name of sourceFolder (a file, or a folder with everything in it) into
// targetFolder under the same name, creating targetFolder as needed, by the same rule: an entry
// that is a link or hidden is left out (TRUE, nothing copied). name must be a plain name: not
// empty, not "." or "..", without "\", "/" or ":" (ERROR_INVALID_NAME, nothing copied). FALSE
// when the entry is missing (ERROR_FILE_NOT_FOUND), when the copy would land on or inside the
// entry itself, or when anything could not be copied (as CopyFolderW).
ORV_EXPORT BOOL CopyFolderEntryW(LPCWSTR sourceFolder, LPCWSTR targetFolder, LPCWSTR name,
                                 CopyFolderReport* report = nullptr);

}  // namespace win
