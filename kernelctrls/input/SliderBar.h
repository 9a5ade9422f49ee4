#pragma once
// The horizontal slider: a slot inside a background, a slider dragged along it or moved by a
// click into it, and two fills from the slot's left end, the download level ("iDownloadCurPos",
// a percentage the host sets) and the pass level (the current value "iCurPos" as a percentage).
// The value lies in the range "StartValue" to "EndValue"; the user's changes raise 560.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "input/SliderBarBase.h"
#include "orv/MemberVars.h"

// Its methods: the sliders' list (SliderBarBase.h) without the vertical slider's own.
#define ORV_KC_SLIDERBAR_METHODS(M)              \
    ORV_KC_SLIDER_METHODS(M, M, ORV_KC_NONE)     \
    /* The script functions of the template. */  \
    M(script_as, void, ReSizeAndPlace, "ReSize") \
    M(script_shared, ORV::CallOnFinishCreate, "OnFinishCreate")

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

    static ORV::MemberVarList& MemberVars();
    virtual ~CORVSliderBar();

private:
    void SetSliderOffset(int offset, bool layOut);
};
