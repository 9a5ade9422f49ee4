#include "Files.h"

#include <sys/stat.h>

#include <sstream>
#include <vector>

#include "Text.h"
#include "win/FileRead.h"

namespace weq {

namespace {

// A path the system can name: not empty, and no NUL inside (a percent-encoded "%00" decodes to
// one), which the system would take as its end and so find another file than the one named.
bool IsNameable(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

}  // namespace

bool ReadFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& refusal) {
    return win::ReadRegularFile(path, maxBytes, bytes, refusal);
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
