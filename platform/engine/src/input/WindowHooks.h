#pragma once
// What input asks of the native windows and popups above it (native/NativeWindow.cpp,
// native/Popups.cpp): a press hides the popups, the mouse is routed to the popup it is over, and
// a skin window destroyed from a dispatch takes its native window with it.
#include "orv/Types.h"

namespace orvengine {

struct SkinWindow;

// Hides every shown popup before a press in window (a press in a popup hides none).
void HidePopupsOnPress(SkinWindow* window);
// The topmost shown popup window whose screen rectangle holds the point, or null.
SkinWindow* PopupAtScreen(int x, int y);
// The window's place on the screen: [left, top, right, bottom].
ORV::Rect ScreenRect(const SkinWindow* window);
// A popup window that is shown.
bool IsShownPopup(const SkinWindow* window);

// The skin window goes: the browser library's window procedure that it holds gets WM_DESTROY
// for the skin window's own native window, as a window's procedure does on Windows, so the
// browser windows created in it go with it. Nothing when it holds none.
void SendDestroyToBrowserLibrary(SkinWindow* window);
// Destroys the skin window's native window at once and disconnects the two: the native window's
// input no longer reaches the engine, no frame is shown in it, and the host sees it gone (its
// WM_DESTROY handling runs inside this call). The skin window stays, as an offscreen window.
// Nothing for a skin window without a native window.
void DestroyNativeWindow(SkinWindow* window);

}  // namespace orvengine
