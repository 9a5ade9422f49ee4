/* Duktape as this library builds it: the source distribution's own configuration (duk_config.h,
 * read through duktape.h as Duktape itself reads it), with the interrupt counter and the
 * execution-timeout check turned on, which that configuration turns off. While bytecode runs,
 * Duktape asks weq_ScriptShouldStop (ScriptGuard.cpp) now and then whether to stop the script;
 * the heap's user data is the page's ScriptGuard. duktape.h is include-guarded, so duktape.c
 * keeps the configuration read here. */
#define DUK_COMPILING_DUKTAPE
#include "duktape.h"

#define DUK_USE_INTERRUPT_COUNTER
#define DUK_USE_EXEC_TIMEOUT_CHECK(udata) weq_ScriptShouldStop(udata)
duk_bool_t weq_ScriptShouldStop(void* udata);

#include "duktape.c"
