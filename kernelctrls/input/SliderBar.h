#pragma once
// The horizontal slider: a slot inside a background, a slider dragged along it or moved by a
// click into it, and two fills from the slot's left end, the download level ("iDownloadCurPos",
// a percentage the host sets) and the pass level (the current value "iCurPos" as a percentage).
// The value lies in the range "StartValue" to "EndValue"; the user's changes raise 560.
#include "frame/KernelExport.h"
#include "input/SliderBarBase.h"
#include "orv/MemberVars.h"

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


    // The members below are shared with the other slider: CORVSliderBarBase holds their code and
    // each forwards to it, so that the class exports them under its own name.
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

    // ---- the slot's and the slider's colours ----
    void SetSlideSlotColor(const ORV::Color& color);
    ORV::Color GetSlideSlotColor();
    void SetSliderColor(Enum<ORV::UISTATE> state, const ORV::Color& color);

    // ---- sizes and levels ----
    void SetSlotHeight(int height);
    int GetSlotHeight();
    void SetSliderWidth(int width);
    int GetSliderWidth();
    // Insets the slot by gap at both ends and puts the slider at the slot's start (in the
    // layouts; nothing is laid out).
    void SetGap(int gap);
    // Clamps the value into the range, stores it and places the slider. Raises nothing.
    void SetCurPos(int value);
    int GetCurPos();

    // ---- script functions of the template ----
    void ReSizeAndPlace();
    void CurPos();
    void MoveToCurrent(ORV::CArea area, int x, int y);
    void SliderMouseDown(ORV::CArea area, int x, int y);
    void SliderMouseMove(ORV::CArea area, int x, int y);
    void SliderMouseUp(ORV::CArea area, int x, int y);

    static ORV::MemberVarList& MemberVars();
    virtual ~CORVSliderBar();

private:
    void SetSliderOffset(int offset, bool layOut);
};
