// The folder copy, one walker for every copy of a tree (CopyFolderW and CopyFolderEntryW). It
// walks the source and writes the target by descriptors: every entry is opened relative to the
// folder it was read from, without following a link, and checked on the descriptor it opened, so
// no name is resolved twice. A folder swapped for a link while the copy runs is therefore never
// followed: it fails to open as a folder (reported), and nothing from outside the source is copied,
// nothing outside the target written.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Descriptor.h"
#include "Errors.h"
#include "FileBytes.h"
#include "Utf.h"
#include "win/File.h"
#include "win/Path.h"

namespace win {
namespace {

namespace fs = std::filesystem;

// A folder's descriptor stays open while entries of it still wait to be copied.
using SharedDescriptor = std::shared_ptr<const Descriptor>;

constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::error_code LastErrno() { return std::error_code(errno, std::generic_category()); }

// Linux marks a hidden file or folder by a leading "." (it has no system files).
bool IsHidden(const std::string& name) { return !name.empty() && name[0] == '.'; }

// A name of one entry of a folder: not empty, not "." or "..", no separator, no drive or stream
// colon, so that it leads nowhere but into that folder.
bool IsPlainName(std::u16string_view name) {
    return !name.empty() && name != u"." && name != u".." && name.find_first_of(u"\\/:") == std::u16string_view::npos;
}

// Whether path is folder or lies inside it (both absolute and without "." or "..").
bool LiesWithin(const fs::path& path, const fs::path& folder) {
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

// A folder named by the caller (the copy's own source and target folders are taken as given,
// links on the way included).
SharedDescriptor OpenGivenFolder(const fs::path& path, std::error_code& error) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) error = LastErrno();
    return fd < 0 ? nullptr : std::make_shared<const Descriptor>(fd);
}

// A target folder named by the caller, made with the folders on the way to it as needed.
SharedDescriptor MakeGivenFolder(const fs::path& path, std::error_code& error) {
    if (!fs::create_directories(path, error) && error) return nullptr;
    return OpenGivenFolder(path, error);
}

// The entry name of the target folder as a folder of its own, opened: one that is there is used;
// a link of that name is replaced, the link itself and never what it leads to; anything else of
// that name fails. A link put there meanwhile is not opened.
SharedDescriptor MakeOwnFolderAt(int parent, const std::string& name, std::error_code& error) {
    if (mkdirat(parent, name.c_str(), 0777) != 0) {
        struct stat info;
        if (errno != EEXIST || fstatat(parent, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            error = LastErrno();
            return nullptr;
        }
        if (S_ISLNK(info.st_mode) && (unlinkat(parent, name.c_str(), 0) != 0 || mkdirat(parent, name.c_str(), 0777) != 0)) {
            error = LastErrno();
            return nullptr;
        }
        if (!S_ISLNK(info.st_mode) && !S_ISDIR(info.st_mode)) {
            error = std::make_error_code(std::errc::file_exists);
            return nullptr;
        }
    }
    const int fd = openat(parent, name.c_str(), kFolderFlags);
    if (fd < 0) error = LastErrno();
    return fd < 0 ? nullptr : std::make_shared<const Descriptor>(fd);
}

// The names in an open folder, "." and ".." left out; the descriptor stays usable.
bool ReadNames(int folder, std::vector<std::string>& names, std::error_code& error) {
    const int own = fcntl(folder, F_DUPFD_CLOEXEC, 0);  // closedir closes the stream's descriptor
    DIR* stream = own >= 0 ? fdopendir(own) : nullptr;
    if (!stream) {
        error = LastErrno();
        if (own >= 0) close(own);
        return false;
    }
    errno = 0;
    while (const dirent* entry = readdir(stream)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
        errno = 0;
    }
    if (errno != 0) error = LastErrno();
    closedir(stream);
    return !error;
}

// A regular file of the source folder into the target folder under its name. The source is
// opened without following a link and without waiting (a pipe swapped in opens at once) and must
// be a regular file on its descriptor; a link in the target is replaced, and the target is opened
// without following one. A failed copy removes what it wrote.
std::error_code CopyFileAt(int sourceFolder, int targetFolder, const std::string& name) {
    const int from = openat(sourceFolder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (from < 0) return LastErrno();
    const Descriptor source(from);
    struct stat info;
    if (fstat(from, &info) != 0) return LastErrno();
    if (!S_ISREG(info.st_mode)) return std::make_error_code(std::errc::invalid_argument);  // swapped meanwhile
    fcntl(from, F_SETFL, fcntl(from, F_GETFL) & ~O_NONBLOCK);
    struct stat existing;
    if (fstatat(targetFolder, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(existing.st_mode) &&
        unlinkat(targetFolder, name.c_str(), 0) != 0)
        return LastErrno();
    const int to = openat(targetFolder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (to < 0) return LastErrno();
    int failure = CopyFileBytes(from, to);
    if (close(to) != 0 && !failure && errno != EINTR) failure = errno;
    if (!failure) return {};
    unlinkat(targetFolder, name.c_str(), 0);
    return std::error_code(failure, std::generic_category());
}

// Copies a tree by one rule: it reads only inside the source and writes only inside the target.
// Links are not followed on either side: a link inside the source is left out, a link in the
// target is replaced like a file of the same name. Hidden entries are left out, with what is in
// them; devices, pipes and sockets too. The tree is walked depth first with an explicit list of
// folders still to copy (no recursion, so no depth of it is cut; two descriptors stay open per
// level); what cannot be copied is counted in the report and the rest goes on.
class TreeCopy {
public:
    explicit TreeCopy(CopyFolderReport& report) : m_report(report) {}

    // The entry name of the source folder into the target folder; a link or a hidden entry is
    // left out.
    void CopyEntry(const SharedDescriptor& sourceFolder, const SharedDescriptor& targetFolder, const std::string& name,
                   const fs::path& sourcePath) {
        if (IsHidden(name)) return;
        struct stat info;
        if (fstatat(sourceFolder->Get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return Fail(sourcePath, LastErrno());
        if (S_ISDIR(info.st_mode)) return m_pending.push_back({sourceFolder, targetFolder, name, sourcePath});
        if (!S_ISREG(info.st_mode)) return;  // links, devices, sockets, pipes: not copied
        if (std::error_code error = CopyFileAt(sourceFolder->Get(), targetFolder->Get(), name)) Fail(sourcePath, error);
    }

    // The contents of an open source folder into an open target folder, however deep.
    void CopyContents(const SharedDescriptor& source, const SharedDescriptor& target, const fs::path& sourcePath) {
        CopyEntries(source, target, sourcePath);
        CopyPending();
    }

    // The entry of a source folder into the target folder, then what it leads to.
    void CopyTree(const SharedDescriptor& sourceFolder, const SharedDescriptor& targetFolder, const std::string& name,
                  const fs::path& sourcePath) {
        CopyEntry(sourceFolder, targetFolder, name, sourcePath);
        CopyPending();
    }

    void Fail(const fs::path& source, const std::error_code& error) {
        if (m_report.failures++ == 0) {
            m_report.firstFailure = ToWindowsPath(source.string());
            m_report.firstError = ErrorFromCode(error);
        }
    }

private:
    struct PendingFolder {
        SharedDescriptor sourceParent, targetParent;
        std::string name;
        fs::path sourcePath;
    };

    void CopyPending() {
        while (!m_pending.empty()) {
            const PendingFolder folder = std::move(m_pending.back());
            m_pending.pop_back();
            CopyFolder(folder);
        }
    }

    void CopyFolder(const PendingFolder& folder) {
        const int fd = openat(folder.sourceParent->Get(), folder.name.c_str(), kFolderFlags);
        if (fd < 0) return Fail(folder.sourcePath, LastErrno());  // a link swapped in: ELOOP or ENOTDIR
        const SharedDescriptor source = std::make_shared<const Descriptor>(fd);
        std::error_code error;
        const SharedDescriptor target = MakeOwnFolderAt(folder.targetParent->Get(), folder.name, error);
        if (!target) return Fail(folder.sourcePath, error);
        CopyEntries(source, target, folder.sourcePath);
    }

    void CopyEntries(const SharedDescriptor& source, const SharedDescriptor& target, const fs::path& sourcePath) {
        std::vector<std::string> names;
        std::error_code error;
        if (!ReadNames(source->Get(), names, error)) Fail(sourcePath, error);
        for (const std::string& name : names) CopyEntry(source, target, name, sourcePath / name);
    }

    CopyFolderReport& m_report;
    std::vector<PendingFolder> m_pending;
};

// The end of a copy: TRUE, or FALSE with the first failure's error.
BOOL CopyResult(const CopyFolderReport& report) {
    return report.failures > 0 ? FailWith(report.firstError) : TRUE;
}

fs::path LinuxPath(LPCWSTR path) { return fs::path(ToLinuxPath(View(path))); }

}  // namespace

BOOL CopyFolderW(LPCWSTR source, LPCWSTR target, CopyFolderReport* report) {
    if (!source || !target) return FailWith(ERROR_INVALID_PARAMETER);
    std::error_code error;
    const fs::path from = fs::weakly_canonical(LinuxPath(source), error);
    if (error || !fs::is_directory(from, error)) return FailWith(ERROR_PATH_NOT_FOUND);
    const fs::path to = fs::weakly_canonical(fs::absolute(LinuxPath(target), error), error);
    if (LiesWithin(to, from)) return FailWith(ERROR_INVALID_PARAMETER);  // it would grow while it is copied
    CopyFolderReport own;
    CopyFolderReport& result = report ? *report : own;
    result = {};
    TreeCopy copy(result);
    const SharedDescriptor sourceFolder = OpenGivenFolder(from, error);
    if (!sourceFolder) return FailWith(ERROR_PATH_NOT_FOUND);
    // The folders on the way to the target are made as given; the target itself by the copy's rule.
    const SharedDescriptor targetParent = MakeGivenFolder(to.parent_path(), error);
    const SharedDescriptor targetFolder =
        targetParent ? MakeOwnFolderAt(targetParent->Get(), to.filename().string(), error) : nullptr;
    if (targetFolder)
        copy.CopyContents(sourceFolder, targetFolder, from);
    else
        copy.Fail(from, error);
    return CopyResult(result);
}

BOOL CopyFolderEntryW(LPCWSTR sourceFolder, LPCWSTR targetFolder, LPCWSTR name, CopyFolderReport* report) {
    if (!sourceFolder || !targetFolder || !name) return FailWith(ERROR_INVALID_PARAMETER);
    if (!IsPlainName(View(name))) return FailWith(ERROR_INVALID_NAME);
    std::error_code error;
    const std::string linuxName = ToLinuxPath(View(name));
    const fs::path sourceRoot = fs::weakly_canonical(LinuxPath(sourceFolder), error);
    const fs::path from = sourceRoot / linuxName;
    const SharedDescriptor source = OpenGivenFolder(sourceRoot, error);
    struct stat info;
    if (!source) return FailWith(ERROR_PATH_NOT_FOUND);
    if (fstatat(source->Get(), linuxName.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return FailWith(errno == ENOENT ? ERROR_FILE_NOT_FOUND : ErrorFromErrno(errno));
    CopyFolderReport own;
    CopyFolderReport& result = report ? *report : own;
    result = {};
    const bool folder = S_ISDIR(info.st_mode);
    if (IsHidden(linuxName) || !(folder || S_ISREG(info.st_mode))) return TRUE;  // left out, as inside a folder
    const fs::path targetRoot = fs::weakly_canonical(fs::absolute(LinuxPath(targetFolder), error), error);
    if (LiesWithin(targetRoot / linuxName, from)) return FailWith(folder ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
    TreeCopy copy(result);
    const SharedDescriptor target = MakeGivenFolder(targetRoot, error);
    if (target)
        copy.CopyTree(source, target, linuxName, from);
    else
        copy.Fail(from, error);
    return CopyResult(result);
}

}  // namespace win
