#pragma once
// Skins and skin windows: a skin is a file of forms; a skin window shows one form's control tree
// and draws it into an image surface.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Objects.h"
#include "orv/Objects.h"
#include "orv/Types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace orvengine {

struct Control;
struct Area;

struct SkinWindow : EngineObject, ORV::CORVWindowBase {
    SkinWindow();
    ~SkinWindow() override;

    int skinId = 0;
    std::string skinFolder;  // pictures named by relative paths are looked up here
    std::string formName;
    Control* root = nullptr;  // the form's root control
    void* nativeParent = nullptr;  // the native window the skin window draws into
    // The skin window's own native window handle (CORVWindowBase::GetHWND), what the browser
    // library creates its windows in: a value of the engine's that names no window of the
    // Windows stand-in and is never reused (native/NativeWindow.h).
    void* ownNativeHandle = nullptr;
    void* weqWindowProc = nullptr;     // the browser library's window procedure for it
    void* weqClientHandler = nullptr;  // and its client handler (CORVWindowBase)
    int width = 0;
    int height = 0;
    // Where the window's client lies on the screen (an offscreen window: where tests put it).
    int screenX = 0;
    int screenY = 0;
    bool isPopup = false;  // a popup window (see native/Popups.h)
    // Native window commands: the last show command (offscreen: only recorded), and a destroy
    // asked for during an engine dispatch, carried out when the outermost dispatch returns.
    int showCommand = -1;
    bool destroyPending = false;
    bool needLayout = true;
    bool needDraw = true;
    // Controls whose layout waits until something reads its result (layout/Pending.h).
    std::vector<ORV::ORVJSObject> pendingLayouts;

    // What the input routing shows (its own state is kept by handle in Input.cpp).
    std::string cursor = "Arrow";
    std::string tooltip;
    int mouseX = -1;
    int mouseY = -1;

    // Drawing: the last frame, ARGB32, width x height.
    cairo_surface_t* surface = nullptr;
};

SkinWindow* FindWindow(const ORV::ORVJSObject& handle);
// Every live skin window, oldest first.
std::vector<SkinWindow*> AllWindows();
SkinWindow* WindowOf(const Control* control);

}  // namespace orvengine
