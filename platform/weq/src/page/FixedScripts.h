#pragma once
// The library's own scripts that every page runs at its start (the page globals' installer),
// kept compiled: each is compiled once per process and kept as Duktape bytecode, which every new
// page's heap loads instead of compiling the text again (the compile costs more than the rest of
// a page's start). Only texts of the library itself are kept: Duktape loads bytecode without
// checking it, so bytecode is only ever made here, from these texts, never from a page's.
//
// The cache is off in the sanitizer tree (kAddressSanitized), as every cache of our own is there:
// each page compiles its fixed scripts itself, so that the sanitizers see that work in every page.
// Safe to use from several threads at once (pages on threads).
#include <cstddef>

#include "Sanitized.h"

struct duk_hthread;
typedef struct duk_hthread duk_context;

namespace weq {

// A script of the library's own, from its source (a constant text).
struct FixedScript {
    const char* name;  // its file name in stack traces
    const char* text;
};

class FixedScripts {
public:
    static constexpr bool kEnabled = !kAddressSanitized;
    // At most this many scripts and bytes of bytecode are kept; a script past them is compiled
    // in each page.
    static constexpr size_t kMaxScripts = 8;
    static constexpr size_t kMaxBytes = size_t(1) << 20;

    // Pushes the script's function (compiled as eval code) onto the heap's stack: loaded from
    // the kept bytecode, or compiled, and then kept while there is room. A fixed script that does
    // not compile is a fault of the library: the process ends.
    static void Push(duk_context* ctx, const FixedScript& script);

    struct Statistics {
        bool enabled = kEnabled;
        size_t scripts = 0, bytes = 0;  // kept
        size_t compiles = 0, loads = 0;  // since the process started
    };
    static Statistics Read();
};

}  // namespace weq
