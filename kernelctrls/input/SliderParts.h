#pragma once
// What the two sliders share of their appearance: the pictures and colours of the background,
// the slot and the two fills, each kept in a property of its own and drawn by its area once the
// area is switched to it, and the slider's own graphics per UI state. Each slider passes its own
// area and property names.
#include "frame/CtrlAccess.h"
#include "orv/CORVCtrl.h"
#include "orv/CtrlPlugIn.h"
#include "orv/Objects.h"

namespace ORV::slider {

// The area draws its picture, whose path goes to the property (redrawn).
inline void SetAreaPicture(IORVCtrlPlugIn& slider, const char* area, const char* property, const StrWrapper& path) {
    AreaOf(slider, area).SetDrawColor(*slider.GetJSObject(), false);
    SetProp(slider, property, path);
}
// The area draws its colour, which goes to the property (redrawn).
inline void SetAreaColor(IORVCtrlPlugIn& slider, const char* area, const char* property, const Color& color) {
    AreaOf(slider, area).SetDrawColor(*slider.GetJSObject(), true);
    SetProp(slider, property, color);
}

// The slider's picture ("SliderImage") and colour ("SliderColor") in one UI state.
inline void SetSliderPicture(IORVCtrlPlugIn& slider, const char* area, int state, const StrWrapper& path) {
    GraphicOf<CImageGraphic>(slider, area, "SliderImage", state).SetPicturePath(*slider.GetJSObject(), path);
}
inline StrWrapper SliderPicture(IORVCtrlPlugIn& slider, const char* area, int state) {
    return GraphicOf<CImageGraphic>(slider, area, "SliderImage", state).GetPicturePath(*slider.GetJSObject());
}
inline void SetSliderColor(IORVCtrlPlugIn& slider, const char* area, int state, const Color& color) {
    GraphicOf<CRectangleGraphic>(slider, area, "SliderColor", state).SetColor(*slider.GetJSObject(), color);
}
inline Color SliderColor(IORVCtrlPlugIn& slider, const char* area, int state) {
    return GraphicOf<CRectangleGraphic>(slider, area, "SliderColor", state).GetColor(*slider.GetJSObject());
}

}  // namespace ORV::slider
