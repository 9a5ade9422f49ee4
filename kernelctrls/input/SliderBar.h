#pragma once
// The horizontal slider: a slot inside a background, a slider dragged along it or moved by a
// click into it, and two fills from the slot's left end, the download level ("iDownloadCurPos",
// a percentage the host sets) and the pass level (the current value "iCurPos" as a percentage).
// The value lies in the range "StartValue" to "EndValue"; the user's changes raise 560.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

class ORVKERNEL_API CORVSliderBar : public ORV::CORVCtrl<CORVSliderBar> {
public:
    static constexpr int kTemplateIds[] = {107, -1};
    static constexpr int kValueEvent = 560;

    CORVSliderBar() = default;
    explicit CORVSliderBar(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVSliderBar(const CORVSliderBar& other) = default;
    CORVSliderBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;
    // Copies the range and the gap from their properties.
    void OnFinishCreate() override;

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
    void SetSlideSlotColor(const ORV::Color& color);
    ORV::Color GetSlideSlotColor();
    void SetDownloadColor(const ORV::Color& color);
    ORV::Color GetDownloadColor();
    void SetPassColor(const ORV::Color& color);
    ORV::Color GetPassColor();
    void SetSliderColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    ORV::Color GetSliderColor(Enum<ORV::UISTATE> state);

    // ---- sizes and levels ----
    void SetDownloadVisible(bool visible);
    bool GetDownloadVisible();
    bool GetPassVisible();
    void SetSlotHeight(int height);
    int GetSlotHeight();
    void SetSliderWidth(int width);
    int GetSliderWidth();
    // Insets the slot by gap at both ends and puts the slider at the slot's start (in the
    // layouts; nothing is laid out).
    void SetGap(int gap);
    int GetGap();
    void SetDownloadCurPos(int percent);
    int GetDownloadCurPos();
    // Clamps the value into the range, stores it and places the slider. Raises nothing.
    void SetCurPos(int value);
    int GetCurPos();
    // Stores the range as given; nothing moves.
    void SetRange(int start, int end);
    int GetMinRange();
    int GetMaxRange();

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
    static int s_startValue, s_endValue, s_gap, s_mouseDown;

    int Var(int index);
    void SetVar(int index, const CORVValue& value);
    ORV::Rect AreaRectOf(const char* area);
    void SetSliderOffset(int offset, bool layOut);
    void RaiseValue(int value);
};
