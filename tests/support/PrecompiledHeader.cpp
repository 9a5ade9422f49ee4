// The translation unit that the test programs' shared precompiled header is built with; the
// program it makes (GoogleTest's main, no tests) is never run.
