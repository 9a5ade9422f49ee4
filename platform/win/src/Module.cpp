// Modules with Windows semantics on top of the dynamic loader. A module handle is the base
// address of the loaded object (dladdr's dli_fbase), so it is the same whichever way the module
// came into the process. Windows paths are mapped to Linux paths at this boundary (win/Path.h).
#include "win/Module.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/auxv.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "OwnFolder.h"
#include "win/Path.h"
#include "win/Types.h"

namespace win {
namespace {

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
    const std::u16string name = ModuleFileName(module);
    if (name.empty()) {
        buffer[0] = u'\0';
        return 0;
    }
    const bool fits = name.size() < size;
    const size_t units = fits ? name.size() : size - 1;
    name.copy(buffer, units);
    buffer[units] = u'\0';
    if (fits) return static_cast<DWORD>(units);
    SetLastError(ERROR_INSUFFICIENT_BUFFER);  // the caller can tell a cut path and ask again
    return size;
}

std::u16string ModuleFileName(HMODULE module) { return ToWindowsPath(ModulePath(module ? module : MainProgram())); }

std::filesystem::path BesideThisLibrary(std::string_view fileName) {
    const std::string self = ModulePath(GetModuleFromAddress(reinterpret_cast<const void*>(&BesideThisLibrary)));
    return std::filesystem::path(self).parent_path() / fileName;
}

}  // namespace win
