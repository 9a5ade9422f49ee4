/*
 * Limits the memory and running time of a script heap. The allocation functions count each block
 * and ask MayGrow before growing; a Refusable scope decides whether that may fail. Entry scopes
 * start the clock that ShouldStop checks, and Pause scopes take the host's callbacks out of it.
 * These scopes work as stacks, so they must end in reverse order of their making.
 */
#include "ScriptGuard.h"

#include <duktape.h>
#include <malloc.h>

#include <cstdlib>

#include "Text.h"

namespace weq {

std::string StoppedMessage(const ScriptLimits& limits) {
    return "stopped: the script ran longer than the script time limit (" + std::to_string(limits.timeMs) + " ms)";
}

std::string HeapLimitNote(const ScriptLimits& limits) {
    return " (the script heap limit of " + SizeText(limits.heapBytes) + " was reached)";
}

// ---- memory: plain malloc, realloc and free, each block counted by its usable size ----

void* ScriptGuard::Alloc(void* udata, size_t size) {
    ScriptGuard& guard = *static_cast<ScriptGuard*>(udata);
    if (!guard.MayGrow(0, size)) return nullptr;
    void* block = std::malloc(size);
    // Usable size can exceed the size asked for; Free subtracts the same measure, so the count
    // balances.
    if (block) guard.m_bytes += malloc_usable_size(block);
    return block;
}

void* ScriptGuard::Realloc(void* udata, void* block, size_t size) {
    if (!block) return Alloc(udata, size);
    if (size == 0) {
        Free(udata, block);
        return nullptr;
    }
    ScriptGuard& guard = *static_cast<ScriptGuard*>(udata);
    const size_t oldSize = malloc_usable_size(block);
    if (!guard.MayGrow(oldSize, size)) return nullptr;  // the block stays as it was
    void* moved = std::realloc(block, size);
    if (!moved) return nullptr;
    guard.m_bytes = guard.m_bytes - oldSize + malloc_usable_size(moved);
    return moved;
}

void ScriptGuard::Free(void* udata, void* block) {
    if (!block) return;
    static_cast<ScriptGuard*>(udata)->m_bytes -= malloc_usable_size(block);
    std::free(block);
}

bool ScriptGuard::MayGrow(size_t oldSize, size_t newSize) {
    // The innermost Refusable decides; outside such a scope growth is granted even past the limit.
    if (newSize <= oldSize || m_refusable.empty() || !m_refusable.back()) return true;
    const uint64_t limit = m_limits.heapBytes;
    // The first test keeps the unsigned subtraction from wrapping when unrefused growth has passed
    // the limit. With a limit of 100 and 90 in use, growing a block from 20 to 30 passes, to 31
    // does not.
    if (m_bytes <= limit && newSize - oldSize <= limit - m_bytes) return true;
    if (!m_frames.empty()) m_frames.back().metHeapLimit = true;
    return false;
}

ScriptGuard::Refusable::Refusable(ScriptGuard& guard, bool refusable) : m_guard(guard) {
    guard.m_refusable.push_back(refusable);
}

ScriptGuard::Refusable::~Refusable() { m_guard.m_refusable.pop_back(); }

// ---- time: counted per outermost entry, without the host's callbacks ----

ScriptGuard::Entry::Entry(ScriptGuard& guard) : m_guard(guard) {
    std::vector<Frame>& frames = guard.m_frames;
    // Nested entries share one clock, but an entry made during a pause gets a frame with its own
    // full time.
    if (frames.empty() || frames.back().paused)
        frames.emplace_back(Clock::now());
    else
        ++frames.back().depth;
}

ScriptGuard::Entry::~Entry() {
    Frame& frame = m_guard.m_frames.back();
    if (--frame.depth > 0) return;
    if (frame.expired) m_guard.m_timedOut = true;
    m_guard.m_frames.pop_back();
}

ScriptGuard::Pause::Pause(ScriptGuard& guard) : m_guard(guard) {
    if (guard.m_frames.empty()) return;
    Frame& frame = guard.m_frames.back();
    frame.paused = true;
    frame.pausedAt = Clock::now();
}

ScriptGuard::Pause::~Pause() {
    if (m_guard.m_frames.empty()) return;
    Frame& frame = m_guard.m_frames.back();
    frame.paused = false;
    // Moves the start past the pause: started at 0 and paused from 100 to 400 ms, it becomes 300,
    // so 200 ms count at 500.
    frame.start += Clock::now() - frame.pausedAt;
}

bool ScriptGuard::ShouldStop() {
    if (m_frames.empty()) return false;
    Frame& frame = m_frames.back();
    // Once set, expired holds until the frame's outermost entry ends, so later checks keep
    // stopping the script.
    if (!frame.expired && !frame.paused && Clock::now() - frame.start > std::chrono::milliseconds(m_limits.timeMs))
        frame.expired = true;
    return frame.expired;
}

}  // namespace weq

// Duktape's execution-timeout check (DuktapeBuild.c), with the heap's user data.
extern "C" duk_bool_t weq_ScriptShouldStop(void* udata) {
    return udata && static_cast<weq::ScriptGuard*>(udata)->ShouldStop();
}
