#pragma once
// The upright slider: the horizontal slider's twin with the value growing from the slot's bottom
// (the range's start) to its top (its end). It keeps the value as the double member variable
// "CurPos", set only by SetCurPos and the template; a click or a drag moves the slider and the
// pass fill and raises 560 with the value picked, without storing it, and "VerCurPos" places
// both from the stored value again.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

class ORVKERNEL_API CORVVerSliderBar : public ORV::CORVCtrl<CORVVerSliderBar> {
public:
    static constexpr int kTemplateIds[] = {109, -1};
    static constexpr int kValueEvent = 560;

    CORVVerSliderBar() = default;
    explicit CORVVerSliderBar(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVVerSliderBar(const CORVVerSliderBar& other) = default;
    CORVVerSliderBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;
    // Copies the range, the value and the gap from their properties.
    void OnFinishCreate() override;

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
    void SetSliderSlotColor(const ORV::Color& color);
    ORV::Color GetSliderSlotColor();
    void SetDownloadColor(const ORV::Color& color);
    ORV::Color GetDownloadColor();
    void SetPassColor(const ORV::Color& color);
    ORV::Color GetPassColor();
    // The state's colour only; the slider's colour drawing stays as it is.
    void SetSliderColor(Enum<ORV::UISTATE> state, const ORV::Color& color);
    ORV::Color GetSliderColor(Enum<ORV::UISTATE> state);
    void SetDownloadVisible(bool visible);
    bool GetDownloadVisible();
    bool GetPassVisible();
    void SetSlotWidth(int width);
    int GetSlotWidth();
    void SetSliderHeight(int height);
    int GetSliderHeight();
    // Stored only; the slot's insets follow at the next "VerCurPos".
    void SetGap(int gap);
    int GetGap();
    void SetDownloadCurPos(int percent);
    int GetDownloadCurPos();
    // Stored unclamped; nothing moves.
    void SetCurPos(double value);
    double GetCurPos();
    void SetRange(int start, int end);
    int GetMinRange();
    int GetMaxRange();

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
    static int s_startValue, s_endValue, s_curPos, s_gap, s_mouseDown;

    int Var(int index);
    void SetVar(int index, const CORVValue& value);
    ORV::Rect AreaRectOf(const char* area);
    void SetLayoutValues(const char* area, double verValue, double heightValue, bool setVer, bool setHeight);
    void RaiseValue(int value);
};
