// The small-block pool (Pool.h): size classes whose blocks are cut from 64 KiB slabs that are
// kept for the life of the process. A block freed goes back to its slab, and a class takes its
// blocks one slab at a time, in address order within the slab: building and destroying forms of
// many controls reuses the same memory without going through malloc, and memory freed in any
// order (a sorted grid torn down) is handed out again close together, so that what is built from
// it is as compact to walk and to tear down as what is built from fresh memory.
#include "Pool.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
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
// and the blocks of a class lie at multiples of its size after its slab's header, whose size is
// a multiple of 16. The smallest block holds a free stack's carrier (two words).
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

// Blocks freed on another thread than the one whose pool cut them stay with the thread that
// freed them, on a stack of addresses written into free blocks of the class themselves
// (carriers): a carrier holds the addresses of the blocks freed after it, and is handed out
// itself once they are all taken. (A block of 16 bytes holds no address besides its link: that
// class's stack is a linked list.) A slab is only ever written by its own thread.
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

class Pool;

// A slab: its header, then its blocks. The header marks each free block with a bit, so taking
// one reads only the header (never the block's own, usually long untouched memory) and gives
// the lowest free address; giving one back sets its bit. Slabs lie at multiples of their size
// in their chunk, so a block's slab is its address rounded down.
struct Slab {
    Pool* owner;
    Slab* nextWithFree;  // the class's next slab with free blocks, while listed
    uint32_t freeBlocks;
    uint32_t firstWord;  // no free block below this word of the bits
    bool listed;

    // A bit per block, as many words as the class needs, right after the header's fields.
    uint64_t* Bits() { return reinterpret_cast<uint64_t*>(this + 1); }
    static Slab* Of(void* block) {
        return reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(block) & ~uintptr_t(kSlabBytes - 1));
    }
};

// The header's size for blocks of a size: room for a bit per block that fits beside it, rounded
// up to 16 bytes, so that the blocks after it stay aligned for any type of their size.
constexpr size_t HeaderBytesFor(size_t blockSize) {
    const size_t words = (kSlabBytes / blockSize + 63) / 64;
    return (sizeof(Slab) + words * sizeof(uint64_t) + 15) / 16 * 16;
}

// A class's blocks: those of the slab in use, in address order; then blocks freed here from
// other threads' slabs; then the next slab with free blocks (the one most recently given a block
// first); then a new slab.
class SizeClass {
public:
    explicit SizeClass(size_t blockSize)
        : m_blockSize(blockSize),
          m_headerBytes(HeaderBytesFor(blockSize)),
          m_blocksPerSlab(static_cast<uint32_t>((kSlabBytes - m_headerBytes) / blockSize)),
          m_foreign(blockSize) {}

    void* Take(Pool* owner, SlabSource& slabs) {
        if (!m_current || m_current->freeBlocks == 0) {
            if (!m_foreign.empty()) return m_foreign.Pop();
            m_current = NextSlab(owner, slabs);
        }
        Slab& slab = *m_current;
        uint64_t* bits = slab.Bits();
        uint32_t word = slab.firstWord;
        while (bits[word] == 0) ++word;
        slab.firstWord = word;
        const unsigned bit = static_cast<unsigned>(std::countr_zero(bits[word]));
        bits[word] &= bits[word] - 1;
        --slab.freeBlocks;
        --m_freeInSlabs;
        return reinterpret_cast<char*>(&slab) + m_headerBytes + (size_t{word} * 64 + bit) * m_blockSize;
    }

    void Give(Pool* owner, void* block) {
        Slab& slab = *Slab::Of(block);
        if (slab.owner != owner) return m_foreign.Push(block);
        const size_t index = (static_cast<char*>(block) - reinterpret_cast<char*>(&slab) - m_headerBytes) / m_blockSize;
        const auto word = static_cast<uint32_t>(index / 64);
        slab.Bits()[word] |= uint64_t{1} << (index % 64);
        if (word < slab.firstWord) slab.firstWord = word;
        ++slab.freeBlocks;
        ++m_freeInSlabs;
        if (&slab != m_current && !slab.listed) {
            slab.listed = true;
            slab.nextWithFree = m_withFree;
            m_withFree = &slab;
        }
    }

    size_t FreeBytes() const { return (m_freeInSlabs + m_foreign.size()) * m_blockSize; }

private:
    Slab* NextSlab(Pool* owner, SlabSource& slabs) {
        if (Slab* slab = m_withFree) {
            m_withFree = slab->nextWithFree;
            slab->listed = false;
            return slab;
        }
        // A new slab, every block free. Slabs are never returned: the pool only grows to the
        // most blocks alive at once.
        auto* slab = reinterpret_cast<Slab*>(slabs.Take());
        slab->owner = owner;
        slab->nextWithFree = nullptr;
        slab->freeBlocks = m_blocksPerSlab;
        slab->firstWord = 0;
        slab->listed = false;
        const uint32_t words = (m_blocksPerSlab + 63) / 64;
        for (uint32_t w = 0; w < words; ++w) {
            const uint32_t inWord = std::min<uint32_t>(64, m_blocksPerSlab - w * 64);
            slab->Bits()[w] = inWord == 64 ? ~uint64_t{0} : (uint64_t{1} << inWord) - 1;
        }
        m_freeInSlabs += m_blocksPerSlab;
        return slab;
    }

    size_t m_blockSize;
    size_t m_headerBytes;
    uint32_t m_blocksPerSlab;
    FreeStack m_foreign;
    Slab* m_current = nullptr;
    Slab* m_withFree = nullptr;
    size_t m_freeInSlabs = 0;
};

class Pool {
public:
    Pool() {
        m_classes.reserve(kClasses);
        for (size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) m_classes.emplace_back(BlockSizeOf(sizeClass));
    }
    void* Take(size_t size) { return m_classes[ClassOf(size)].Take(this, m_slabs); }
    void Give(void* block, size_t size) { m_classes[ClassOf(size)].Give(this, block); }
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
