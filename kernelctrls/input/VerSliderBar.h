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

// Its methods: the sliders' list (SliderBarBase.h) without the horizontal slider's own.
#define ORV_KC_VERSLIDERBAR_METHODS(M)                          \
    ORV_KC_SLIDER_METHODS(M, ORV_KC_NONE, M)                    \
    /* The script functions of the template. */                 \
    M(script_shared, ORV::CallOnFinishCreate, "OnFinishCreate") \
    M(script_as, void, ReSizeAndPlace, "ReSize")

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

    static ORV::MemberVarList& MemberVars();
    virtual ~CORVVerSliderBar();

private:
    void SetLayoutValues(const char* area, double verValue, double heightValue, bool setVer, bool setHeight);
};
