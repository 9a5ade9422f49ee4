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

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_HSCROLLBAR_METHODS(M)                                                                  \
    M(SF, void, SetBgDrawImgMode, (bool, imageMode))                                                  \
    M(SF, bool, IsBgDrawImgMode)                                                                      \
    M(SF, void, SetDocWidth, (int, width))                                                            \
    M(SF, int, GetDocWidth)                                                                           \
    M(SF, void, SetVisibleWidth, (int, width))                                                        \
    M(SF, int, GetVisibleWidth)                                                                       \
    M(SF, void, SetBgColor, (const ORV::Color&, color))                                               \
    M(SF, void, SetBgImgPath, (const ORV::StrWrapper&, path))                                         \
    M(SF, void, SetBgImgSrcNine, (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))    \
    M(SF, void, SetThumbImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))         \
    M(SF, void, SetThumbImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),    \
        (const ORV::StrWrapper&, nine))                                                               \
    /* The thumb's and the buttons' laid-out rectangles; a write lasts until the next layout. */      \
    M(SF, int, GetThumbX)                                                                             \
    M(SF, int, GetThumbY)                                                                             \
    M(SF, int, GetThumbWidth)                                                                         \
    M(SF, int, GetThumbHeight)                                                                        \
    M(SF, void, SetThumbWidth, (int, width))                                                          \
    M(SF, void, SetThumbHeight, (int, height))                                                        \
    M(SF, void, SetLeftBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))       \
    M(SF, void, SetLeftBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),  \
        (const ORV::StrWrapper&, nine))                                                               \
    M(SF, int, GetLeftButtonX)                                                                        \
    M(SF, int, GetLeftButtonY)                                                                        \
    M(SF, int, GetLeftButtonWidth)                                                                    \
    M(SF, int, GetLeftButtonHeight)                                                                   \
    M(SF, void, SetLeftButtonWidth, (int, width))                                                     \
    M(SF, void, SetLeftButtonHeight, (int, height))                                                   \
    M(SF, void, SetRightBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))      \
    M(SF, void, SetRightBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source), \
        (const ORV::StrWrapper&, nine))                                                               \
    M(SF, int, GetRightButtonX)                                                                       \
    M(SF, int, GetRightButtonY)                                                                       \
    M(SF, int, GetRightButtonWidth)                                                                   \
    M(SF, int, GetRightButtonHeight)                                                                  \
    M(SF, void, SetRightButtonWidth, (int, width))                                                    \
    M(SF, void, SetRightButtonHeight, (int, height))                                                  \
    M(SF, void, SetOwnerArea, (ORV::CArea, area))                                                     \
    M(SF, ORV::CArea&, GetOwnerArea)                                                                  \
    M(SF, void, SetInsideCtrl, (bool, inside))                                                        \
    M(SF, bool, IsInsideCtrl)                                                                         \
    M(SF, void, SetOwnerCtrl, (const ORV::CCtrlBase&, control))                                       \
    M(SF, ORV::CCtrlBase*, GetOwnerCtrl)                                                              \
    /* Places the thumb for the displacement pos and raises 272 with its offset (so the owner area */ \
    /* scrolls and 273 follows); does nothing while the content has no range. */                      \
    M(SF, void, SetScrollPos, (int, pos))                                                             \
    /* Shows the bar while the content is wider than the visible length (else hides it and keeps */   \
    /* the stored lengths), stores the lengths, sizes the thumb in proportion (at least 15 px) and */ \
    /* places it for the displacement pos. Raises nothing. */                                         \
    M(SF, void, SetScrollInfo, (int, docWidth), (int, visibleWidth), (int, pos))                      \
    /* The release that ends a press, wherever it happens. */                                         \
    M(S, void, mouseUp, (int, x), (int, y))                                                           \
    /* ---- event handlers ---- */                                                                    \
    M(S, void, hBackMouseDown, (ORV::CArea, area), (int, x), (int, y))                                \
    M(S, void, hButtonLeftMouseDown, (ORV::CArea, area), (int, x), (int, y))                          \
    M(S, void, hButtonRightMouseDown, (ORV::CArea, area), (int, x), (int, y))                         \
    M(S, void, OnScrollLeftTimer, (bool, byThumb))                                                    \
    M(S, void, OnScrollRightTimer, (bool, byThumb))                                                   \
    M(S, void, OnScrollMiddleTimer)                                                                   \
    M(S, void, hResize, (ORV::CArea, area))                                                           \
    M(S, void, onFinishCreate, (ORV::CArea, area))                                                    \
    M(S, void, HandleScroll, (const ORV::CCtrlBase&, sender), (const ORV::ORVArray&, values))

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
