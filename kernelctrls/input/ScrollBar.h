#pragma once
// The vertical scroll bar: a track ("Background") with an up and a down button and a draggable
// thumb. Its owner tells it the content length, the visible length and the content's
// displacement; the bar tells the owner the content offset the user chose through event 545,
// and can scroll one area of the owner ("OwnerArea") itself. Every thumb movement goes through
// the bar's own event 544, which its "HandleScroll" turns into a content offset.
//
// Offsets: the thumb's offset is the vertical value of its layout, counted from the bar's top
// (so it includes the up button); the content offset runs from 0 to content − visible and the
// displacement is its negation.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "input/ScrollBarBase.h"
#include "orv/MemberVars.h"

// Its methods: the scroll bars' list (ScrollBarBase.h) without the horizontal bar's own.
#define ORV_KC_SCROLLBAR_METHODS(M) ORV_KC_SCROLLBARS_METHODS(M, M, M, ORV_KC_NONE)

class ORVKERNEL_API CORVScrollBar : public CORVScrollBarBase<CORVScrollBar> {
public:
    static constexpr int kTemplateIds[] = {111, -1};
    static constexpr int kThumbEvent = 544;
    static constexpr int kScrolledEvent = 545;
    static constexpr bool kVertical = true;

    CORVScrollBar() = default;
    explicit CORVScrollBar(const ORV::CCtrlBase& control) : CORVScrollBarBase(control) {}
    CORVScrollBar(const CORVScrollBar& other) = default;
    CORVScrollBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    int GetPreStyleType() override;

    // The members below are shared with the other bar: CORVScrollBarBase holds their code and
    // each forwards to it, so that the class exports them under its own name.
    void OnLButtonDown(int x, int y) override;
    // While the thumb is dragged, a move that changed its offset raises the thumb event with it.
    // The engine has moved the dragged thumb (within the limits the resize set) before the move
    // arrives.
    void OnMouseMove(int x, int y) override;

    ORV_KC_SCROLLBAR_METHODS(ORV_KC_DECLARE)

    // ---- member variables ----
    ORV::CArea* MemberVar_ThumbArea();
    ORV::CArea* MemberVar_OwnerArea();
    ORV::CCtrlBase* MemberVar_OwnerCtrl();

    // Reads the geometry in use: the thumb's rectangle and length, the buttons' lengths.
    void GetScrollBarInfos();

    // ---- member variables ----
    ORV::CArea* MemberVar_BackArea(bool create);
    static ORV::MemberVarList& MemberVars();
    // Writes "DocHeight" or "VisibleHeight" of the instance (the flat setters).
    void WriteDocHeight(int height);
    void WriteVisibleHeight(int height);

    virtual ~CORVScrollBar();

private:
    // The thumb's rectangle object, after a refresh when none is recorded yet (never null: a
    // scratch rectangle stands in when the bar has no thumb).
    ORV::Rect* ThumbRect();
};
