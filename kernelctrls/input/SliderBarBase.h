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
#include "frame/MethodList.h"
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

// The two sliders' methods (frame/MethodList.h): M(...) those whose code CORVSliderBarBase holds,
// which each slider defines as passing the call on to it (ORV_KC_FORWARD), so that it exports them
// under its own name; HOR(...) the horizontal slider's own, VER(...) the vertical slider's.
#define ORV_KC_SLIDER_METHODS(M, HOR, VER)                                                      \
    /* ---- pictures and colours: a picture setter makes its area draw the picture, a colour */ \
    /* setter its colour ---- */                                                                \
    M(SF, void, SetBackgroundImage, (const ORV::StrWrapper&, path))                             \
    M(SF, (ORV::StrWrapper, path), GetBackgroundImage)                                          \
    M(SF, void, SetSlotImage, (const ORV::StrWrapper&, path))                                   \
    M(SF, (ORV::StrWrapper, path), GetSlotImage)                                                \
    M(SF, void, SetDownloadImg, (const ORV::StrWrapper&, path))                                 \
    M(SF, (ORV::StrWrapper, path), GetDownloadImg)                                              \
    M(SF, void, SetForeImage, (const ORV::StrWrapper&, path))                                   \
    M(SF, (ORV::StrWrapper, path), GetForeImage)                                                \
    M(SF, void, SetSliderImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))    \
    M(SF, (ORV::StrWrapper, path), GetSliderImage, (Enum<ORV::UISTATE>, state))                 \
    M(SF, void, SetDrawColor, (bool, drawColor))                                                \
    M(SF, bool, GetDrawColor)                                                                   \
    M(SF, void, SetBackgroundColor, (const ORV::Color&, color))                                 \
    M(SF, ORV::Color, GetBackgroundColor)                                                       \
    HOR(SF, void, SetSlideSlotColor, (const ORV::Color&, color))                                \
    HOR(SF, ORV::Color, GetSlideSlotColor)                                                      \
    VER(SF, void, SetSliderSlotColor, (const ORV::Color&, color))                               \
    VER(SF, ORV::Color, GetSliderSlotColor)                                                     \
    M(SF, void, SetDownloadColor, (const ORV::Color&, color))                                   \
    M(SF, ORV::Color, GetDownloadColor)                                                         \
    M(SF, void, SetPassColor, (const ORV::Color&, color))                                       \
    M(SF, ORV::Color, GetPassColor)                                                             \
    HOR(SF, void, SetSliderColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))      \
    /* The state's colour only; the slider's colour drawing stays as it is. */                  \
    VER(SF, void, SetSliderColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))      \
    M(SF, ORV::Color, GetSliderColor, (Enum<ORV::UISTATE>, state))                              \
    M(SF, void, SetDownloadVisible, (bool, visible))                                            \
    M(SF, bool, GetDownloadVisible)                                                             \
    M(SF, bool, GetPassVisible)                                                                 \
    HOR(SF, void, SetSlotHeight, (int, height))                                                 \
    HOR(SF, int, GetSlotHeight)                                                                 \
    HOR(SF, void, SetSliderWidth, (int, width))                                                 \
    HOR(SF, int, GetSliderWidth)                                                                \
    VER(SF, void, SetSlotWidth, (int, width))                                                   \
    VER(SF, int, GetSlotWidth)                                                                  \
    VER(SF, void, SetSliderHeight, (int, height))                                               \
    VER(SF, int, GetSliderHeight)                                                               \
    /* Insets the slot by gap at both ends and puts the slider at the slot's start (in the */   \
    /* layouts; nothing is laid out). */                                                        \
    HOR(SF, void, SetGap, (int, gap))                                                           \
    /* Stored only; the slot's insets follow at the next "VerCurPos". */                        \
    VER(SF, void, SetGap, (int, gap))                                                           \
    M(SF, int, GetGap)                                                                          \
    M(SF, void, SetDownloadCurPos, (int, percent))                                              \
    M(SF, int, GetDownloadCurPos)                                                               \
    /* Clamps the value into the range, stores it and places the slider. Raises nothing. */     \
    HOR(SF, void, SetCurPos, (int, value))                                                      \
    HOR(SF, int, GetCurPos)                                                                     \
    /* Stored unclamped; nothing moves. */                                                      \
    VER(SF, void, SetCurPos, (double, value))                                                   \
    VER(SF, double, GetCurPos)                                                                  \
    /* Stores the range as given; nothing moves. */                                             \
    M(SF, void, SetRange, (int, start), (int, end))                                             \
    M(SF, int, GetMinRange)                                                                     \
    M(SF, int, GetMaxRange)                                                                     \
    HOR(S, void, CurPos)                                                                        \
    HOR(S, void, MoveToCurrent, (ORV::CArea, area), (int, x), (int, y))                         \
    HOR(S, void, SliderMouseDown, (ORV::CArea, area), (int, x), (int, y))                       \
    HOR(S, void, SliderMouseMove, (ORV::CArea, area), (int, x), (int, y))                       \
    HOR(S, void, SliderMouseUp, (ORV::CArea, area), (int, x), (int, y))                         \
    VER(S, void, VerCurPos)                                                                     \
    VER(S, void, VerMoveToCurrent, (ORV::CArea, area), (int, x), (int, y))                      \
    VER(S, void, VerSliderMouseDown, (ORV::CArea, area), (int, x), (int, y))                    \
    VER(S, void, VerSliderMouseMove, (ORV::CArea, area), (int, x), (int, y))                    \
    VER(S, void, VerSliderMouseUp, (ORV::CArea, area), (int, x), (int, y))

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
