// The address sanitizer's options of a fuzz target whose inputs allocate and free a great deal
// (controls built and destroyed, a script heap per page): a freed block waits in a quarantine of
// 16 MB instead of 256 MB before it is reused. A use after free is still caught while the block
// is among the last 16 MB freed, and the process works in a heap a fraction of the size: the
// pages it touches stay in the caches, fewer fresh pages fault in, and the leak checker's scans
// cover less. ASAN_OPTIONS, read after these, can set it again.
#pragma once

extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
