// A small module for the module and resource tests: it records the attaches that its DllMain
// receives. Built as a linked module, a loaded one and (ORV_TEST_REFUSE_ATTACH) one whose
// DllMain refuses the attach.
#include "TestModule.h"

namespace {
int g_attachCount = 0;
win::HINSTANCE g_attachModule = nullptr;
}  // namespace

extern "C" {

ORV_EXPORT win::BOOL DllMain(win::HINSTANCE module, win::DWORD reason, win::LPVOID) {
    if (reason == win::DLL_PROCESS_ATTACH) {
        ++g_attachCount;
        g_attachModule = module;
    }
#ifdef ORV_TEST_REFUSE_ATTACH
    return 0;
#else
    return 1;
#endif
}

ORV_EXPORT int TestModuleAttachCount() { return g_attachCount; }
ORV_EXPORT win::HINSTANCE TestModuleAttachHandle() { return g_attachModule; }
ORV_EXPORT const void* TestModuleAddress() { return &g_attachCount; }

}  // extern "C"
