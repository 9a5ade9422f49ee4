#include "win/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "Descriptor.h"

namespace win {
namespace {

// "64 MiB" for whole MiB, else the bytes.
std::string BoundText(size_t bytes) {
    constexpr size_t kMiB = size_t(1) << 20;
    return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes) + " bytes";
}

}  // namespace

bool ReadRegularFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& refusal) {
    refusal.clear();
    // A NUL inside (a percent-encoded "%00" decodes to one) would end the name early for the
    // system, which would then find another file than the one named.
    if (path.empty() || path.find('\0') != std::string::npos) {
        errno = ENOENT;
        return false;
    }
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) return false;
    struct stat info;
    if (fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        refusal = "not a regular file";
        return false;
    }
    const std::string tooLarge = "larger than " + BoundText(maxBytes);
    if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > maxBytes) {
        refusal = tooLarge;
        return false;
    }
    // The file may grow while it is read: one byte past the bound is enough to tell.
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

}  // namespace win
