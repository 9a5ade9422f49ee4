// Linked into the desktop tests that show GTK's dialogs, in place of FontLeakSuppressions.cpp.
// Besides fontconfig's and libdbus's caches (see that file), GTK and GDK keep what they set up
// for the life of the process (types, settings, the display, icon and CSS caches), and GLib keeps
// the buffers of its main context and worker threads: none of it is freed at exit. GLib is built
// without frame pointers, so such a block shows only GLib's frame, whoever asked for it; that is
// why GLib is named here, and only in these programs: the same application code runs offscreen
// in app_tarnby_test, where GLib is not suppressed and every leak of ours still shows.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libgtk-3.so\nleak:libgdk-3.so\nleak:libglib-2.0.so\n";
}
