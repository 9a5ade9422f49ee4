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

// The methods that are script functions, flat functions or both, in the order of the public
// header (frame/MethodList.h).
#define ORV_KC_SCROLLBAR_METHODS(M)                                                                   \
    M(SF, void, SetBgDrawImgMode, (bool, imageMode))                                                  \
    M(SF, bool, IsBgDrawImgMode)                                                                      \
    M(SF, void, SetDocHeight, (int, height))                                                          \
    M(SF, int, GetDocHeight)                                                                          \
    M(SF, void, SetVisibleHeight, (int, height))                                                      \
    M(SF, int, GetVisibleHeight)                                                                      \
    M(SF, void, SetBgColor, (const ORV::Color&, color))                                               \
    M(SF, void, SetBgImgPath, (const ORV::StrWrapper&, path))                                         \
    M(SF, void, SetBgImgSrcNine, (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))    \
    M(SF, void, SetThumbImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))         \
    M(SF, void, SetThumbImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),    \
        (const ORV::StrWrapper&, nine))                                                               \
    M(SF, int, GetThumbX)                                                                             \
    M(SF, int, GetThumbY)                                                                             \
    M(SF, int, GetThumbWidth)                                                                         \
    M(SF, int, GetThumbHeight)                                                                        \
    /* Write the thumb's rectangle; the next layout puts it back. */                                  \
    M(SF, void, SetThumbWidth, (int, width))                                                          \
    M(SF, void, SetThumbHeight, (int, height))                                                        \
    M(SF, void, SetUpBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))         \
    M(SF, void, SetUpBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),    \
        (const ORV::StrWrapper&, nine))                                                               \
    M(SF, int, GetUpButtonX)                                                                          \
    M(SF, int, GetUpButtonY)                                                                          \
    M(SF, int, GetUpButtonWidth)                                                                      \
    M(SF, int, GetUpButtonHeight)                                                                     \
    M(SF, void, SetUpButtonWidth, (int, width))                                                       \
    M(SF, void, SetUpButtonHeight, (int, height))                                                     \
    M(SF, void, SetDownBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))       \
    M(SF, void, SetDownBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),  \
        (const ORV::StrWrapper&, nine))                                                               \
    M(SF, int, GetDownButtonX)                                                                        \
    M(SF, int, GetDownButtonY)                                                                        \
    M(SF, int, GetDownButtonWidth)                                                                    \
    M(SF, int, GetDownButtonHeight)                                                                   \
    M(SF, void, SetDownButtonWidth, (int, width))                                                     \
    M(SF, void, SetDownButtonHeight, (int, height))                                                   \
    M(SF, void, SetOwnerArea, (ORV::CArea, area))                                                     \
    M(SF, ORV::CArea&, GetOwnerArea)                                                                  \
    M(SF, void, SetInsideCtrl, (bool, inside))                                                        \
    M(SF, bool, IsInsideCtrl)                                                                         \
    M(SF, void, SetOwnerCtrl, (const ORV::CCtrlBase&, control))                                       \
    M(SF, ORV::CCtrlBase*, GetOwnerCtrl)                                                              \
    /* Places the thumb for the displacement pos. Raises nothing. */                                  \
    M(SF, void, SetScrollPos, (int, pos))                                                             \
    /* Shows the bar while the content is longer than the visible length (else hides it and keeps */  \
    /* the stored lengths), stores the lengths, sizes the thumb in proportion (at least 15 px) and */ \
    /* places it for the displacement pos. Raises nothing. */                                         \
    M(SF, void, SetScrollInfo, (int, docHeight), (int, visibleHeight), (int, pos))                    \
    /* The release that ends a press, wherever it happens. */                                         \
    M(S, void, mouseUp, (int, x), (int, y))                                                           \
    /* ---- event handlers ---- */                                                                    \
    M(S, void, vBackMouseDown, (ORV::CArea, area), (int, x), (int, y))                                \
    M(S, void, vButtonUpMouseDown, (ORV::CArea, area), (int, x), (int, y))                            \
    M(S, void, vButtonDownMouseDown, (ORV::CArea, area), (int, x), (int, y))                          \
    M(S, void, OnScrollUpTimer, (bool, byThumb))                                                      \
    M(S, void, OnScrollDownTimer, (bool, byThumb))                                                    \
    M(S, void, OnScrollMiddleTimer)                                                                   \
    M(S, void, vResize, (ORV::CArea, area))                                                           \
    M(S, void, onFinishCreate, (ORV::CArea, area))                                                    \
    M(S, void, HandleScroll, (ORV::CCtrlBase, sender), (ORV::ORVArray, values))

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
    // The variables of the vertical bar alone (the others are CORVScrollBarBase's).
    static int s_thumbRect, s_backArea;

    // The thumb's rectangle object, after a refresh when none is recorded yet (never null: a
    // scratch rectangle stands in when the bar has no thumb).
    ORV::Rect* ThumbRect();
};
