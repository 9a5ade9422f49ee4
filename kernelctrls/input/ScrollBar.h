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
#include "input/ScrollBarBase.h"
#include "orv/MemberVars.h"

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

    // ---- owner ----
    void SetOwnerArea(ORV::CArea area);
    ORV::CArea& GetOwnerArea();
    void SetOwnerCtrl(const ORV::CCtrlBase& control);
    ORV::CCtrlBase* GetOwnerCtrl();
    void SetInsideCtrl(bool inside);
    bool IsInsideCtrl();

    // ---- appearance ----
    void SetBgDrawImgMode(bool imageMode);
    bool IsBgDrawImgMode();
    void SetBgColor(const ORV::Color& color);
    void SetBgImgPath(const ORV::StrWrapper& path);
    void SetBgImgSrcNine(const ORV::StrWrapper& source, const ORV::StrWrapper& nine);
    void SetThumbImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetThumbImgSrcNine(Enum<ORV::UISTATE> state, const ORV::StrWrapper& source, const ORV::StrWrapper& nine);

    // The release that ends a press, wherever it happens.
    void mouseUp(int x, int y);

    // ---- member variables ----
    ORV::CArea* MemberVar_ThumbArea();
    ORV::CArea* MemberVar_OwnerArea();
    ORV::CCtrlBase* MemberVar_OwnerCtrl();

    // ---- lengths, position, refresh ----
    // Shows the bar while the content is longer than the visible length (else hides it and keeps
    // the stored lengths), stores the lengths, sizes the thumb in proportion (at least 15 px) and
    // places it for the displacement pos. Raises nothing.
    void SetScrollInfo(int docHeight, int visibleHeight, int pos);
    // Places the thumb for the displacement pos. Raises nothing.
    void SetScrollPos(int pos);
    void SetDocHeight(int height);
    int GetDocHeight();
    void SetVisibleHeight(int height);
    int GetVisibleHeight();
    // Reads the geometry in use: the thumb's rectangle and length, the buttons' lengths.
    void GetScrollBarInfos();

    // ---- thumb and buttons ----
    int GetThumbX();
    int GetThumbY();
    int GetThumbWidth();
    int GetThumbHeight();
    // Write the thumb's rectangle; the next layout puts it back.
    void SetThumbWidth(int width);
    void SetThumbHeight(int height);
    int GetUpButtonX();
    int GetUpButtonY();
    int GetUpButtonWidth();
    int GetUpButtonHeight();
    void SetUpButtonWidth(int width);
    void SetUpButtonHeight(int height);
    int GetDownButtonX();
    int GetDownButtonY();
    int GetDownButtonWidth();
    int GetDownButtonHeight();
    void SetDownButtonWidth(int width);
    void SetDownButtonHeight(int height);

    // ---- appearance of the buttons ----
    void SetUpBtnImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetUpBtnImgSrcNine(Enum<ORV::UISTATE> state, const ORV::StrWrapper& source, const ORV::StrWrapper& nine);
    void SetDownBtnImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetDownBtnImgSrcNine(Enum<ORV::UISTATE> state, const ORV::StrWrapper& source, const ORV::StrWrapper& nine);

    // ---- event handlers ----
    void vBackMouseDown(ORV::CArea area, int x, int y);
    void vButtonUpMouseDown(ORV::CArea area, int x, int y);
    void vButtonDownMouseDown(ORV::CArea area, int x, int y);
    void OnScrollUpTimer(bool byThumb);
    void OnScrollDownTimer(bool byThumb);
    void OnScrollMiddleTimer();
    void vResize(ORV::CArea area);
    void onFinishCreate(ORV::CArea area);
    void HandleScroll(ORV::CCtrlBase sender, ORV::ORVArray values);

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
