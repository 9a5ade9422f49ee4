// Storage of engine objects: free lists by size class, filled from large slabs that are kept for
// the life of the process. A block freed goes back to the list of its size, so building and
// destroying forms of many controls reuses the same memory without going through malloc.
// Address-sanitized builds use the general heap, so that use after free is still caught.
#include <cstddef>
#include <new>
#include <vector>

#include "Objects.h"

namespace orvengine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGranule = 64;     // size classes are multiples of a cache line
constexpr size_t kLargest = 2048;   // larger objects (none today) use the general heap
constexpr size_t kSlabBytes = 64 * 1024;
constexpr size_t kClasses = kLargest / kGranule;

struct FreeBlock {
    FreeBlock* next;
};

class Pool {
public:
    void* Take(size_t size) {
        FreeBlock*& head = m_free[ClassOf(size)];
        if (!head) Refill(ClassOf(size));
        FreeBlock* block = head;
        head = block->next;
        return block;
    }
    void Give(void* block, size_t size) {
        FreeBlock*& head = m_free[ClassOf(size)];
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = head;
        head = freed;
    }

private:
    static size_t ClassOf(size_t size) { return (size + kGranule - 1) / kGranule - 1; }

    // Cuts a new slab into blocks of the class. Slabs are never returned: the pool only grows to
    // the most objects alive at once.
    void Refill(size_t sizeClass) {
        const size_t blockSize = (sizeClass + 1) * kGranule;
        auto* slab = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t(kGranule)));
        m_slabs.push_back(slab);
        for (size_t at = 0; at + blockSize <= kSlabBytes; at += blockSize) Give(slab + at, blockSize);
    }

    FreeBlock* m_free[kClasses] = {};
    std::vector<char*> m_slabs;
};

// One pool per thread, never destroyed (objects may be released during static teardown); a block
// freed on another thread than it came from simply joins that thread's list.
Pool& ThreadPool() {
    static thread_local Pool* pool = new Pool;
    return *pool;
}

}  // namespace

void* EngineObject::operator new(size_t size) {
    if (!kPooled || size > kLargest) return ::operator new(size);
    return ThreadPool().Take(size);
}

void EngineObject::operator delete(void* block, size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size > kLargest) return ::operator delete(block);
    ThreadPool().Give(block, size);
}

}  // namespace orvengine
