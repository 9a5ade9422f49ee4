// Files and folders by wide paths, mapped to Linux paths at this boundary.
#include "win/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "Utf.h"
#include "win/Path.h"

namespace win {
namespace {

namespace fs = std::filesystem;

DWORD ErrorOf(const std::error_code& error) {
    switch (static_cast<std::errc>(error.value())) {
    case std::errc::no_such_file_or_directory: return ERROR_FILE_NOT_FOUND;
    case std::errc::not_a_directory: return ERROR_PATH_NOT_FOUND;
    case std::errc::permission_denied: case std::errc::operation_not_permitted: return ERROR_ACCESS_DENIED;
    case std::errc::file_exists: return ERROR_ALREADY_EXISTS;
    default: return ERROR_INVALID_PARAMETER;
    }
}

fs::path LinuxPath(LPCWSTR path) { return fs::path(ToLinuxPath(View(path))); }

// fopen's modes: r, w or a, then any of +, b, t (t is the text mode of Windows: no difference
// here), x. Anything else (",ccs=UTF-8" among them) is refused.
bool NarrowMode(const char16_t* mode, std::string& narrow) {
    const std::u16string_view text = View(mode);
    if (text.empty() || (text[0] != u'r' && text[0] != u'w' && text[0] != u'a')) return false;
    narrow = static_cast<char>(text[0]);
    for (char16_t c : text.substr(1)) {
        if (c == u't') continue;
        if (c != u'+' && c != u'b' && c != u'x') return false;
        narrow += static_cast<char>(c);
    }
    return true;
}

bool CopyOneFile(const fs::path& source, const fs::path& target, bool failIfExists, std::error_code& error) {
    const fs::copy_options options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(source, target, options, error);
}

bool CopyTree(const fs::path& source, const fs::path& target, int depth);

constexpr int kMaxDepth = 256;  // a folder tree deeper than this is not copied further

bool CopyEntry(const fs::directory_entry& entry, const fs::path& target, int depth) {
    std::error_code error;
    const fs::path to = target / entry.path().filename();
    const fs::file_status status = entry.symlink_status(error);
    if (error) return false;
    if (fs::is_symlink(status)) return true;  // links are not followed: nothing is copied through one
    if (fs::is_directory(status)) return CopyTree(entry.path(), to, depth + 1);
    if (fs::is_regular_file(status)) return CopyOneFile(entry.path(), to, false, error);
    return true;  // devices, sockets, pipes: nothing to copy
}

bool CopyTree(const fs::path& source, const fs::path& target, int depth) {
    std::error_code error;
    if (depth > kMaxDepth) return false;
    fs::create_directories(target, error);
    if (error || !fs::is_directory(target)) return false;
    fs::directory_iterator entries(source, error);
    if (error) return false;
    bool complete = true;
    for (const fs::directory_entry& entry : entries) complete = CopyEntry(entry, target, depth) && complete;
    return complete;
}

}  // namespace

FILE* _wfopen(const char16_t* path, const char16_t* mode) {
    std::string narrow;
    if (!path || !NarrowMode(mode, narrow)) {
        errno = EINVAL;
        return nullptr;
    }
    return std::fopen(ToLinuxPath(View(path)).c_str(), narrow.c_str());
}

BOOL PathIsDirectoryW(LPCWSTR path) {
    if (!path || !*path) return FALSE;
    std::error_code error;
    return fs::is_directory(LinuxPath(path), error) ? static_cast<BOOL>(FILE_ATTRIBUTE_DIRECTORY) : FALSE;
}

// The attributes of the name itself, as Windows gives them: a symbolic link is a reparse point
// (with the directory bit when it leads to a folder), not what it leads to.
DWORD GetFileAttributesW(LPCWSTR path) {
    struct stat info;
    if (!path || !*path || lstat(LinuxPath(path).c_str(), &info) != 0) {
        SetLastError(errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = 0;
    if (S_ISLNK(info.st_mode)) {
        attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
        struct stat target;
        if (stat(LinuxPath(path).c_str(), &target) == 0 && S_ISDIR(target.st_mode))
            attributes |= FILE_ATTRIBUTE_DIRECTORY;
    } else if (S_ISDIR(info.st_mode)) {
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    }
    if (!S_ISLNK(info.st_mode) && access(LinuxPath(path).c_str(), W_OK) != 0) attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL CreateDirectoryW(LPCWSTR path, SECURITY_ATTRIBUTES*) {
    if (!path || !*path) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (mkdir(LinuxPath(path).c_str(), 0777) == 0) return TRUE;
    SetLastError(errno == EEXIST ? ERROR_ALREADY_EXISTS
                 : errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                       : ERROR_ACCESS_DENIED);
    return FALSE;
}

BOOL CopyFileW(LPCWSTR source, LPCWSTR target, BOOL failIfExists) {
    if (!source || !target) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const fs::path from = LinuxPath(source);
    const fs::path to = LinuxPath(target);
    std::error_code error;
    if (!fs::is_regular_file(from, error)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    if (fs::exists(to, error) && fs::equivalent(from, to, error)) {
        SetLastError(ERROR_ACCESS_DENIED);  // onto itself: the file would be emptied
        return FALSE;
    }
    if (failIfExists && fs::exists(to, error)) {
        SetLastError(ERROR_FILE_EXISTS);
        return FALSE;
    }
    if (!CopyOneFile(from, to, failIfExists != FALSE, error)) {
        SetLastError(error ? ErrorOf(error) : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteFileW(LPCWSTR path) {
    if (!path || unlink(LinuxPath(path).c_str()) != 0) {
        SetLastError(errno == EISDIR || errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

BOOL CopyFolderW(LPCWSTR source, LPCWSTR target) {
    if (!source || !target) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::error_code error;
    const fs::path from = fs::weakly_canonical(LinuxPath(source), error);
    if (error || !fs::is_directory(from, error)) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    const fs::path to = fs::weakly_canonical(fs::absolute(LinuxPath(target), error), error);
    // A target inside the source would grow while it is copied.
    const auto [end, rest] = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
    if (end == from.end()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!CopyTree(from, to, 0)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

}  // namespace win
