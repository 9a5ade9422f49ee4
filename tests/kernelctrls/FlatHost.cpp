// The C-callable host of the flat-function test (FlatHost.h).
#include "FlatHost.h"

#include <deque>

#include "orv/Alloc.h"
#include "orv/Handle.h"
#include "orvengine/Inspect.h"

namespace {

ORV::ORVJSObject g_window;
std::deque<ORV::ORVJSObject> g_controls;  // a deque keeps the handles' addresses

}  // namespace

extern "C" {

int FlatHostOpen(const char* plugInPath) {
    if (!orvengine::LoadPlugIn(plugInPath)) return 0;
    // g_window holds one window at a time, so a second open needs FlatHostClose first.
    g_window = orvengine::CreateTestWindow(400, 300);
    return g_window.IsNull() ? 0 : 1;
}

void* FlatHostAddControl(const char* type) {
    ORV::ORVJSObject control = orvengine::AddControl(g_window, ORV::ORVJSObject(), type, type);
    // Returning before the push keeps null handles out of g_controls.
    if (control.IsNull()) return nullptr;
    g_controls.push_back(control);
    return &g_controls.back();
}

void FlatHostFree(void* buffer) { ORV::Free(buffer); }

long FlatHostLiveBlocks(void) { return orvengine::LiveAllocations(); }

void FlatHostClose(void) {
    // Every address that FlatHostAddControl returned dangles from here on, so the C program must
    // have finished with its wrappers before closing.
    g_controls.clear();
    orvengine::DestroyWindow(g_window);
    g_window = ORV::ORVJSObject();
}

}  // extern "C"
