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
#define ORV_KC_SLIDER_METHODS(M, HOR, VER)                                                            \
    /* ---- pictures and colours: a picture setter makes its area draw the picture, a colour */       \
    /* setter its colour ---- */                                                                      \
    M(script_flat, void, SetBackgroundImage, (const ORV::StrWrapper&, path))                          \
    M(script_flat, OUT(ORV::StrWrapper, path), GetBackgroundImage)                                    \
    M(script_flat, void, SetSlotImage, (const ORV::StrWrapper&, path))                                \
    M(script_flat, OUT(ORV::StrWrapper, path), GetSlotImage)                                          \
    M(script_flat, void, SetDownloadImg, (const ORV::StrWrapper&, path))                              \
    M(script_flat, OUT(ORV::StrWrapper, path), GetDownloadImg)                                        \
    M(script_flat, void, SetForeImage, (const ORV::StrWrapper&, path))                                \
    M(script_flat, OUT(ORV::StrWrapper, path), GetForeImage)                                          \
    M(script_flat, void, SetSliderImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path)) \
    M(script_flat, OUT(ORV::StrWrapper, path), GetSliderImage, (Enum<ORV::UISTATE>, state))           \
    M(script_flat, void, SetDrawColor, (bool, drawColor))                                             \
    M(script_flat, bool, GetDrawColor)                                                                \
    M(script_flat, void, SetBackgroundColor, (const ORV::Color&, color))                              \
    M(script_flat, ORV::Color, GetBackgroundColor)                                                    \
    HOR(script_flat, void, SetSlideSlotColor, (const ORV::Color&, color))                             \
    HOR(script_flat, ORV::Color, GetSlideSlotColor)                                                   \
    VER(script_flat, void, SetSliderSlotColor, (const ORV::Color&, color))                            \
    VER(script_flat, ORV::Color, GetSliderSlotColor)                                                  \
    M(script_flat, void, SetDownloadColor, (const ORV::Color&, color))                                \
    M(script_flat, ORV::Color, GetDownloadColor)                                                      \
    M(script_flat, void, SetPassColor, (const ORV::Color&, color))                                    \
    M(script_flat, ORV::Color, GetPassColor)                                                          \
    HOR(script_flat, void, SetSliderColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))   \
    /* The state's colour only; the slider's colour drawing stays as it is. */                        \
    VER(script_flat, void, SetSliderColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))   \
    M(script_flat, ORV::Color, GetSliderColor, (Enum<ORV::UISTATE>, state))                           \
    M(script_flat, void, SetDownloadVisible, (bool, visible))                                         \
    M(script_flat, bool, GetDownloadVisible)                                                          \
    M(script_flat, bool, GetPassVisible)                                                              \
    HOR(script_flat, void, SetSlotHeight, (int, height))                                              \
    HOR(script_flat, int, GetSlotHeight)                                                              \
    HOR(script_flat, void, SetSliderWidth, (int, width))                                              \
    HOR(script_flat, int, GetSliderWidth)                                                             \
    VER(script_flat, void, SetSlotWidth, (int, width))                                                \
    VER(script_flat, int, GetSlotWidth)                                                               \
    VER(script_flat, void, SetSliderHeight, (int, height))                                            \
    VER(script_flat, int, GetSliderHeight)                                                            \
    /* Insets the slot by gap at both ends and puts the slider at the slot's start (in the */         \
    /* layouts; nothing is laid out). */                                                              \
    HOR(script_flat, void, SetGap, (int, gap))                                                        \
    /* Stored only; the slot's insets follow at the next "VerCurPos". */                              \
    VER(script_flat, void, SetGap, (int, gap))                                                        \
    M(script_flat, int, GetGap)                                                                       \
    M(script_flat, void, SetDownloadCurPos, (int, percent))                                           \
    M(script_flat, int, GetDownloadCurPos)                                                            \
    /* Clamps the value into the range, stores it and places the slider. Raises nothing. */           \
    HOR(script_flat, void, SetCurPos, (int, value))                                                   \
    HOR(script_flat, int, GetCurPos)                                                                  \
    /* Stored unclamped; nothing moves. */                                                            \
    VER(script_flat, void, SetCurPos, (double, value))                                                \
    VER(script_flat, double, GetCurPos)                                                               \
    /* Stores the range as given; nothing moves. */                                                   \
    M(script_flat, void, SetRange, (int, start), (int, end))                                          \
    M(script_flat, int, GetMinRange)                                                                  \
    M(script_flat, int, GetMaxRange)                                                                  \
    HOR(script, void, CurPos)                                                                         \
    HOR(script, void, MoveToCurrent, (ORV::CArea, area), (int, x), (int, y))                          \
    HOR(script, void, SliderMouseDown, (ORV::CArea, area), (int, x), (int, y))                        \
    HOR(script, void, SliderMouseMove, (ORV::CArea, area), (int, x), (int, y))                        \
    HOR(script, void, SliderMouseUp, (ORV::CArea, area), (int, x), (int, y))                          \
    VER(script, void, VerCurPos)                                                                      \
    VER(script, void, VerMoveToCurrent, (ORV::CArea, area), (int, x), (int, y))                       \
    VER(script, void, VerSliderMouseDown, (ORV::CArea, area), (int, x), (int, y))                     \
    VER(script, void, VerSliderMouseMove, (ORV::CArea, area), (int, x), (int, y))                     \
    VER(script, void, VerSliderMouseUp, (ORV::CArea, area), (int, x), (int, y))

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
