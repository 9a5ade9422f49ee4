// Linked into every test program. Fontconfig keeps the links inside its patterns as
// offsets, which the leak checker cannot follow, so what the font caches hold for the life of the
// process is reported as leaked. Allocations made by fontconfig itself are not reported; every
// other leak still is. The same holds for libdbus, which SDL loads when a display exists.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
