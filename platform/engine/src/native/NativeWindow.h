#pragma once
// The native window that a skin window draws into: the parent handed to
// IORVResource::CreateSkinWindow (SkinWindow::nativeParent). The skin window takes the native
// window's client size, gets its mouse and keyboard input, and shows each frame in it.
// docs/engine.md ("Native windows") gives the rules.
#include "orv/Handle.h"

namespace orvengine {

struct SkinWindow;

// A skin window's own native window handle: never a window of the Windows stand-in (whose
// handles lie far below), never given twice in a process.
void* NewOwnNativeHandle();

// The skin window goes: the browser library's window procedure that it holds gets WM_DESTROY
// for the skin window's own native window, as a window's procedure does on Windows, so the
// browser windows created in it go with it. Nothing when it holds none.
void SendDestroyToBrowserLibrary(SkinWindow* window);

// Sizes the skin window to its native window's client area and routes that window's input to
// it. Nothing for a skin window without a native window.
void AttachNativeWindow(SkinWindow* window);

// Destroys the skin window's native window at once and disconnects the two: the native window's
// input no longer reaches the engine, no frame is shown in it, and the host sees it gone (its
// WM_DESTROY handling runs inside this call). The skin window stays, as an offscreen window.
// Nothing for a skin window without a native window.
void DestroyNativeWindow(SkinWindow* window);

// Shows the skin window's frame in its native window (after it was drawn). Nothing for a window
// that is gone, has no native window or no frame.
void PresentNativeWindow(const ORV::ORVJSObject& window);

// The scripted run of the environment settings ORV_AUTORUN_* (docs/engine.md): one check per turn
// of the message loop; nothing when they are not set.
void RunNativeAutorun();

}  // namespace orvengine
