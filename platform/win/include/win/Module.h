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

// Loads a module (a Linux path, or a Windows path mapped as docs/win.md gives: backslashes become
// "/", "C:" is the Linux root) with the dynamic loader, all symbols bound at once, and returns its
// handle. The first time a module is loaded through this function in the process, its exported
// DllMain (if any) runs with DLL_PROCESS_ATTACH; later loads of the same module return the same
// handle without a second attach. A module that is already in the process because a program
// linked it gets its attach on its first load here too. Null when the path is null or empty,
// the module cannot be loaded, or its DllMain refuses the attach (returns FALSE).
ORV_EXPORT HMODULE LoadLibraryW(const char16_t* path);
// An export of the module itself (never one of a library it depends on), or null.
ORV_EXPORT void* GetProcAddress(HMODULE module, const char* name);
// The module that contains address (the module handle of the code that asks); null when no
// module contains it.
ORV_EXPORT HMODULE GetModuleFromAddress(const void* address);
// Writes the module's full path the Windows way ("/opt/x/Tarnby" is "C:\opt\x\Tarnby") with a
// NUL; a null module is the main program. Returns the units written without the NUL. When the
// path does not fit, writes its first size - 1 units and a NUL, returns size and sets the last
// error ERROR_INSUFFICIENT_BUFFER, as Windows does (a caller grows its buffer and asks again).
// Returns 0 (and writes only an empty text, if it can) for a null buffer, a size of 0 or a
// handle that names no module.
ORV_EXPORT DWORD GetModuleFileNameW(HMODULE module, char16_t* buffer, DWORD size);

// Resources: a module's embedded resources, looked up by module, type and name. A null module is
// the main program. Names and types are numbers (MAKEINTRESOURCEW) or texts; a text "#123" is the
// number 123, and texts compare without regard to ASCII case (u"json" finds u"JSON"). Only
// numbered resources exist here. A resource handle stays valid for the life of the process.
ORV_EXPORT HRSRC FindResourceW(HMODULE module, const char16_t* name, const char16_t* type);
// The resource's data handle; null for a handle that names no resource.
ORV_EXPORT HGLOBAL LoadResource(HMODULE module, HRSRC resource);
// The resource's first byte; the bytes are static and read-only. Null for a bad handle.
ORV_EXPORT void* LockResource(HGLOBAL data);
// The resource's size in bytes; 0 for a bad handle.
ORV_EXPORT DWORD SizeofResource(HMODULE module, HRSRC resource);
// Nothing to release (the data is static); returns FALSE, as Windows does.
ORV_EXPORT BOOL FreeResource(HGLOBAL data);

// Called by the code that the build generates for a module's resources (cmake/EmbedResources.cmake),
// during the module's static initialisation: anchor is an address inside the module, id a
// resource number from 1 to 65535, data size bytes that stay in place for the life of the
// process. Registering the same module, type and id again replaces the data. Ignored when the
// anchor is in no module, the id is out of range or type or data is null.
ORV_EXPORT void RegisterResource(const void* anchor, const char16_t* type, int id, const unsigned char* data,
                                 size_t size);

}  // namespace win
