#pragma once
// Files and folders named by wide paths with Windows semantics (docs/win.md, "Files and
// folders"). Every path is mapped to a Linux path by the rule of win/Path.h; texts are UTF-16.
#include <cstdio>

#include "orv/Export.h"
#include "win/Types.h"
#include "win/Process.h"

namespace win {

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x00000001;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x00000010;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x00000080;
constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x00000400;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

// The C runtime's wide open: mode as fopen takes it ("rb", "wb+", ...; ",ccs=..." is not
// accepted). Null with errno set when the file cannot be opened or the mode is not valid.
ORV_EXPORT FILE* _wfopen(const char16_t* path, const char16_t* mode);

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
// otherwise it is overwritten. Copying a file onto itself fails.
ORV_EXPORT BOOL CopyFileW(LPCWSTR source, LPCWSTR target, BOOL failIfExists);
ORV_EXPORT BOOL DeleteFileW(LPCWSTR path);

// Copies a folder with all its files and subfolders (empty ones too) into target, creating
// target and its folders as needed and overwriting files of the same name. Links inside the
// source, to files or folders, are not followed: they are skipped (the source path itself is
// taken as it is given).
// TRUE when everything was copied; FALSE (last error set) when the source is no folder, the
// target lies inside the source, or anything could not be copied: what could be is.
ORV_EXPORT BOOL CopyFolderW(LPCWSTR source, LPCWSTR target);

}  // namespace win
