#pragma once
// Modules, their entry points and their resources, with Windows semantics. A module handle is
// the base address at which the module is loaded; names and paths are UTF-16 and shown the
// Windows way (backslashes, a drive letter).
#include <cstddef>
#include <cstdint>

#include "orv/Export.h"

namespace win {

typedef void* HMODULE;
typedef HMODULE HINSTANCE;
typedef void* HRSRC;
typedef void* HGLOBAL;
typedef void* LPVOID;
typedef uint32_t DWORD;
typedef int BOOL;

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

// The entry point a module exports under the plain name "DllMain".
typedef BOOL (*DllEntryProc)(HINSTANCE module, DWORD reason, LPVOID reserved);

// A resource named by number, as Windows' MAKEINTRESOURCE gives it.
inline const char16_t* MAKEINTRESOURCEW(int id) {
    return reinterpret_cast<const char16_t*>(static_cast<uintptr_t>(static_cast<uint16_t>(id)));
}
inline bool IS_INTRESOURCE(const char16_t* name) { return reinterpret_cast<uintptr_t>(name) >> 16 == 0; }

// Loads a module (a Linux path, or a Windows path mapped as docs/win.md gives) and, the first time
// it is loaded in the process, calls its DllMain with DLL_PROCESS_ATTACH. Also delivers the
// attach to a module that is already in the process because a program linked it. Null when the
// module cannot be loaded.
ORV_EXPORT HMODULE LoadLibraryW(const char16_t* path);
ORV_EXPORT void* GetProcAddress(HMODULE module, const char* name);
// The module that contains address (the module handle of the code that asks).
ORV_EXPORT HMODULE GetModuleFromAddress(const void* address);
// Null: the main program. Returns the number of units written (without NUL), truncated to
// size - 1 units as Windows does.
ORV_EXPORT DWORD GetModuleFileNameW(HMODULE module, char16_t* buffer, DWORD size);

// Resources: a module's embedded resources, looked up by type and name (or number).
ORV_EXPORT HRSRC FindResourceW(HMODULE module, const char16_t* name, const char16_t* type);
ORV_EXPORT HGLOBAL LoadResource(HMODULE module, HRSRC resource);
ORV_EXPORT void* LockResource(HGLOBAL data);
ORV_EXPORT DWORD SizeofResource(HMODULE module, HRSRC resource);
ORV_EXPORT BOOL FreeResource(HGLOBAL data);

// Called by the code that the build generates for a module's resources, during the module's
// static initialisation: anchor is an address inside the module.
ORV_EXPORT void RegisterResource(const void* anchor, const char16_t* type, int id, const unsigned char* data,
                                 size_t size);

}  // namespace win
