#pragma once
// Inspection of skin windows drawn into native windows (the Windows stand-in's HWNDs), for tests
// and tools only: which skin window a native window shows and where its controls are.
#include "orv/Export.h"
#include "orv/Handle.h"
#include "orv/Types.h"

namespace orvengine {

// The skin window drawn into the native window (the last one created with it as parent); a null
// handle when there is none.
ORV_EXPORT ORV::ORVJSObject NativeSkinWindow(void* hwnd);
// The place of the named control of that skin window, in the native window's client pixels; an
// empty rectangle when there is no such control.
ORV_EXPORT ORV::Rect NativeControlRect(void* hwnd, const char* name);

}  // namespace orvengine
