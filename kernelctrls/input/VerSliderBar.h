#pragma once
// The upright slider: the horizontal slider's twin with the value growing from the slot's bottom
// (the range's start) to its top (its end). It keeps the value as the double member variable
// "CurPos", set only by SetCurPos and the template; a click or a drag moves the slider and the
// pass fill and raises 560 with the value picked, without storing it, and "VerCurPos" places
// both from the stored value again.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "input/SliderBarBase.h"
#include "orv/MemberVars.h"

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_VERSLIDERBAR_METHODS(M)                                                               \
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
    M(SF, void, SetSliderSlotColor, (const ORV::Color&, color))                                      \
    M(SF, ORV::Color, GetSliderSlotColor)                                                            \
    M(SF, void, SetDownloadColor, (const ORV::Color&, color))                                        \
    M(SF, ORV::Color, GetDownloadColor)                                                              \
    M(SF, void, SetPassColor, (const ORV::Color&, color))                                            \
    M(SF, ORV::Color, GetPassColor)                                                                  \
    /* The state's colour only; the slider's colour drawing stays as it is. */                       \
    M(SF, void, SetSliderColor, (Enum<ORV::UISTATE>, state), (const ORV::Color&, color))             \
    M(SF, ORV::Color, GetSliderColor, (Enum<ORV::UISTATE>, state))                                   \
    M(SF, void, SetDownloadVisible, (bool, visible))                                                 \
    M(SF, bool, GetDownloadVisible)                                                                  \
    M(SF, bool, GetPassVisible)                                                                      \
    M(SF, void, SetSlotWidth, (int, width))                                                          \
    M(SF, int, GetSlotWidth)                                                                         \
    M(SF, void, SetSliderHeight, (int, height))                                                      \
    M(SF, int, GetSliderHeight)                                                                      \
    /* Stored only; the slot's insets follow at the next "VerCurPos". */                             \
    M(SF, void, SetGap, (int, gap))                                                                  \
    M(SF, int, GetGap)                                                                               \
    M(SF, void, SetDownloadCurPos, (int, percent))                                                   \
    M(SF, int, GetDownloadCurPos)                                                                    \
    /* Stored unclamped; nothing moves. */                                                           \
    M(SF, void, SetCurPos, (double, value))                                                          \
    M(SF, double, GetCurPos)                                                                         \
    /* Stores the range as given; nothing moves. */                                                  \
    M(SF, void, SetRange, (int, start), (int, end))                                                  \
    M(SF, int, GetMinRange)                                                                          \
    M(SF, int, GetMaxRange)                                                                          \
    M(S, void, VerCurPos)                                                                            \
    M(S, void, VerMoveToCurrent, (ORV::CArea, area), (int, x), (int, y))                             \
    M(S, void, VerSliderMouseDown, (ORV::CArea, area), (int, x), (int, y))                           \
    M(S, void, VerSliderMouseMove, (ORV::CArea, area), (int, x), (int, y))                           \
    M(S, void, VerSliderMouseUp, (ORV::CArea, area), (int, x), (int, y))

class ORVKERNEL_API CORVVerSliderBar : public CORVSliderBarBase<CORVVerSliderBar> {
public:
    static constexpr int kTemplateIds[] = {109, -1};
    static constexpr int kValueEvent = 560;
    static constexpr ORV::slider::Names kNames{
        "VerBackground", "VerSlideSlot", "VerDownload", "VerForeground", "VerSlider",
        "sVerBackImage", "sVerSlotImage", "sVerDownloadImg", "sVerForeImage",
        "bVerDrawColor", "VerBackgroundColor", "VerSlideSlotColor", "VerDownloadColor", "VerForegroundColor",
        "bVerDownloadVisible", "bVerForegroundVisible", "iVerDownloadCurPos",
    };

    CORVVerSliderBar() = default;
    explicit CORVVerSliderBar(const ORV::CCtrlBase& control) : CORVSliderBarBase(control) {}
    CORVVerSliderBar(const CORVVerSliderBar& other) = default;
    CORVVerSliderBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;
    // Copies the range, the value and the gap from their properties.
    void OnFinishCreate() override;

    ORV_KC_VERSLIDERBAR_METHODS(ORV_KC_DECLARE)

    // ---- script functions of the template ----
    void ReSizeAndPlace();

    static ORV::MemberVarList& MemberVars();
    virtual ~CORVVerSliderBar();

private:
    // The upright slider's own variable (the others are CORVSliderBarBase's).
    static int s_curPos;

    void SetLayoutValues(const char* area, double verValue, double heightValue, bool setVer, bool setHeight);
};
