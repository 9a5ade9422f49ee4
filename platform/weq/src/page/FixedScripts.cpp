/*
 * Leaves a script's compiled function on a Duktape stack, taking it from a process-wide map of
 * bytecode where it can. Push asks Find first; on a miss it compiles the text, counts that and
 * hands the function to Keep, which stores its dump. One lock guards the map and the counters, and
 * it is not held while Duktape compiles or loads.
 */
#include "FixedScripts.h"

#include <duktape.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

namespace weq {

namespace {

// Kept bytecode by script text. An entry is never changed or removed once kept, so a found one
// is read without the lock.
struct Kept {
    std::mutex lock;
    std::map<std::string, std::string, std::less<>> bytecode;
    FixedScripts::Statistics statistics;
};

Kept& TheKept() {
    static Kept* kept = new Kept;  // outlives every page thread that may still start at exit
    return *kept;
}

[[noreturn]] void Fail(duk_context* ctx, const FixedScript& script) {
    std::fprintf(stderr, "weq: the library's script %s does not compile: %s\n", script.name,
                 duk_safe_to_string(ctx, -1));
    std::abort();
}

// Entries are looked up by text, not by name. The returned pointer outlives the lock because a
// std::map does not move its elements when others are added.
const std::string* Find(const FixedScript& script) {
    if (!FixedScripts::kEnabled) return nullptr;
    Kept& kept = TheKept();
    const std::lock_guard<std::mutex> guard(kept.lock);
    const auto it = kept.bytecode.find(std::string_view(script.text));
    if (it == kept.bytecode.end()) return nullptr;
    ++kept.statistics.loads;
    return &it->second;
}

// [function] -> [function]: its bytecode kept when there is room.
void Keep(duk_context* ctx, const FixedScript& script) {
    // Dumping replaces the function on the stack top with its bytecode, so a duplicate is dumped
    // and the original stays for the caller.
    duk_dup(ctx, -1);
    duk_dump_function(ctx);
    duk_size_t size = 0;
    const char* data = static_cast<const char*>(duk_get_buffer_data(ctx, -1, &size));
    Kept& kept = TheKept();
    {
        const std::lock_guard<std::mutex> guard(kept.lock);
        FixedScripts::Statistics& statistics = kept.statistics;
        // The subtraction cannot wrap, since bytes never exceeds kMaxBytes: with 1000000 bytes
        // kept, a script of up to 48576 still fits. Two threads may compile the same text at once;
        // the later emplace then inserts nothing and the counters stay right.
        if (statistics.scripts < FixedScripts::kMaxScripts && size <= FixedScripts::kMaxBytes - statistics.bytes &&
            kept.bytecode.emplace(script.text, std::string(data, size)).second) {
            ++statistics.scripts;
            statistics.bytes += size;
        }
    }
    duk_pop(ctx);
}

}  // namespace

void FixedScripts::Push(duk_context* ctx, const FixedScript& script) {
    if (const std::string* bytecode = Find(script)) {
        void* buffer = duk_push_fixed_buffer(ctx, bytecode->size());
        std::copy(bytecode->begin(), bytecode->end(), static_cast<char*>(buffer));
        // Replaces the buffer on the stack top with the function, the same stack result as
        // compiling.
        duk_load_function(ctx);
        return;
    }
    duk_push_string(ctx, script.name);
    if (duk_pcompile_string_filename(ctx, DUK_COMPILE_EVAL, script.text) != 0) Fail(ctx, script);
    {
        Kept& kept = TheKept();
        const std::lock_guard<std::mutex> guard(kept.lock);
        ++kept.statistics.compiles;
    }
    if (kEnabled) Keep(ctx, script);
}

FixedScripts::Statistics FixedScripts::Read() {
    Kept& kept = TheKept();
    const std::lock_guard<std::mutex> guard(kept.lock);
    return kept.statistics;
}

}  // namespace weq
