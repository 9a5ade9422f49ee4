#pragma once
// Small blocks from per-thread size classes, cut from slabs kept for the life of the process and
// handed out again slab by slab, in address order within each. Building a control makes a few hundred small records (objects, layouts, properties,
// texts, list nodes) and destroying it frees them: taking them from here instead of the general
// heap costs a few instructions each and leaves the heap nothing to sort or merge afterwards.
// Address-sanitized builds (AddressSanitized.h) take every block from the general heap, so that a
// use after free is still caught.
#include <cstddef>
#include <new>
#include <vector>

namespace orvengine {

// Blocks up to this size are pooled; larger ones come from the general heap.
constexpr size_t kLargestPooledBlock = 2048;

// A block of at least size bytes, aligned for any type of that size.
void* PoolTake(size_t size);
// Gives back a block that PoolTake(size) gave, with the same size.
void PoolGive(void* block, size_t size) noexcept;
// The bytes of the free blocks on the calling thread's lists, and of its memory not yet cut into
// blocks (taken from the system, holding nothing).
size_t PoolFreeBytes();
// The bytes the calling thread's pool took from the system (outside the general heap's count).
size_t PoolMappedBytes();

// A base for engine records made by the thousand: new and delete go through the pool.
struct Pooled {
    static void* operator new(size_t size) { return PoolTake(size); }
    static void operator delete(void* block, size_t size) noexcept { PoolGive(block, size); }
};

// The pool as a standard allocator, for node-based containers that grow per control.
template <class T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(size_t count) { return static_cast<T*>(PoolTake(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { PoolGive(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const { return true; }
};

// A vector whose storage comes from the pool.
template <class T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

}  // namespace orvengine
