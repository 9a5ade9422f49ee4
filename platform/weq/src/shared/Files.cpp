#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <vector>

#include "Text.h"

namespace weq {

namespace {

// A path the system can name: not empty, and no NUL inside (a percent-encoded "%00" decodes to
// one), which the system would take as its end and so find another file than the one named.
bool IsNameable(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

bool ReadFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& refusal) {
    refusal.clear();
    if (!IsNameable(path)) return false;
    // Opened without waiting: a FIFO opens at once then (and is refused below), as does a device.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return false;
    struct stat info;
    if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = "not a regular file";
        return false;
    }
    const std::string tooLarge = "larger than " + SizeText(maxBytes);
    if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxBytes) {
        refusal = tooLarge;
        return false;
    }
    // The file may grow while it is read: one byte past the limit is enough to tell.
    std::string content(static_cast<size_t>(info.st_size) + 1, '\0');
    size_t filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (content.size() > maxBytes) {
                refusal = tooLarge;
                return false;
            }
            content.resize(std::min(maxBytes + 1, content.size() * 2));
        }
        const ssize_t got = read(file.Get(), content.data() + filled, content.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            refusal = "read error";
            return false;
        }
        if (got == 0) break;
        filled += static_cast<size_t>(got);
    }
    content.resize(filled);
    bytes = std::move(content);
    return true;
}

bool IsRegularFile(const std::string& path) {
    struct stat info;
    return IsNameable(path) && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat info;
    return IsNameable(path) && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string JoinPath(const std::string& base, const std::string& relative) {
    if (!relative.empty() && relative[0] == '/') return relative;
    std::vector<std::string> parts;
    std::string part;
    std::istringstream segments(relative);
    while (std::getline(segments, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == ".." && !parts.empty() && parts.back() != "..") {
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out = base;
    for (const std::string& segment : parts) {
        if (!out.empty() && out.back() != '/') out += '/';
        out += segment;
    }
    return out.empty() ? "." : out;
}

std::u16string DecodeSource(const std::string& bytes) {
    std::string_view text(bytes);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return Utf8ToUtf16(text);
}

}  // namespace weq
