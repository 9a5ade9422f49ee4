// The shared allocator. Live blocks are counted so that tests can see leaks and double frees.
//
// Every block starts with a header that keeps the size asked for, so that Free and Realloc know
// where the block came from: small blocks (the texts of strings and values, by the thousand when a
// control is built) from the engine's pool, larger ones from the general heap.
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "Pool.h"
#include "orv/Alloc.h"
#include "orvengine/Inspect.h"

namespace {

std::atomic<long> g_liveBlocks{0};

// 16 bytes, so that what follows keeps the alignment malloc gives.
struct alignas(16) Header {
    size_t size;  // bytes asked for (at least 1)
};

constexpr size_t kLargestPooledRequest = orvengine::kLargestPooledBlock - sizeof(Header);

Header* HeaderOf(void* buffer) { return static_cast<Header*>(buffer) - 1; }

void* Take(size_t size) {
    if (!size) size = 1;
    void* raw = size <= kLargestPooledRequest ? orvengine::PoolTake(sizeof(Header) + size)
                                              : std::malloc(sizeof(Header) + size);
    if (!raw) std::abort();
    auto* header = static_cast<Header*>(raw);
    header->size = size;
    return header + 1;
}

void Give(void* buffer) {
    Header* header = HeaderOf(buffer);
    if (header->size <= kLargestPooledRequest) orvengine::PoolGive(header, sizeof(Header) + header->size);
    else std::free(header);
}

}  // namespace

namespace ORV {

char* EmptyText() {
    static char empty[1] = {'\0'};
    return empty;
}

void* Alloc(size_t size) {
    void* p = Take(size);
    ++g_liveBlocks;
    return p;
}

void* Realloc(void* buffer, size_t size) {
    if (!buffer || buffer == EmptyText()) return Alloc(size);
    if (!size) size = 1;
    Header* header = HeaderOf(buffer);
    if (header->size > kLargestPooledRequest && size > kLargestPooledRequest) {
        // Both sizes on the heap: the heap grows or shrinks the block in place where it can.
        auto* moved = static_cast<Header*>(std::realloc(header, sizeof(Header) + size));
        if (!moved) std::abort();
        moved->size = size;
        return moved + 1;
    }
    // A pooled block that is large enough stays (its header keeps the size it was taken with).
    if (header->size <= kLargestPooledRequest && size <= header->size) return buffer;
    void* grown = Take(size);
    std::memcpy(grown, buffer, header->size < size ? header->size : size);
    Give(buffer);
    return grown;
}

void Free(void* buffer) {
    if (!buffer || buffer == EmptyText()) return;
    --g_liveBlocks;
    Give(buffer);
}

}  // namespace ORV

extern "C" void* ORVRealloc(void* buffer, size_t size) { return ORV::Realloc(buffer, size); }

namespace orvengine {
long LiveAllocations() { return g_liveBlocks.load(); }
}  // namespace orvengine
