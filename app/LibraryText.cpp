/*
 * Turns a wide path into narrow text for the browser library: the code page's bytes when the
 * conversion yields any, otherwise an ASCII file URL built from the path's UTF-8.
 */
#include "LibraryText.h"

#include "orv/TextConversion.h"

namespace {

// The characters that a file URL keeps as they are: RFC 3986's unreserved ones, the separator
// and the drive's colon.
bool StaysInUrl(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/' || c == ':';
}

bool StartsWithDrive(const std::u16string& path) {
    return path.size() >= 2 && path[1] == u':' &&
           ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z'));
}

}  // namespace

std::string FileUrlOf(const std::u16string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = StartsWithDrive(path) ? "file:///" : "file://";
    for (char byte : ORV::Utf16ToUtf8(path)) {
        // Unsigned, so that bytes from 0x80 up stay positive and both kHex indexes stay within 0
        // to 15: a space, 0x20, gives "%20".
        const auto c = static_cast<unsigned char>(byte == '\\' ? '/' : byte);
        if (StaysInUrl(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

std::string PathForLibrary(const std::u16string& path) {
    std::string narrow = ORV::WideToAnsi(path);
    // An empty path stays empty; only a failed conversion leads to the URL.
    if (narrow.empty() && !path.empty()) return FileUrlOf(path);
    return narrow;
}
