#pragma once
// The kernel-object handle table: processes, pipe ends and snapshots behind opaque handles.
// Handle values are multiples of 4 from 0x100 on, never reused within a process, so a stale
// handle finds nothing.
#include <memory>
#include <mutex>

#include "win/Types.h"

namespace win {

struct KernelObject {
    virtual ~KernelObject() = default;
};

HANDLE AddHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> FindHandle(HANDLE handle);
// Removes the handle; the object lives on while other handles or holders keep it.
bool RemoveHandle(HANDLE handle);
// Removes the handle and gives its object (null for a handle that names nothing).
std::shared_ptr<KernelObject> TakeHandle(HANDLE handle);

template <typename T>
std::shared_ptr<T> FindHandleOf(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(FindHandle(handle));
}

}  // namespace win
