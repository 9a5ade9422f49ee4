#pragma once
// The library's limits on a page, set in the host and handed to each page.
#include <cstdint>

namespace weq {

struct ScriptLimits {
    static constexpr int kDefaultTimeMs = 5000;
    static constexpr uint64_t kDefaultHeapBytes = uint64_t(256) << 20;
    static constexpr uint64_t kMinHeapBytes = uint64_t(1) << 20;  // what a page's globals need, and more
    int timeMs = kDefaultTimeMs;
    uint64_t heapBytes = kDefaultHeapBytes;
};

// The data a page process may take beyond what it holds when it starts (RLIMIT_DATA), besides the
// script heap's limit: what the library's own code in the page (styles, drawing, results) and
// the libraries it uses may take.
constexpr uint64_t kDefaultPageMemoryBytes = uint64_t(512) << 20;

}  // namespace weq
