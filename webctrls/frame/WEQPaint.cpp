// The browser library's paint callback: shows a browser window's new bitmap inside the skin.
#include "frame/WEQWindow.h"
#include "orv/Objects.h"
#include "weq/weq.h"

void OnWEQWindowPaint(WEQWindow window) {
    if (!window) return;
    // The handle of the "bk" graphic of the control that created the window (CORVWEQWindow).
    const auto* target = static_cast<const ORV::ORVJSObject*>(GetWEQWindowUserData(window));
    if (!target) return;
    // No record before the library has a bitmap: the graphic then drops its bitmap.
    const WEQBmpData* record = GetWEQWindowBmpData(window);
    const void* memDC = record ? reinterpret_cast<const void*>(record->memDC) : nullptr;
    const void* bits = record ? reinterpret_cast<const void*>(record->bits) : nullptr;

    ORV::CWormholeGraphic graphic(*target);
    graphic.SetMemDC(*target, memDC);
    graphic.SetBitmapData(*target, bits);
    ORV::CCtrlBase owner = graphic.GetOwnerControl(graphic.GetJSObject());
    owner.ReDraw();
}
