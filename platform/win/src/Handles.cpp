// The kernel-object handle table and the thread's last error.
#include "Handles.h"

#include <cstdint>
#include <map>

namespace win {
namespace {

// Hands out opaque values for shared kernel objects from one process-wide table, with each lookup,
// insertion and removal under its mutex. The last error is separate, one per thread, and a failed
// lookup leaves it alone: callers set it.
constexpr uintptr_t kFirstHandle = 0x100;
constexpr uintptr_t kHandleStep = 4;

struct HandleTable {
    std::mutex mutex;
    std::map<uintptr_t, std::shared_ptr<KernelObject>> objects;
    uintptr_t next = kFirstHandle;
};

// Built on first use, which C++ makes thread-safe.
HandleTable& Table() {
    static HandleTable table;
    return table;
}

thread_local DWORD t_lastError = ERROR_SUCCESS;

}  // namespace

HANDLE AddHandle(std::shared_ptr<KernelObject> object) {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    const uintptr_t value = table.next;
    // Only ever grows, so 0x100 is followed by 0x104 even after 0x100 is removed.
    table.next += kHandleStep;
    table.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> FindHandle(HANDLE handle) {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<uintptr_t>(handle));
    // The copy, made under the lock, keeps the object alive if another thread removes the handle.
    return it == table.objects.end() ? nullptr : it->second;
}

std::shared_ptr<KernelObject> TakeHandle(HANDLE handle) {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto it = table.objects.find(reinterpret_cast<uintptr_t>(handle));
    if (it == table.objects.end()) return nullptr;
    // Moved out before the erase, or the last reference could die under the lock: a job's
    // destructor waits for its keeper.
    std::shared_ptr<KernelObject> removed = std::move(it->second);
    table.objects.erase(it);
    return removed;
}

// The object is destroyed outside the lock: a destructor may take handles.
bool RemoveHandle(HANDLE handle) { return TakeHandle(handle) != nullptr; }

DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD error) { t_lastError = error; }

}  // namespace win
