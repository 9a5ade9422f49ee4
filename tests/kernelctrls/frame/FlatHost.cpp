// The C-callable host of the flat-function test (FlatHost.h).
#include "FlatHost.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "orv/Alloc.h"
#include "orv/Handle.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"
#include "win/App.h"

namespace {

// Keeps one window, the controls added to it and the native windows in globals, so that a C
// program can drive the engine with plain pointers and numbers. FlatHostOpen must come first,
// because controls are added to g_window. FlatHostClose drops all three, and the handles and
// window numbers given out before it must not be used afterwards.
ORV::ORVJSObject g_window;
std::deque<ORV::ORVJSObject> g_controls;  // a deque keeps the handles' addresses

// A hidden top-level window of the Windows stand-in for the native-window host.
class NativeWindow : public win::CWnd {
public:
    NativeWindow() { CreateTopLevel(u"hosted", win::WS_POPUP, win::RECT{900, 900, 930, 920}); }
    ~NativeWindow() override {
        if (m_hWnd) DestroyWindow();
    }
};
std::deque<std::unique_ptr<NativeWindow>> g_nativeWindows;

// Undoes the conversion in FlatHostNewNativeWindow. The number goes through uintptr_t because a
// double cannot be cast to a pointer directly.
win::HWND WindowOf(double window) { return reinterpret_cast<win::HWND>(static_cast<uintptr_t>(window)); }

}  // namespace

extern "C" {

int FlatHostOpen(const char* plugInPath) {
    if (!orvengine::LoadPlugIn(plugInPath)) return 0;
    g_window = orvengine::CreateTestWindow(400, 300);
    return g_window.IsNull() ? 0 : 1;
}

ORVEngineHandle* FlatHostAddControl(const char* type) {
    // The type serves as the control's name too, so two controls of one type share a name.
    ORV::ORVJSObject control = orvengine::AddControl(g_window, ORV::ORVJSObject(), type, type);
    if (control.IsNull()) return nullptr;
    g_controls.push_back(control);
    // The engine's own handle object, as flat functions take and give controls.
    return const_cast<ORVEngineHandle*>(ORV::CObjectBase().GetHandleObject(control));
}

int FlatHostPropertyText(const ORVEngineHandle* handle, const char* name, char* buffer, int size) {
    if (!handle || !name || !buffer || size < 1) return 0;
    const CORVValue value = ORV::CCtrlBase(*handle).GetPropValue(ORV::StrWrapper(name));
    // Emptied before the property is checked, so a missing property leaves an empty string;
    // refused arguments leave the buffer untouched.
    buffer[0] = '\0';
    if (value.IsNull()) return 0;
    const std::string text = value.AsString().ToStdString();
    // With size 4 and the text "hello", min(5, 3) copies "hel" and the NUL lands in buffer[3]. The
    // earlier check for size < 1 keeps size - 1 from turning into a huge size_t.
    const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return 1;
}

double FlatHostNewNativeWindow(void) {
    g_nativeWindows.push_back(std::make_unique<NativeWindow>());
    return static_cast<double>(reinterpret_cast<uintptr_t>(g_nativeWindows.back()->m_hWnd));
}

int FlatHostNativeWindowVisible(double window) { return win::IsWindowVisible(WindowOf(window)) ? 1 : 0; }

int FlatHostNativeWindowPlace(double window, int place[4]) {
    win::RECT rect{};
    if (!place || !win::GetWindowRect(WindowOf(window), &rect)) return 0;
    place[0] = rect.left;
    place[1] = rect.top;
    place[2] = rect.right;
    place[3] = rect.bottom;
    return 1;
}

void FlatHostFree(void* buffer) { ORV::Free(buffer); }

long FlatHostLiveBlocks(void) { return orvengine::LiveAllocations(); }

void FlatHostClose(void) {
    g_controls.clear();
    orvengine::DestroyWindow(g_window);
    g_window = ORV::ORVJSObject();
    // Runs each NativeWindow destructor. It comes last so that the engine window and its controls
    // go before the native windows they may host.
    g_nativeWindows.clear();
}

}  // extern "C"
