// The mapping between Windows paths and Linux paths (docs/win.md, "Path mapping").
#include "win/Path.h"

#include "Utf.h"

namespace win {
namespace {

// A Linux name may hold "\" and ":", which a Windows path reads as a separator and a drive (or a
// stream): they are shown as these private-use characters instead.
constexpr char32_t kBackslashInName = 0xF05C;
constexpr char32_t kColonInName = 0xF03A;
// A byte that is not part of well-formed UTF-8 (0x80 to 0xFF) is shown as the lone low surrogate
// U+DC00 + byte, which no well-formed text holds.
constexpr char16_t kByteEscape = 0xDC00;
constexpr char16_t kFirstEscapedByte = 0xDC80;
constexpr char16_t kLastEscapedByte = 0xDCFF;

bool IsAsciiLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsEscapedByte(char16_t c) { return c >= kFirstEscapedByte && c <= kLastEscapedByte; }

// Whether text[i] starts a surrogate pair.
bool IsPairAt(std::u16string_view text, size_t i) {
    return IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
}

// The Linux bytes of Windows text without its drive: both separators are "/", the two stand-ins
// are "\" and ":" again, an escaped byte is the byte itself.
std::string LinuxText(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsSeparator(unit)) {
            out += '/';
        } else if (unit == kBackslashInName) {
            out += '\\';
        } else if (unit == kColonInName) {
            out += ':';
        } else if (IsPairAt(text, i)) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else if (IsEscapedByte(unit)) {
            out += static_cast<char>(unit - kByteEscape);
        } else {
            AppendUtf8(out, unit);  // an unpaired surrogate is written as U+FFFD
        }
    }
    return out;
}

}  // namespace

std::string ToLinuxPath(std::u16string_view windowsPath) {
    std::u16string_view path = windowsPath;
    // The long-path prefix changes nothing here.
    if (path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[2] == u'?' && IsSeparator(path[3]))
        path.remove_prefix(4);
    std::string root;
    if (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == u':') {
        const char drive = static_cast<char>(path[0] | 0x20);  // lower case
        if (drive != 'c') root = std::string("/mnt/") + drive;
        path.remove_prefix(2);
        if (path.empty() || !IsSeparator(path[0])) root += '/';
    }
    return root + LinuxText(path);
}

std::u16string ToWindowsPath(std::string_view linuxPath) {
    std::u16string out = linuxPath.starts_with('/') ? u"C:" : u"";
    for (size_t i = 0; i < linuxPath.size();) {
        char32_t c = 0;
        const size_t length = DecodeUtf8(linuxPath, i, c);
        if (length == 0 || c == kBackslashInName || c == kColonInName) {
            // Not UTF-8, or a character that stands for another one here: byte by byte.
            for (size_t end = i + (length == 0 ? 1 : length); i < end; ++i)
                out += static_cast<char16_t>(kByteEscape + static_cast<unsigned char>(linuxPath[i]));
            continue;
        }
        if (c == '/')
            out += u'\\';
        else if (c == '\\')
            AppendUtf16(out, kBackslashInName);
        else if (c == ':')
            AppendUtf16(out, kColonInName);
        else
            AppendUtf16(out, c);
        i += length;
    }
    return out;
}

bool HasLinuxPath(std::u16string_view windowsPath) {
    for (size_t i = 0; i < windowsPath.size(); ++i) {
        const char16_t unit = windowsPath[i];
        if (IsPairAt(windowsPath, i))
            ++i;
        else if ((IsHighSurrogate(unit) || IsLowSurrogate(unit)) && !IsEscapedByte(unit))
            return false;
    }
    return true;
}

std::u16string DesktopPath(std::u16string_view windowsPath) { return Utf8ToUtf16(ToLinuxPath(windowsPath)); }

}  // namespace win
