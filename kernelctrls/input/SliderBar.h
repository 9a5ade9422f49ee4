#pragma once
// The horizontal slider: a slot inside a background, a slider dragged along it or moved by a
// click into it, and two fills from the slot's left end, the download level ("iDownloadCurPos",
// a percentage the host sets) and the pass level (the current value "iCurPos" as a percentage).
// The value lies in the range "StartValue" to "EndValue"; the user's changes raise 560.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "input/SliderBarBase.h"
#include "orv/MemberVars.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_SLIDERBAR_METHODS(M)                                                                  \
    /* The members below are shared with the other slider: CORVSliderBarBase holds their code and */ \
    /* each forwards to it, so that the class exports them under its own name. */                    \
    /* ---- pictures and colours: a picture setter makes its area draw the picture, a colour */      \
    /* setter its colour ---- */                                                                     \
    M(SF, void, SetBackgroundImage, (const ORV::StrWrapper&, path))                                  \
    M(SF, (ORV::StrWrapper, path), GetBackgroundImage)                                               \
    M(SF, void, SetSlotImage, (const ORV::StrWrapper&, path))                                        \
    M(SF, (ORV::StrWrapper, path), GetSlotImage)                                                     \
    M(SF, void, SetDownloadImg, (const ORV::StrWrapper&, path))                                      \
    M(SF, (ORV::StrWrapper, path), GetDownloadImg)                                                   \
    M(SF, void, SetForeImage, (const ORV::StrWrapper&, path))                                        \
    M(SF, (ORV::StrWrapper, path), GetForeImage)                                                     \
    M(SF, void, SetSliderImage, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))         \
    M(SF, (ORV::StrWrapper, path), GetSliderImage, (Enum<ORV::UISTATE>, state))                      \
    M(SF, void, SetDrawColor, (bool, drawColor))                                                     \
    M(SF, bool, GetDrawColor)                                                                        \
    M(SF, void, SetBackgroundColor, (const ORV::Color&, color))                                      \
    M(SF, ORV::Color, GetBackgroundColor)                                                            \
    M(SF, void, SetSlideSlotColor, (const ORV::Color&, color))                                       \
    M(SF, ORV::Color, GetSlideSlotColor)                                                             \
    M(SF, void, SetDownloadColor, (const ORV::Color&, color))                                        \
    M(SF, ORV::Color, GetDownloadColor)                                                              \
    M(SF, void, SetPassColor, (const ORV::Color&, color))                                            \
    M(SF, ORV::Color, GetPassColor)                                                                  \
    M(SF, void, SetSliderColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))             \
    M(SF, ORV::Color, GetSliderColor, (Enum<ORV::UISTATE>, state))                                   \
    M(SF, void, SetDownloadVisible, (bool, visible))                                                 \
    M(SF, bool, GetDownloadVisible)                                                                  \
    M(SF, bool, GetPassVisible)                                                                      \
    M(SF, void, SetSlotHeight, (int, height))                                                        \
    M(SF, int, GetSlotHeight)                                                                        \
    M(SF, void, SetSliderWidth, (int, width))                                                        \
    M(SF, int, GetSliderWidth)                                                                       \
    /* Insets the slot by gap at both ends and puts the slider at the slot's start (in the */        \
    /* layouts; nothing is laid out). */                                                             \
    M(SF, void, SetGap, (int, gap))                                                                  \
    M(SF, int, GetGap)                                                                               \
    M(SF, void, SetDownloadCurPos, (int, percent))                                                   \
    M(SF, int, GetDownloadCurPos)                                                                    \
    /* Clamps the value into the range, stores it and places the slider. Raises nothing. */          \
    M(SF, void, SetCurPos, (int, value))                                                             \
    M(SF, int, GetCurPos)                                                                            \
    /* Stores the range as given; nothing moves. */                                                  \
    M(SF, void, SetRange, (int, start), (int, end))                                                  \
    M(SF, int, GetMinRange)                                                                          \
    M(SF, int, GetMaxRange)                                                                          \
    M(S, void, CurPos)                                                                               \
    M(S, void, MoveToCurrent, (ORV::CArea, area), (int, x), (int, y))                                \
    M(S, void, SliderMouseDown, (ORV::CArea, area), (int, x), (int, y))                              \
    M(S, void, SliderMouseMove, (ORV::CArea, area), (int, x), (int, y))                              \
    M(S, void, SliderMouseUp, (ORV::CArea, area), (int, x), (int, y))

class ORVKERNEL_API CORVSliderBar : public CORVSliderBarBase<CORVSliderBar> {
public:
    static constexpr int kTemplateIds[] = {107, -1};
    static constexpr int kValueEvent = 560;
    static constexpr ORV::slider::Names kNames{
        "Background", "SlideSlot", "Download", "Foreground", "Slider",
        "sBackImage", "sSlotImage", "sDownloadImg", "sForeImage",
        "bDrawColor", "BackgroundColor", "SlideSlotColor", "DownloadColor", "ForegroundColor",
        "bDownloadVisible", "bForegroundVisible", "iDownloadCurPos",
    };

    CORVSliderBar() = default;
    explicit CORVSliderBar(const ORV::CCtrlBase& control) : CORVSliderBarBase(control) {}
    CORVSliderBar(const CORVSliderBar& other) = default;
    CORVSliderBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;
    // Copies the range and the gap from their properties.
    void OnFinishCreate() override;

    ORV_KC_SLIDERBAR_METHODS(ORV_KC_DECLARE)

    // ---- script functions of the template ----
    void ReSizeAndPlace();

    static ORV::MemberVarList& MemberVars();
    virtual ~CORVSliderBar();

private:
    void SetSliderOffset(int offset, bool layOut);
};
