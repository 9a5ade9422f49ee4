#pragma once
// The upright slider: the horizontal slider's twin with the value growing from the slot's bottom
// (the range's start) to its top (its end). It keeps the value as the double member variable
// "CurPos", set only by SetCurPos and the template; a click or a drag moves the slider and the
// pass fill and raises 560 with the value picked, without storing it, and "VerCurPos" places
// both from the stored value again.
#include "frame/KernelExport.h"
#include "input/SliderBarBase.h"
#include "orv/MemberVars.h"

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
    void SetSliderSlotColor(const ORV::Color& color);
    ORV::Color GetSliderSlotColor();
    // The state's colour only; the slider's colour drawing stays as it is.
    void SetSliderColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    void SetSlotWidth(int width);
    int GetSlotWidth();
    void SetSliderHeight(int height);
    int GetSliderHeight();
    // Stored only; the slot's insets follow at the next "VerCurPos".
    void SetGap(int gap);
    // Stored unclamped; nothing moves.
    void SetCurPos(double value);
    double GetCurPos();

    // ---- script functions of the template ----
    void ReSizeAndPlace();
    void VerCurPos();
    void VerMoveToCurrent(ORV::CArea area, int x, int y);
    void VerSliderMouseDown(ORV::CArea area, int x, int y);
    void VerSliderMouseMove(ORV::CArea area, int x, int y);
    void VerSliderMouseUp(ORV::CArea area, int x, int y);

    static ORV::MemberVarList& MemberVars();
    virtual ~CORVVerSliderBar();

private:
    void SetLayoutValues(const char* area, double verValue, double heightValue, bool setVer, bool setHeight);
};
