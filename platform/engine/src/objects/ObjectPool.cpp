// The small-block pool (Pool.h): free lists by size class, filled from 64 KiB slabs that are kept
// for the life of the process. A block freed goes back to the list of its size, so building and
// destroying forms of many controls reuses the same memory without going through malloc.
#include "Pool.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <vector>

#include "AddressSanitized.h"
#include "Objects.h"

namespace orvengine {

namespace {

// Under AddressSanitizer every block comes from the general heap, so that a freed one is
// poisoned at once instead of waiting on a free list.
constexpr bool kPooled = !kAddressSanitized;

// Sizes up to 256 bytes come in steps of 8 from 16 (texts, list nodes, small records: a 56-byte
// graphic takes 56 bytes, not 64), larger ones in steps of a cache line. A block is aligned for
// any type of its size: a size that is an odd multiple of 8 holds no type aligned to more than 8,
// and the blocks of a class lie at multiples of its size from a slab's aligned start. The
// smallest block holds a free stack's carrier (two words).
constexpr size_t kSmallest = 16;
constexpr size_t kFine = 8;
constexpr size_t kFineLimit = 256;
constexpr size_t kCoarse = 64;
constexpr size_t kFineClasses = (kFineLimit - kSmallest) / kFine + 1;
constexpr size_t kClasses = kFineClasses + (kLargestPooledBlock - kFineLimit) / kCoarse;
constexpr size_t kSlabBytes = 64 * 1024;

constexpr size_t ClassOf(size_t size) {
    if (size <= kSmallest) return 0;
    if (size <= kFineLimit) return (size - kSmallest + kFine - 1) / kFine;
    return kFineClasses + (size - kFineLimit - 1) / kCoarse;
}

constexpr size_t BlockSizeOf(size_t sizeClass) {
    return sizeClass < kFineClasses ? kSmallest + sizeClass * kFine : kFineLimit + (sizeClass - kFineClasses + 1) * kCoarse;
}

static_assert(BlockSizeOf(ClassOf(1)) == 16 && BlockSizeOf(ClassOf(17)) == 24 && BlockSizeOf(ClassOf(56)) == 56 &&
              BlockSizeOf(ClassOf(256)) == 256 && BlockSizeOf(ClassOf(257)) == 320);
static_assert(ClassOf(kLargestPooledBlock) == kClasses - 1 && BlockSizeOf(kClasses - 1) == kLargestPooledBlock);

// The free blocks of a class are kept as a stack of addresses written into free blocks of the
// class themselves (carriers): a carrier holds the addresses of the blocks freed after it, and
// is handed out itself once they are all taken. Taking a block reads only the carrier on top, a
// few blocks' addresses per cache line, never the block's own (usually long untouched) memory,
// so a build that takes thousands of blocks does not wait on a cache miss per block before it
// can write the object. Giving one back writes into the carrier on top or into the block just
// freed (both in the cache): destroying a list of 100,000 items gives back millions of blocks
// without a byte of new memory for the stack, which would fault in a page per 512 blocks. (A
// block of 16 bytes holds no address besides its link: that class's stack is a linked list.)
struct Carrier {
    Carrier* below;
    size_t count;  // addresses held, in the rest of the block
    void** Addresses() { return reinterpret_cast<void**>(this + 1); }
};

class FreeStack {
public:
    explicit FreeStack(size_t blockSize) : m_capacity((blockSize - sizeof(Carrier)) / sizeof(void*)) {}
    bool empty() const { return !m_top; }
    size_t size() const { return m_size; }
    void* Pop() {
        --m_size;
        Carrier* top = m_top;
        if (top->count > 0) return top->Addresses()[--top->count];
        m_top = top->below;
        return top;
    }
    void Push(void* block) {
        ++m_size;
        if (m_top && m_top->count < m_capacity) {
            m_top->Addresses()[m_top->count++] = block;
            return;
        }
        auto* carrier = static_cast<Carrier*>(block);
        carrier->below = m_top;
        carrier->count = 0;
        m_top = carrier;
    }

private:
    size_t m_capacity;
    Carrier* m_top = nullptr;
    size_t m_size = 0;
};

// Where the slabs of every class come from: chunks of 2 MiB mapped from the system, aligned to
// their size and marked for huge pages where the system offers them (transparent huge pages on
// request). A fill that makes millions of records then touches fresh memory a huge page at a
// time instead of taking a page fault every 4 KiB, which costs as much as the records' own work.
// Chunks are never returned, as slabs never were; where the system gives no huge pages the chunk
// is simply made of small ones.
class SlabSource {
public:
    static constexpr size_t kChunkBytes = 2 * 1024 * 1024;
    static_assert(kChunkBytes % kSlabBytes == 0);

    char* Take() {
        if (m_next == m_end) NewChunk();
        char* slab = m_next;
        m_next += kSlabBytes;
        return slab;
    }
    size_t MappedBytes() const { return m_mapped; }
    size_t UncutBytes() const { return size_t(m_end - m_next); }

private:
    void NewChunk() {
        // Twice the size, so that an aligned chunk lies inside; the rest goes back at once.
        void* mapped = mmap(nullptr, 2 * kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
        const uintptr_t chunk = (start + kChunkBytes - 1) & ~uintptr_t(kChunkBytes - 1);
        if (chunk > start) munmap(mapped, chunk - start);
        if (const uintptr_t tail = start + 2 * kChunkBytes - (chunk + kChunkBytes))
            munmap(reinterpret_cast<void*>(chunk + kChunkBytes), tail);
        madvise(reinterpret_cast<void*>(chunk), kChunkBytes, MADV_HUGEPAGE);  // a request only
        m_next = reinterpret_cast<char*>(chunk);
        m_end = m_next + kChunkBytes;
        m_mapped += kChunkBytes;
    }
    char* m_next = nullptr;
    char* m_end = nullptr;
    size_t m_mapped = 0;
};

// A class's blocks: the freed ones first (the most recently freed, still in the cache), then the
// untaken rest of the newest slab, cut in address order.
class SizeClass {
public:
    explicit SizeClass(size_t blockSize) : m_blockSize(blockSize), m_free(blockSize) {}
    void* Take(SlabSource& slabs) {
        if (!m_free.empty()) return m_free.Pop();
        if (m_fresh == m_freshEnd) Refill(slabs);
        void* block = m_fresh;
        m_fresh += m_blockSize;
        return block;
    }
    void Give(void* block) { m_free.Push(block); }
    size_t FreeBytes() const { return m_free.size() * m_blockSize + size_t(m_freshEnd - m_fresh); }

private:
    // A new slab. Slabs are never returned: the pool only grows to the most blocks alive at once.
    void Refill(SlabSource& slabs) {
        m_fresh = slabs.Take();
        m_freshEnd = m_fresh + (kSlabBytes / m_blockSize) * m_blockSize;
    }
    size_t m_blockSize;
    FreeStack m_free;
    char* m_fresh = nullptr;
    char* m_freshEnd = nullptr;
};

class Pool {
public:
    Pool() {
        m_classes.reserve(kClasses);
        for (size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) m_classes.emplace_back(BlockSizeOf(sizeClass));
    }
    void* Take(size_t size) { return m_classes[ClassOf(size)].Take(m_slabs); }
    void Give(void* block, size_t size) { m_classes[ClassOf(size)].Give(block); }
    size_t FreeBytes() const {
        size_t bytes = m_slabs.UncutBytes();
        for (const SizeClass& sizeClass : m_classes) bytes += sizeClass.FreeBytes();
        return bytes;
    }
    size_t MappedBytes() const { return m_slabs.MappedBytes(); }

private:
    std::vector<SizeClass> m_classes;
    SlabSource m_slabs;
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

size_t PoolMappedBytes() { return kPooled ? ThreadPool().MappedBytes() : 0; }

void* EngineObject::operator new(size_t size) { return PoolTake(size); }

void EngineObject::operator delete(void* block, size_t size) noexcept { PoolGive(block, size); }

}  // namespace orvengine
