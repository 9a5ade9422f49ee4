// Paths between the application, the Windows layer and the browser library: the text that the
// application gives the library for a page or package path (app/LibraryText.cpp: the code page,
// or a file URL), read by the library as the path the Windows layer maps it to; and the Windows layer's mapping of Linux paths to Windows
// paths and back.
//
// The input's first byte picks the runtime locale ("chs" or "C") and how the rest is text: UTF-8
// or UTF-16 units (little-endian pairs, lone surrogates and all). The text is a path as it is,
// and, without its separators, a file name in a folder of the target's own that the library
// then gives as a package folder. The rest's bytes are also a Linux path.
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "../tests/support/TempFolder.h"
#include "LibraryText.h"
#include "orv/TextConversion.h"
#include "weq/Inspect.h"
#include "weq/weq.h"
#include "win/Crt.h"
#include "win/Path.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

const testing_support::TempFolder& Folder() {
    static const testing_support::TempFolder folder;
    return folder;
}

std::u16string TextOf(uint8_t mode, std::string_view bytes) {
    if (mode % 2 == 0) return ORV::Utf8ToUtf16(std::string(bytes));
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
}

int HexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// A file URL is ASCII, "file:///" before a drive and "file://" before anything else, and its
// escapes give back the path's UTF-8 with "/" for "\"; a code-page text is the path itself.
void LibraryText(const std::u16string& path) {
    const std::string url = FileUrlOf(path);
    const std::string utf8 = ORV::Utf16ToUtf8(path);
    const bool drive = path.size() >= 2 && path[1] == u':' && ((path[0] | 0x20) >= u'a' && (path[0] | 0x20) <= u'z');
    const std::string scheme = drive ? "file:///" : "file://";
    Check(url.starts_with(scheme));
    std::string decoded;
    for (size_t i = scheme.size(); i < url.size(); ++i) {
        Check(static_cast<unsigned char>(url[i]) < 0x80 && url[i] != '\\');
        if (url[i] != '%') {
            decoded += url[i];
            continue;
        }
        Check(i + 2 < url.size());
        decoded += static_cast<char>(HexValue(url[i + 1]) * 16 + HexValue(url[i + 2]));
        i += 2;
    }
    std::string expected = utf8;
    std::replace(expected.begin(), expected.end(), '\\', '/');
    Check(decoded == expected);
    const std::string text = PathForLibrary(path);
    if (text != url) Check(ORV::AnsiToUtf8(text) == utf8);
}

// The browser window that is given the package folders, made again after every 1,000 folders
// (the window keeps each folder it was given).
int PackageWindow() {
    static int window = 0, given = 0;
    if (given++ % 1000 == 0) {
        weq::inspect::Reset();
        window = NewWEQWindowID();
    }
    return window;
}

// A folder of the Windows layer (named by the text in the target's folder) is the folder the
// library takes from the text the application gives it.
void FolderAtPath(std::u16string name) {
    std::erase_if(name, [](char16_t c) { return c == u'\\' || c == u'/' || c == u'\0'; });
    if (name.empty() || !win::HasLinuxPath(name)) return;
    // A name's byte that is not UTF-8 (the Windows layer's U+DC80 to U+DCFF) has no place in a
    // file URL of UTF-8: such a path does not reach the library (docs/fuzzing.md).
    if (std::any_of(name.begin(), name.end(), [](char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; })) return;
    const std::u16string path = Folder().Windows() + u"\\" + name;
    const std::string linuxPath = win::ToLinuxPath(path);
    if (mkdir(linuxPath.c_str(), 0700) != 0) return;  // a name too long for the file system
    // True when the library finds a folder at the path it reads: the folder is alone in the
    // target's folder.
    Check(SetWEQPackageFiles(PackageWindow(), PathForLibrary(path).c_str()));
    rmdir(linuxPath.c_str());
}

// Every Linux path is shown as a Windows path that maps back to exactly its bytes.
void LinuxPath(std::string_view bytes) {
    const std::string linuxPath(bytes.substr(0, bytes.find('\0')));
    const std::u16string windowsPath = win::ToWindowsPath(linuxPath);
    Check(win::HasLinuxPath(windowsPath) && win::ToLinuxPath(windowsPath) == linuxPath);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    weq::inspect::RunPagesOnThreads(true);  // in this process, where the sanitizers see the pages
    InitializeWEQ(nullptr, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    static const char* locale = nullptr;
    if (const char* chosen = data[0] & 2 ? "chs" : "C"; chosen != locale) win::setlocale(LC_ALL, locale = chosen);
    const std::u16string text = TextOf(data[0], rest);
    LibraryText(text);
    FolderAtPath(text);
    LinuxPath(rest);
    return 0;
}
