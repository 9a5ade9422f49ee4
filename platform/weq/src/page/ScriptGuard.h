#pragma once
// The bounds of a page's scripts. Each page's script heap carries one ScriptGuard as its user
// data: Duktape takes the heap's memory through the guard's allocation functions, which count
// it and refuse what would pass the heap limit, and asks the guard now and then, while bytecode
// runs, whether to stop (DuktapeBuild.c), which it answers from the time the library's entry
// into the heap has run. Used on the page's own thread only.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Limits.h"

namespace weq {


// The error of a script that was stopped, with the limit it passed.
std::string StoppedMessage(const ScriptLimits& limits);
// What is added to the error of a script that met the heap limit (Duktape's own error then
// says only "alloc failed", or, when even its error could not be made, "error in error handling").
std::string HeapLimitNote(const ScriptLimits& limits);

class ScriptGuard {
public:
    // The limits are read at each check, so that a change reaches a page at once.
    explicit ScriptGuard(const ScriptLimits& limits) : m_limits(limits) {}
    ScriptGuard(const ScriptGuard&) = delete;
    ScriptGuard& operator=(const ScriptGuard&) = delete;

    // Duktape's allocation functions; udata is the heap's ScriptGuard.
    static void* Alloc(void* udata, size_t size);
    static void* Realloc(void* udata, void* block, size_t size);
    static void Free(void* udata, void* block);

    // One entry of the library into the heap: the time of the outermost one is counted, and
    // once it has run longer than the time limit, ShouldStop answers true until it ends. An
    // entry made while a host callback has the clock paused (the application calling the page
    // again from inside its callback) is an outermost one of its own, with its own time.
    class Entry {
    public:
        explicit Entry(ScriptGuard& guard);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

    private:
        ScriptGuard& m_guard;
    };
    // Around a call out of the page into the host: its time is not the script's.
    class Pause {
    public:
        explicit Pause(ScriptGuard& guard);
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

    private:
        ScriptGuard& m_guard;
    };
    // Around a protected call that runs page code: its allocations may be refused (Duktape then
    // throws its out-of-memory error there). Everywhere else (the library's own pushes, outside
    // any protected call, and the library's native functions that the page calls) they are
    // counted but never refused, since a failure there would end the process.
    class Refusable {
    public:
        Refusable(ScriptGuard& guard, bool refusable);
        ~Refusable();
        Refusable(const Refusable&) = delete;
        Refusable& operator=(const Refusable&) = delete;

    private:
        ScriptGuard& m_guard;
    };

    // Duktape's question while bytecode runs.
    bool ShouldStop();
    // The current entry has run out of time (it is being stopped).
    bool Expired() const { return !m_frames.empty() && m_frames.back().expired; }
    // An allocation of the current entry was refused at the heap limit.
    bool MetHeapLimit() const { return !m_frames.empty() && m_frames.back().metHeapLimit; }
    // An outermost entry of this heap ran out of time (the page is hung).
    bool TimedOut() const { return m_timedOut; }
    // Bytes the heap holds now.
    uint64_t Bytes() const { return m_bytes; }
    const ScriptLimits& Limits() const { return m_limits; }

private:
    using Clock = std::chrono::steady_clock;
    struct Frame {
        explicit Frame(Clock::time_point begun) : start(begun) {}
        Clock::time_point start;
        int depth = 1;
        bool paused = false;
        Clock::time_point pausedAt;
        bool expired = false;
        bool metHeapLimit = false;
    };
    bool MayGrow(size_t oldSize, size_t newSize);

    const ScriptLimits& m_limits;
    std::vector<Frame> m_frames;
    std::vector<bool> m_refusable;
    bool m_timedOut = false;
    uint64_t m_bytes = 0;
};

}  // namespace weq
