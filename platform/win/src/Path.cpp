// The mapping between Windows paths and Linux paths (docs/win.md, "Path mapping").
#include "win/Path.h"

#include "Utf.h"

namespace win {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

// "C:\opt\x" -> "/opt/x"; "D:\data" -> "/mnt/d/data"; "\\?\C:\x" -> "/x"; "dir\file" -> "dir/file".
// A Linux path passes unchanged.
std::string ToLinuxPath(std::u16string_view windowsPath) {
    std::string path = Utf16ToUtf8(windowsPath);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.starts_with("//?/")) path.erase(0, 4);  // the long-path prefix changes nothing here
    if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':') {
        const char drive = static_cast<char>(path[0] | 0x20);  // lower case
        std::string rest = path.substr(2);
        if (rest.empty() || rest[0] != '/') rest.insert(0, "/");
        path = (drive == 'c' ? std::string() : std::string("/mnt/") + drive) + rest;
    }
    return path;
}

// "/opt/x/Tarnby" -> "C:\opt\x\Tarnby"; a relative path only changes its separators.
std::u16string ToWindowsPath(std::string_view linuxPath) {
    std::string path(linuxPath);
    for (char& c : path)
        if (c == '/') c = '\\';
    if (path.starts_with('\\')) path.insert(0, "C:");
    return Utf8ToUtf16(path);
}


}  // namespace win
