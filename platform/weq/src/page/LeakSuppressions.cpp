// Built into the page processes' program in the sanitizer tree only. Fontconfig keeps the links
// inside its patterns as offsets, which the leak checker cannot follow, so what the font caches
// hold for the life of the process would be reported as leaked at each page process's end. Only
// fontconfig's own allocations are not reported; every other leak of a page process still is.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
