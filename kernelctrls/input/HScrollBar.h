#pragma once
// The horizontal scroll bar: a track ("Background") with a left and a right button and a thumb
// dragged horizontally. It plays the vertical bar's part for the horizontal axis: the owner gives
// the content length, the visible length and the displacement; every thumb movement goes through
// the bar's own event 272, which its "HandleScroll" turns into a content offset, scrolling the
// owner area and raising 273. Unlike the vertical bar it looks its areas up at every use, steps
// by content pixels converted into thumb pixels, and its SetScrollPos raises 272.
#include "frame/KernelExport.h"
#include "input/ScrollBarBase.h"
#include "orv/MemberVars.h"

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
    // Shows the bar while the content is wider than the visible length (else hides it and keeps
    // the stored lengths), stores the lengths, sizes the thumb in proportion (at least 15 px) and
    // places it for the displacement pos. Raises nothing.
    void SetScrollInfo(int docWidth, int visibleWidth, int pos);
    // Places the thumb for the displacement pos and raises 272 with its offset (so the owner area
    // scrolls and 273 follows); does nothing while the content has no range.
    void SetScrollPos(int pos);
    void SetDocWidth(int width);
    int GetDocWidth();
    void SetVisibleWidth(int width);
    int GetVisibleWidth();
    void GetScrollBarInfos();

    // ---- thumb and buttons: their laid-out rectangles; a write lasts until the next layout ----
    int GetThumbX();
    int GetThumbY();
    int GetThumbWidth();
    int GetThumbHeight();
    void SetThumbWidth(int width);
    void SetThumbHeight(int height);
    int GetLeftButtonX();
    int GetLeftButtonY();
    int GetLeftButtonWidth();
    int GetLeftButtonHeight();
    void SetLeftButtonWidth(int width);
    void SetLeftButtonHeight(int height);
    int GetRightButtonX();
    int GetRightButtonY();
    int GetRightButtonWidth();
    int GetRightButtonHeight();
    void SetRightButtonWidth(int width);
    void SetRightButtonHeight(int height);

    // ---- appearance of the buttons ----
    void SetLeftBtnImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetLeftBtnImgSrcNine(Enum<ORV::UISTATE> state, const ORV::StrWrapper& source, const ORV::StrWrapper& nine);
    void SetRightBtnImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetRightBtnImgSrcNine(Enum<ORV::UISTATE> state, const ORV::StrWrapper& source, const ORV::StrWrapper& nine);

    // ---- event handlers ----
    void hBackMouseDown(ORV::CArea area, int x, int y);
    void hButtonLeftMouseDown(ORV::CArea area, int x, int y);
    void hButtonRightMouseDown(ORV::CArea area, int x, int y);
    void OnScrollLeftTimer(bool byThumb);
    void OnScrollRightTimer(bool byThumb);
    void OnScrollMiddleTimer();
    void hResize(ORV::CArea area);
    void onFinishCreate(ORV::CArea area);
    void HandleScroll(const ORV::CCtrlBase& sender, const ORV::ORVArray& values);

    static ORV::MemberVarList& MemberVars();

    virtual ~CORVHScrollBar();

private:
    // The laid-out rectangle object of one of the bar's areas (a scratch one when there is none).
    ORV::Rect* AreaRectObject(const char* area);
    // The thumb pixels one step moves: a page is the thumb's width; a button step is "iStep"
    // content pixels converted with the bar's width as the visible length, at least 1.
    double StepDelta(bool byThumb, int step);
};
