#pragma once
// The exports of the test modules (tests/platform/win/TestModule.cpp).
#include "win/Module.h"

extern "C" {
// How often DllMain received DLL_PROCESS_ATTACH, and the module handle it was given last.
ORV_EXPORT int TestModuleAttachCount();
ORV_EXPORT win::HINSTANCE TestModuleAttachHandle();
// An address inside the module.
ORV_EXPORT const void* TestModuleAddress();

typedef int (*TestModuleAttachCountProc)();
typedef win::HINSTANCE (*TestModuleAttachHandleProc)();
}
