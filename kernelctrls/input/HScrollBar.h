#pragma once
// The horizontal scroll bar: a track ("Background") with a left and a right button and a thumb
// dragged horizontally. It plays the vertical bar's part for the horizontal axis: the owner gives
// the content length, the visible length and the displacement; every thumb movement goes through
// the bar's own event 272, which its "HandleScroll" turns into a content offset, scrolling the
// owner area and raising 273. Unlike the vertical bar it looks its areas up at every use, steps
// by content pixels converted into thumb pixels, and its SetScrollPos raises 272.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "input/ScrollBarBase.h"
#include "orv/MemberVars.h"

// Its methods: the scroll bars' list (ScrollBarBase.h) without the vertical bar's own.
#define ORV_KC_HSCROLLBAR_METHODS(M) ORV_KC_SCROLLBARS_METHODS(M, M, ORV_KC_NONE, M)

class ORVKERNEL_API CORVHScrollBar : public CORVScrollBarBase<CORVHScrollBar> {
public:
    static constexpr int kTemplateIds[] = {112, -1};
    static constexpr int kThumbEvent = 272;
    static constexpr int kScrolledEvent = 273;
    static constexpr bool kVertical = false;

    CORVHScrollBar() = default;
    explicit CORVHScrollBar(const ORV::CCtrlBase& control) : CORVScrollBarBase(control) {}
    CORVHScrollBar(const CORVHScrollBar& other) = default;
    CORVHScrollBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    // The members below are shared with the other bar: CORVScrollBarBase holds their code and
    // each forwards to it, so that the class exports them under its own name.
    void OnLButtonDown(int x, int y) override;
    // While the thumb is dragged, a move that changed its offset raises the thumb event with it.
    // The engine has moved the dragged thumb (within the limits the resize set) before the move
    // arrives.
    void OnMouseMove(int x, int y) override;

    ORV_KC_HSCROLLBAR_METHODS(ORV_KC_DECLARE)

    // ---- member variables ----
    ORV::CArea* MemberVar_ThumbArea();
    ORV::CArea* MemberVar_OwnerArea();
    ORV::CCtrlBase* MemberVar_OwnerCtrl();

    void GetScrollBarInfos();

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVHScrollBar();

private:
    // The laid-out rectangle object of one of the bar's areas (a scratch one when there is none).
    ORV::Rect* AreaRectObject(const char* area);
    // The thumb pixels one step moves: a page is the thumb's width; a button step is "iStep"
    // content pixels converted with the bar's width as the visible length, at least 1.
    double StepDelta(bool byThumb, int step);
};
