#pragma once
// What the horizontal and the upright slider do alike under the same names: the pictures and
// colours of their areas, the download level, the range, the gap's reading, the value event and
// the end of a drag. Each slider derives it with itself and names its areas and properties in
// kNames (ORV::slider::Names); where it keeps its value, how it places the slider and fills,
// and what its mouse handlers do stay its own, as do its tables.
//
// The member functions are defined in SliderBarBase.cpp and instantiated there for the two
// sliders only, so that the member-variable indexes are read inside the plug-in alone.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

namespace ORV::slider {

// The names one slider gives its areas and the properties that the shared code reads or writes.
struct Names {
    const char *background, *slot, *download, *foreground, *slider;              // areas
    const char *backImage, *slotImage, *downloadImage, *foreImage;              // picture paths
    const char *drawColor, *backColor, *slotColor, *downloadColor, *passColor;  // colours
    const char *downloadVisible, *passVisible, *downloadPos;                    // levels
};

}  // namespace ORV::slider

template <class T>
class ORVKERNEL_API CORVSliderBarBase : public ORV::CORVCtrl<T> {
public:
    CORVSliderBarBase() = default;
    explicit CORVSliderBarBase(const ORV::CCtrlBase& control) : ORV::CORVCtrl<T>(control) {}
    CORVSliderBarBase(const CORVSliderBarBase& other) = default;

    // ---- pictures and colours: a picture setter makes its area draw the picture, a colour
    // setter its colour ----
    void SetBackgroundImage(const ORV::StrWrapper& path);
    ORV::StrWrapper GetBackgroundImage();
    void SetSlotImage(const ORV::StrWrapper& path);
    ORV::StrWrapper GetSlotImage();
    void SetDownloadImg(const ORV::StrWrapper& path);
    ORV::StrWrapper GetDownloadImg();
    void SetForeImage(const ORV::StrWrapper& path);
    ORV::StrWrapper GetForeImage();
    void SetSliderImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    ORV::StrWrapper GetSliderImage(Enum<ORV::UISTATE> state);
    void SetDrawColor(bool drawColor);
    bool GetDrawColor();
    void SetBackgroundColor(const ORV::Color& color);
    ORV::Color GetBackgroundColor();
    void SetDownloadColor(const ORV::Color& color);
    ORV::Color GetDownloadColor();
    void SetPassColor(const ORV::Color& color);
    ORV::Color GetPassColor();
    ORV::Color GetSliderColor(Enum<ORV::UISTATE> state);

    // ---- levels and range ----
    void SetDownloadVisible(bool visible);
    bool GetDownloadVisible();
    bool GetPassVisible();
    int GetGap();
    void SetDownloadCurPos(int percent);
    int GetDownloadCurPos();
    // Stores the range as given; nothing moves.
    void SetRange(int start, int end);
    int GetMinRange();
    int GetMaxRange();

protected:
    // The member variables both sliders have, in each slider's table.
    static inline ORV::MemberVar<int> s_startValue, s_endValue, s_gap;
    static inline ORV::MemberVar<bool> s_mouseDown;

    ORV::Rect AreaRectOf(const char* area);
    // The slot's colour (each slider names its setter its own way).
    void SetSlotColour(const ORV::Color& color);
    ORV::Color SlotColour();
    // The value picked by the user: event 560.
    void RaiseValue(int value);
    // The drag has ended.
    void EndDrag();
};
