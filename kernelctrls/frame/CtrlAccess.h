#pragma once
// Short ways for a kernel control to reach its own template areas and graphics.
#include "orv/CtrlPlugIn.h"

namespace ORV {

// The control's own area of that name.
inline CArea AreaOf(IORVCtrlPlugIn& control, const char* area) { return control.GetArea(StrWrapper(area), AREA_CTRL); }

// The graphic of that name in that UI state of the control's area, wrapped as G.
template <class G>
G GraphicOf(IORVCtrlPlugIn& control, const char* area, const char* graphic, int uiState) {
    return G(control.GetGraphicByAreaAndName(StrWrapper(area), StrWrapper(graphic), uiState, AREA_CTRL));
}

// A layout value of an area, truncated toward zero.
inline int Truncated(double value) {
    if (!(value == value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

}  // namespace ORV
