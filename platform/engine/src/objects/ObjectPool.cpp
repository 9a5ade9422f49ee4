// The small-block pool (Pool.h): free lists by size class, filled from 64 KiB slabs that are kept
// for the life of the process. A block freed goes back to the list of its size, so building and
// destroying forms of many controls reuses the same memory without going through malloc.
#include "Pool.h"

#include <cstdint>
#include <vector>

#include "AddressSanitized.h"
#include "Objects.h"

namespace orvengine {

namespace {

// Under AddressSanitizer every block comes from the general heap, so that a freed one is
// poisoned at once instead of waiting on a free list.
constexpr bool kPooled = !kAddressSanitized;

// Sizes up to 256 bytes come in steps of 16 (texts, list nodes, small records), larger ones in
// steps of a cache line.
constexpr size_t kFine = 16;
constexpr size_t kFineLimit = 256;
constexpr size_t kCoarse = 64;
constexpr size_t kFineClasses = kFineLimit / kFine;
constexpr size_t kClasses = kFineClasses + (kLargestPooledBlock - kFineLimit) / kCoarse;
constexpr size_t kSlabBytes = 64 * 1024;

constexpr size_t ClassOf(size_t size) {
    if (size <= kFineLimit) return size ? (size - 1) / kFine : 0;
    return kFineClasses + (size - kFineLimit - 1) / kCoarse;
}

constexpr size_t BlockSizeOf(size_t sizeClass) {
    return sizeClass < kFineClasses ? (sizeClass + 1) * kFine : kFineLimit + (sizeClass - kFineClasses + 1) * kCoarse;
}

static_assert(BlockSizeOf(ClassOf(1)) == 16 && BlockSizeOf(ClassOf(256)) == 256 && BlockSizeOf(ClassOf(257)) == 320);
static_assert(ClassOf(kLargestPooledBlock) == kClasses - 1 && BlockSizeOf(kClasses - 1) == kLargestPooledBlock);

// The free blocks of each class are kept as a stack of addresses rather than linked through the
// blocks themselves: taking a block then reads only the stack, never the block's own (usually
// long untouched) memory, so a build that takes thousands of blocks does not wait on a cache
// miss per block before it can write the object.
class Pool {
public:
    void* Take(size_t size) {
        std::vector<void*>& free = m_free[ClassOf(size)];
        if (free.empty()) Refill(ClassOf(size), free);
        void* block = free.back();
        free.pop_back();
        return block;
    }
    void Give(void* block, size_t size) { m_free[ClassOf(size)].push_back(block); }
    size_t FreeBytes() const {
        size_t bytes = 0;
        for (size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) bytes += m_free[sizeClass].size() * BlockSizeOf(sizeClass);
        return bytes;
    }

private:
    // Cuts a new slab into blocks of the class. Slabs are never returned: the pool only grows to
    // the most blocks alive at once.
    static void Refill(size_t sizeClass, std::vector<void*>& free) {
        const size_t blockSize = BlockSizeOf(sizeClass);
        auto* slab = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t(kCoarse)));
        // Listed back to front, so that blocks are handed out in address order.
        for (size_t at = (kSlabBytes / blockSize) * blockSize; at >= blockSize; at -= blockSize)
            free.push_back(slab + at - blockSize);
    }

    std::vector<void*> m_free[kClasses];
};

// One pool per thread, never destroyed (blocks may be freed during static teardown); a block
// freed on another thread than it came from simply joins that thread's list.
// The pointer sits in the static thread-local block (reached without a call on every take and
// give; a library loaded later still finds room there for eight bytes).
Pool& ThreadPool() {
    static thread_local Pool* pool __attribute__((tls_model("initial-exec"))) = nullptr;
    if (!pool) pool = new Pool;
    return *pool;
}

}  // namespace

void* PoolTake(size_t size) {
    if (!kPooled || size > kLargestPooledBlock) return ::operator new(size);
    return ThreadPool().Take(size);
}

void PoolGive(void* block, size_t size) noexcept {
    if (!block) return;
    if (!kPooled || size > kLargestPooledBlock) return ::operator delete(block);
    ThreadPool().Give(block, size);
}

size_t PoolFreeBytes() { return kPooled ? ThreadPool().FreeBytes() : 0; }

void* EngineObject::operator new(size_t size) { return PoolTake(size); }

void EngineObject::operator delete(void* block, size_t size) noexcept { PoolGive(block, size); }

}  // namespace orvengine
