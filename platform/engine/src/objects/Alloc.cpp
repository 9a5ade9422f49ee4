// The shared allocator. Live blocks are counted so that tests can see leaks and double frees.
#include <atomic>
#include <cstdlib>

#include "orv/Alloc.h"
#include "orvengine/Inspect.h"

namespace {
std::atomic<long> g_liveBlocks{0};
}

namespace ORV {

void* Alloc(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) std::abort();
    ++g_liveBlocks;
    return p;
}

void* Realloc(void* buffer, size_t size) {
    if (!buffer) return Alloc(size);
    void* p = std::realloc(buffer, size ? size : 1);
    if (!p) std::abort();
    return p;
}

void Free(void* buffer) {
    if (!buffer) return;
    --g_liveBlocks;
    std::free(buffer);
}

}  // namespace ORV

extern "C" void* ORVRealloc(void* buffer, size_t size) { return ORV::Realloc(buffer, size); }

namespace orvengine {
long LiveAllocations() { return g_liveBlocks.load(); }
}  // namespace orvengine
