// Files and folders by wide paths, mapped to Linux paths at this boundary.
#include "win/File.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Errors.h"
#include "FileBytes.h"
#include "FileObject.h"
#include "Processes.h"
#include "Utf.h"
#include "win/Path.h"

namespace win {
namespace {

namespace fs = std::filesystem;

// Implements the Windows file calls on top of POSIX ones: each path is mapped to a Linux path, the
// system call is made and its errno becomes the last error. Opened files and searches live behind
// handles, which later calls turn back into a descriptor or a FindObject. Copy, move and replace
// check both names before they change anything, because Linux would allow some replacements that
// are refused here. Since errno is shared by all these steps, it is saved or translated before a
// close or another call can overwrite it.
fs::path LinuxPath(LPCWSTR path) { return fs::path(ToLinuxPath(View(path))); }

// fopen's modes: r, w or a, then any of +, b, t (t is the text mode of Windows: no difference
// here), x. Anything else (",ccs=UTF-8" among them) is refused.
bool NarrowMode(const char16_t* mode, std::string& narrow) {
    // Builds the mode for fopen by dropping t and keeping the order of the rest: "wt+" becomes
    // "w+". On a refusal narrow may hold a partial mode and must not be used.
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

// Copies the bytes (CopyFileBytes). A failed copy removes what it wrote of the target, so that
// no cut file looks like a copy. Links at either end are followed, as Windows' CopyFile does.
bool CopyOneFile(const fs::path& source, const fs::path& target, bool failIfExists, std::error_code& error) {
    // O_NONBLOCK keeps the open from waiting if the name has become a pipe since the caller
    // checked that it was a regular file.
    const int from = open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (from < 0) {
        error.assign(errno, std::generic_category());
        return false;
    }
    // O_EXCL makes the check for an existing target and its creation one step, so a file that
    // appears after the caller's own check is not overwritten.
    const int to = open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC), 0666);
    if (to < 0) {
        error.assign(errno, std::generic_category());
        close(from);
        return false;
    }
    int failure = CopyFileBytes(from, to);
    close(from);
    // A write error may surface only at close, so its result counts too, but it does not replace
    // an earlier failure. EINTR is let through because Linux has released the descriptor by then.
    if (close(to) != 0 && !failure && errno != EINTR) failure = errno;
    if (!failure) return true;
    error.assign(failure, std::generic_category());
    unlink(target.c_str());
    return false;
}

// Windows tells a missing file in a folder that exists from a missing folder on the way.
DWORD MissingNameError(const fs::path& path) {
    // For "/a/b.txt" the answer is ERROR_FILE_NOT_FOUND when /a is a folder, else
    // ERROR_PATH_NOT_FOUND. A bare name is judged by the current folder.
    struct stat info;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

HANDLE FailedOpen(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

// Translates the Windows access and disposition into flags for open. It returns false for an
// unknown disposition, and flags is then not to be used.
bool OpenFlags(DWORD access, DWORD disposition, int& flags) {
    flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;  // a pipe or a device opens at once and never blocks a read
    const bool reads = access & GENERIC_READ, writes = access & GENERIC_WRITE;
    // Access with neither generic bit falls to O_RDONLY, so a caller that only wants to query a
    // file still needs read permission on it.
    flags |= writes ? (reads ? O_RDWR : O_WRONLY) : O_RDONLY;
    switch (disposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; return true;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; return true;
    case OPEN_EXISTING: return true;
    case OPEN_ALWAYS: flags |= O_CREAT; return true;
    // Truncating requires write access; without GENERIC_WRITE the combination is refused and
    // CreateFileW reports ERROR_INVALID_PARAMETER.
    case TRUNCATE_EXISTING: flags |= O_TRUNC; return writes;
    default: return false;
    }
}

// Looks at the permission bits alone, not at who is asking: 0444 is read-only, 0644 is not, even
// for a user who may not write it.
bool IsReadOnly(const struct stat& info) { return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

// Makes a rename lasting: the folder that holds the new name is written to its disk. Best effort:
// the rename has happened whatever this reports.
void SyncFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

// Leaves both descriptors open and a partly written target in place on failure; closing and
// removing are the caller's work.
int CopyFileBytes(int from, int to) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got < 0 ? errno : 0;
        // A write may take less than it was given: if 4096 of 65536 bytes go out, the next round
        // offers the remaining 61440 from that offset. EINTR leaves done unchanged and simply
        // tries again.
        for (ssize_t done = 0; done < got;) {
            const ssize_t written = write(to, buffer + done, static_cast<size_t>(got - done));
            if (written < 0 && errno != EINTR) return errno;
            if (written > 0) done += written;
        }
    }
}

// Reports through errno, as the C runtime does, and leaves the last error alone.
FILE* _wfopen(const char16_t* path, const char16_t* mode) {
    std::string narrow;
    if (!path || !NarrowMode(mode, narrow)) {
        errno = EINVAL;
        return nullptr;
    }
    return std::fopen(ToLinuxPath(View(path)).c_str(), narrow.c_str());
}

DWORD GetCurrentDirectoryW(DWORD size, LPWSTR buffer) {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error) {
        SetLastError(ErrorFromCode(error));
        return 0;
    }
    const std::u16string path = ToWindowsPath(current.string());
    // The two results differ by the terminator: a path of 6 units returns 7 when the buffer is
    // missing or too small, and 6 once it is copied. Zero is left to mean failure.
    if (!buffer || path.size() + 1 > size) return static_cast<DWORD>(path.size() + 1);
    path.copy(buffer, path.size());
    buffer[path.size()] = u'\0';
    return static_cast<DWORD>(path.size());
}

BOOL PathIsDirectoryW(LPCWSTR path) {
    if (!path || !*path) return FALSE;
    std::error_code error;
    // Success is the attribute bit, not TRUE, so callers must test for nonzero. Links are
    // followed, and a path that cannot be examined counts as no directory.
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
        // This stat follows the link that lstat described. If it leads nowhere, the call still
        // succeeds with the reparse bit alone.
        if (stat(LinuxPath(path).c_str(), &target) == 0 && S_ISDIR(target.st_mode))
            attributes |= FILE_ATTRIBUTE_DIRECTORY;
    } else if (S_ISDIR(info.st_mode)) {
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    }
    // access follows links, so asking it about a link would report the write permission of the
    // target. For other names it answers for the current user, unlike IsReadOnly.
    if (!S_ISLNK(info.st_mode) && access(LinuxPath(path).c_str(), W_OK) != 0) attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL is valid only by itself, so it stands in when no other bit was set.
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL CreateDirectoryW(LPCWSTR path, SECURITY_ATTRIBUTES*) {
    if (!path || !*path) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    if (mkdir(LinuxPath(path).c_str(), 0777) == 0) return TRUE;
    // mkdir gives ENOENT when a parent folder is missing, which the general mapping would call a
    // missing file. Only the last folder of the path is created.
    SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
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
    // Compares the files themselves, not their names, so a hard link or symbolic link to the
    // source is caught as well.
    if (fs::exists(to, error) && fs::equivalent(from, to, error)) {
        SetLastError(ERROR_ACCESS_DENIED);  // onto itself: the file would be emptied
        return FALSE;
    }
    // Gives ERROR_FILE_EXISTS in the usual case. A target created after this check is stopped by
    // O_EXCL in CopyOneFile and comes back as ERROR_ALREADY_EXISTS.
    if (failIfExists && fs::exists(to, error)) {
        SetLastError(ERROR_FILE_EXISTS);
        return FALSE;
    }
    if (!CopyOneFile(from, to, failIfExists != FALSE, error)) {
        SetLastError(error ? ErrorFromCode(error) : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return TRUE;
}

// Removes the name itself: a symbolic link goes and its target stays, and a file still open
// elsewhere keeps its data until it is closed.
BOOL DeleteFileW(LPCWSTR path) {
    if (!path || unlink(LinuxPath(path).c_str()) != 0) {
        SetLastError(errno == EISDIR || errno == EPERM ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

// Opens first and then examines the descriptor, so the type check and the lock apply to the very
// file that was opened. Each exit after a successful open must close fd, until AddFileHandle takes
// ownership of it.
HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, SECURITY_ATTRIBUTES*, DWORD disposition, DWORD fileFlags,
                   HANDLE) {
    int flags = 0;
    if (!path || !OpenFlags(access, disposition, flags)) return FailedOpen(ERROR_INVALID_PARAMETER);
    if (!*path) return FailedOpen(ERROR_PATH_NOT_FOUND);
    // A temporary file holds what another file held until it takes that file's place and
    // protection: nobody else reads it meanwhile.
    const mode_t mode = (fileFlags & FILE_ATTRIBUTE_TEMPORARY) ? 0600 : 0666;
    const int fd = open(LinuxPath(path).c_str(), flags, mode);
    if (fd < 0) {
        const int error = errno;
        // The general mapping turns EEXIST into ERROR_ALREADY_EXISTS, so CREATE_NEW needs its own
        // case to report ERROR_FILE_EXISTS.
        if (error == EEXIST && disposition == CREATE_NEW) return FailedOpen(ERROR_FILE_EXISTS);
        if (error == ENXIO) return FailedOpen(ERROR_FILE_NOT_FOUND);  // a pipe that no one reads
        return FailedOpen(error == ENOENT ? MissingNameError(LinuxPath(path)) : ErrorFromErrno(error));
    }
    struct stat info;
    // Linux lets a folder be opened for reading, so it has to be turned away here.
    if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        close(fd);
        return FailedOpen(ERROR_ACCESS_DENIED);
    }
    // A share mode of 0 becomes an exclusive lock that does not wait. It is advisory: it conflicts
    // only with openers that take a flock too, so an open with a nonzero share mode passes it by.
    if (share == 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        return FailedOpen(error == EWOULDBLOCK ? ERROR_SHARING_VIOLATION : ErrorFromErrno(error));
    }
    // Pipes and devices keep O_NONBLOCK, so reads on their handles can fail with EAGAIN instead of
    // waiting.
    if (S_ISREG(info.st_mode)) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return AddFileHandle(fd);
}

DWORD GetFileType(HANDLE file) {
    struct stat info;
    const int fd = DescriptorOf(file);
    if (fd < 0 || fstat(fd, &info) != 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FILE_TYPE_UNKNOWN;
    }
    if (S_ISREG(info.st_mode)) return FILE_TYPE_DISK;
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return FILE_TYPE_CHAR;
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) return FILE_TYPE_PIPE;
    // FILE_TYPE_UNKNOWN is also the failure result; clearing the last error tells the caller that
    // the handle was good and only its type has no match.
    SetLastError(ERROR_SUCCESS);
    return FILE_TYPE_UNKNOWN;
}

BOOL GetFileSizeEx(HANDLE file, LARGE_INTEGER* size) {
    struct stat info;
    const int fd = DescriptorOf(file);
    if (!size || fd < 0 || fstat(fd, &info) != 0) {
        // A null size is reported first, even when the handle is bad as well.
        SetLastError(size ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    size->QuadPart = info.st_size;
    return TRUE;
}

BOOL FlushFileBuffers(HANDLE file) {
    const int fd = DescriptorOf(file);
    if (fd < 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (fsync(fd) != 0 && errno != EINVAL) return FailWithErrno();  // EINVAL: a pipe has nothing to write out
    return TRUE;
}

// Works on the names themselves, so a link is moved or replaced as a link. There is no fallback to
// copying: a move to another file system fails with ERROR_NOT_SAME_DEVICE.
BOOL MoveFileExW(LPCWSTR existing, LPCWSTR newName, DWORD flags) {
    if (!existing || !newName || !*existing || !*newName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const fs::path from = LinuxPath(existing), to = LinuxPath(newName);
    struct stat source, target;
    if (lstat(from.c_str(), &source) != 0) return FailWithErrno();
    if (lstat(to.c_str(), &target) == 0) {
        if (!(flags & MOVEFILE_REPLACE_EXISTING)) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return FALSE;
        }
        // rename needs write permission on the folder, not on the file it replaces, so without
        // this check a read-only target would be lost.
        if (S_ISDIR(target.st_mode) || (!S_ISLNK(target.st_mode) && IsReadOnly(target))) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
    if (rename(from.c_str(), to.c_str()) != 0) return FailWithErrno();
    if (flags & MOVEFILE_WRITE_THROUGH) SyncFolderOf(to);
    return TRUE;
}

namespace {

// The file a name leads to: a symbolic link (also a chain of them) is followed to its end; any
// other name is itself. Empty when a link leads nowhere.
fs::path FileBehind(const fs::path& path) {
    struct stat info;
    // A missing name is returned unchanged, which leaves it to the caller's own lstat to report
    // it.
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::error_code error;
    fs::path target = fs::canonical(path, error);
    return error ? fs::path() : target;
}

// Gives the file at fd the permission bits, and where allowed the owner and group, of info.
bool TakeProtection(int fd, const struct stat& info) {
    if (fchown(fd, info.st_uid, info.st_gid) != 0) {
        if (errno != EPERM) return false;
        // An ordinary user may not give a file away but may often set a group they belong to, so
        // the group is tried alone; the -1 leaves the owner as it is. A second EPERM is accepted,
        // and the permission bits are still set.
        if (fchown(fd, static_cast<uid_t>(-1), info.st_gid) != 0 && errno != EPERM) return false;
    }
    return fchmod(fd, info.st_mode & 07777) == 0;  // after the owner: a change of owner clears set-id bits
}

// A search is a snapshot: FindFirstFileW fills matches with names and attributes, and next is the
// index of the one to hand out. Files created or removed later do not change it.
struct FindObject : KernelObject {
    std::vector<std::pair<std::u16string, DWORD>> matches;
    size_t next = 0;
};

// Hands out one match and moves on; found must not be null. With three matches the first three
// calls succeed and the fourth fails with ERROR_NO_MORE_FILES.
BOOL TellMatch(FindObject& find, WIN32_FIND_DATAW* found) {
    if (find.next >= find.matches.size()) return FailWith(ERROR_NO_MORE_FILES);
    const auto& [name, attributes] = find.matches[find.next++];
    found->dwFileAttributes = attributes;
    // Zeroing the whole field supplies the terminator, since copy writes none, and clears the rest
    // of a longer earlier name.
    std::fill(std::begin(found->cFileName), std::end(found->cFileName), u'\0');
    name.copy(found->cFileName, name.size());
    return TRUE;
}

}  // namespace

// Puts the replacement in the place of the file behind replaced, so a link of that name survives
// and leads to the new content. Protection is copied before the rename, so the new file never
// appears under the target name with its old permissions. A backup name is refused.
BOOL ReplaceFileW(LPCWSTR replaced, LPCWSTR replacement, LPCWSTR backup, DWORD flags, void*, void*) {
    if (!replaced || !replacement || !*replaced || !*replacement || backup) return FailWith(ERROR_INVALID_PARAMETER);
    const fs::path target = FileBehind(LinuxPath(replaced));
    const fs::path from = LinuxPath(replacement);
    struct stat old;
    if (target.empty() || lstat(target.c_str(), &old) != 0) return FailWith(ERROR_FILE_NOT_FOUND);
    if (S_ISDIR(old.st_mode) || IsReadOnly(old)) return FailWith(ERROR_ACCESS_DENIED);
    // O_NOFOLLOW makes a replacement that is a link fail here; otherwise the protection would go
    // to the file behind it while rename moved the link.
    const int fd = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return FailWithErrno();
    struct stat own;
    // Compared before the protection is touched, so a replacement on another file system is
    // refused unchanged.
    const bool sameDisk = fstat(fd, &own) == 0 && own.st_dev == old.st_dev;
    const bool taken = sameDisk && TakeProtection(fd, old);
    const int error = errno;
    close(fd);
    if (!sameDisk) return FailWith(ERROR_UNABLE_TO_MOVE_REPLACEMENT);
    if (!taken) return FailWith(ErrorFromErrno(error));
    if (rename(from.c_str(), target.c_str()) != 0) return FailWithErrno();
    if (flags & REPLACEFILE_WRITE_THROUGH) SyncFolderOf(target);
    return TRUE;
}

DWORD GetFinalPathNameByHandleW(HANDLE file, LPWSTR buffer, DWORD size, DWORD) {
    const int fd = DescriptorOf(file);
    std::error_code error;
    // The kernel's link for the descriptor gives the current path of the open file. For a pipe it
    // reads like "pipe:[123]", which is not absolute and is refused below.
    const fs::path path = fd < 0 ? fs::path() : fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    if (fd < 0 || error || !path.is_absolute()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    const std::u16string final = u"\\\\?\\" + ToWindowsPath(path.string());
    // The four units of the prefix count too: a mapped path of 10 units makes 14, so the buffer
    // must hold 15.
    if (!buffer || final.size() + 1 > size) return static_cast<DWORD>(final.size() + 1);
    final.copy(buffer, final.size());
    buffer[final.size()] = u'\0';
    return static_cast<DWORD>(final.size());
}

// Reads the whole folder at once and closes it before returning, so the handle keeps no descriptor
// open. Wildcards work only in the last part of the pattern; the folder part is taken literally.
HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* found) {
    if (!pattern || !*pattern || !found) return FailedOpen(ERROR_INVALID_PARAMETER);
    const fs::path linuxPattern = LinuxPath(pattern);
    const fs::path folder = linuxPattern.has_parent_path() ? linuxPattern.parent_path() : fs::path(".");
    const std::string wanted = linuxPattern.filename().string();
    DIR* listing = opendir(folder.c_str());
    if (!listing) return FailedOpen(errno == ENOENT || errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ErrorFromErrno(errno));
    auto find = std::make_shared<FindObject>();
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        // FNM_PERIOD lets a leading dot match only a dot in the pattern: "*" passes over ".cache",
        // while ".*" finds it.
        if (name == "." || name == ".." || fnmatch(wanted.c_str(), name.c_str(), FNM_PERIOD) != 0) continue;
        const std::u16string shown = ToWindowsPath(name);
        // Leaves room for the terminator in cFileName; TellMatch copies without checking the
        // length and relies on this.
        if (shown.size() >= MAX_PATH) continue;
        const std::u16string full = ToWindowsPath((folder / name).string());
        // The attributes need the folder in front of the name, as a bare name would be looked up
        // in the current directory.
        find->matches.emplace_back(shown, GetFileAttributesW(full.c_str()));
    }
    closedir(listing);
    if (find->matches.empty()) return FailedOpen(ERROR_FILE_NOT_FOUND);
    TellMatch(*find, found);
    return AddHandle(find);
}

BOOL FindNextFileW(HANDLE handle, WIN32_FIND_DATAW* found) {
    std::shared_ptr<FindObject> find = FindHandleOf<FindObject>(handle);
    // Holding the shared pointer keeps the search alive for this call even if its handle is
    // removed meanwhile.
    if (!find || !found) return FailWith(find ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return TellMatch(*find, found);
}

BOOL FindClose(HANDLE handle) {
    // The lookup comes before the removal so that a handle with no search behind it is refused and
    // left in place.
    if (!FindHandleOf<FindObject>(handle)) return FailWith(ERROR_INVALID_HANDLE);
    RemoveHandle(handle);
    return TRUE;
}

}  // namespace win
