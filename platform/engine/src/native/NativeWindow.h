#pragma once
// The native window that a skin window draws into: the parent handed to
// IORVResource::CreateSkinWindow (SkinWindow::nativeParent). The skin window takes the native
// window's client size, gets its mouse and keyboard input, and shows each frame in it.
// README.md ("Skin windows in native windows") gives the rules.
#include "WindowHooks.h"
#include "orv/Handle.h"

namespace orvengine {

struct SkinWindow;

// A skin window's own native window handle: never a window of the Windows stand-in (whose
// handles lie far below), never given twice in a process.
void* NewOwnNativeHandle();

// Sizes the skin window to its native window's client area and routes that window's input to
// it. Nothing for a skin window without a native window.
void AttachNativeWindow(SkinWindow* window);

// Lays out and draws what changed in a window (the per-message work for one window).
void WindowWork(SkinWindow* window);

// Shows the skin window's frame in its native window (after it was drawn). Nothing for a window
// that is gone, has no native window or no frame.
void PresentNativeWindow(const ORV::ORVJSObject& window);

// The scripted run of the environment settings ORV_AUTORUN_* (README.md, "Scripted runs"): one check per turn
// of the message loop; nothing when they are not set.
void RunNativeAutorun();

}  // namespace orvengine
