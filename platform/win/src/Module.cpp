// Modules with Windows semantics on top of the dynamic loader. A module handle is the base
// address of the loaded object (dladdr's dli_fbase), so it is the same whichever way the module
// came into the process. Windows paths are mapped to Linux paths at this boundary (docs/win.md):
// backslashes are separators, the drive "C:" is the Linux root and any other drive letter X: is
// "/mnt/x"; a Linux path is shown as "C:" followed by the path with backslashes.
#include "win/Module.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace win {
namespace {

constexpr char16_t kReplacementCharacter = 0xFFFD;

// ---- UTF-8 and UTF-16 (file names; the framework's conversions live above this library) ----

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacementCharacter;  // unpaired surrogate
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Length of the well-formed UTF-8 sequence at text[i] and its code point; 0 when ill-formed.
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& c) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length;
    char32_t minimum;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

// Linux file names are bytes; one that is not UTF-8 shows U+FFFD for each bad byte.
std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        char32_t c;
        size_t length = DecodeUtf8(text, i, c);
        if (length == 0) {
            c = kReplacementCharacter;
            length = 1;
        }
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

// ---- path mapping ----

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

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
std::u16string ToWindowsPath(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    if (path.starts_with('\\')) path.insert(0, "C:");
    return Utf8ToUtf16(path);
}

// ---- modules ----

HMODULE MainProgram() {
    // The main program's own program headers lie inside its first loaded segment.
    return GetModuleFromAddress(reinterpret_cast<const void*>(getauxval(AT_PHDR)));
}

// Whether module is the base address of a loaded object; fills info when it is.
bool DescribeModule(HMODULE module, Dl_info& info) {
    return module && dladdr(module, &info) != 0 && info.dli_fbase == module;
}

HMODULE ModuleOfDlHandle(void* handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_ld) return nullptr;
    return GetModuleFromAddress(map->l_ld);  // the dynamic section lies inside the object
}

// The module's full Linux path, normalised; empty when module names no module.
std::string ModulePath(HMODULE module) {
    Dl_info info;
    if (!DescribeModule(module, info)) return {};
    std::error_code error;
    std::filesystem::path path;
    if (module == MainProgram())
        path = std::filesystem::read_symlink("/proc/self/exe", error);
    else if (info.dli_fname && *info.dli_fname)
        path = std::filesystem::absolute(info.dli_fname, error);
    if (error || path.empty()) return {};
    return path.lexically_normal().string();
}

// Stands for the loader lock: one load and its attach at a time. Recursive, as an entry point
// may load further modules.
class Loader {
public:
    std::recursive_mutex mutex;
    std::set<HMODULE> attached;  // modules whose DllMain has had its process attach
};

Loader& TheLoader() {
    static Loader loader;
    return loader;
}

}  // namespace

HMODULE GetModuleFromAddress(const void* address) {
    Dl_info info;
    if (!address || dladdr(address, &info) == 0) return nullptr;
    return info.dli_fbase;
}

void* GetProcAddress(HMODULE module, const char* name) {
    Dl_info info;
    if (!name || IS_INTRESOURCE(reinterpret_cast<const char16_t*>(name)) || !DescribeModule(module, info))
        return nullptr;  // exports are looked up by name only
    void* handle = module == MainProgram() ? dlopen(nullptr, RTLD_NOW)
                                           : dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return nullptr;
    void* symbol = dlsym(handle, name);
    dlclose(handle);
    // dlsym also searches the module's dependencies; Windows finds only the module's own exports.
    return symbol && GetModuleFromAddress(symbol) == module ? symbol : nullptr;
}

HMODULE LoadLibraryW(const char16_t* path) {
    if (!path || !*path) return nullptr;
    const std::string linuxPath = ToLinuxPath(path);
    Loader& loader = TheLoader();
    std::lock_guard lock(loader.mutex);
    void* handle = dlopen(linuxPath.c_str(), RTLD_NOW);
    if (!handle) return nullptr;
    HMODULE module = ModuleOfDlHandle(handle);
    if (!module) {
        dlclose(handle);
        return nullptr;
    }
    // Each load keeps its reference, as each LoadLibrary does on Windows; nothing unloads.
    if (!loader.attached.insert(module).second) return module;
    auto entry = reinterpret_cast<DllEntryProc>(GetProcAddress(module, "DllMain"));
    if (entry && !entry(module, DLL_PROCESS_ATTACH, nullptr)) {
        loader.attached.erase(module);  // a refused attach fails the load; a later load tries again
        dlclose(handle);
        return nullptr;
    }
    return module;
}

DWORD GetModuleFileNameW(HMODULE module, char16_t* buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    const std::u16string name = ToWindowsPath(ModulePath(module ? module : MainProgram()));
    if (name.empty()) {
        buffer[0] = u'\0';
        return 0;
    }
    const bool fits = name.size() < size;
    const size_t units = fits ? name.size() : size - 1;
    name.copy(buffer, units);
    buffer[units] = u'\0';
    return fits ? static_cast<DWORD>(units) : size;
}

}  // namespace win
