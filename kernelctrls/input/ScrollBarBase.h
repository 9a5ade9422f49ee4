#pragma once
// What the vertical and the horizontal scroll bar do alike under the same names: the owner, the
// background and thumb pictures, the thumb drag, the press on a button or on the track and the
// release that ends it. Each bar derives it with itself and keeps what its axis makes differ (the
// lengths, the steps, the refresh, the mapping to the content) and its own tables: its
// member-variable table names the variables whose indexes are kept here under axis-free names
// (the "near" button is the up or left one, the "far" one the down or right one).
//
// The member functions are defined in ScrollBarBase.cpp and instantiated there for the two bars
// only, so that the member-variable indexes are read inside the plug-in alone.
#include "frame/KernelExport.h"
#include "frame/MethodList.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

// The two scroll bars' methods (frame/MethodList.h): M(...) those whose code CORVScrollBarBase
// holds, which each bar defines as passing the call on to it (ORV_KC_FORWARD), so that it exports
// them under its own name; EACH(...) those both bars declare alike with code of their own; VER(...)
// the vertical bar's own, HOR(...) the horizontal bar's.
#define ORV_KC_SCROLLBARS_METHODS(M, EACH, VER, HOR)                                                    \
    M(SF, void, SetBgDrawImgMode, (bool, imageMode))                                                    \
    M(SF, bool, IsBgDrawImgMode)                                                                        \
    VER(SF, void, SetDocHeight, (int, height))                                                          \
    VER(SF, int, GetDocHeight)                                                                          \
    VER(SF, void, SetVisibleHeight, (int, height))                                                      \
    VER(SF, int, GetVisibleHeight)                                                                      \
    HOR(SF, void, SetDocWidth, (int, width))                                                            \
    HOR(SF, int, GetDocWidth)                                                                           \
    HOR(SF, void, SetVisibleWidth, (int, width))                                                        \
    HOR(SF, int, GetVisibleWidth)                                                                       \
    M(SF, void, SetBgColor, (const ORV::Color&, color))                                                 \
    M(SF, void, SetBgImgPath, (const ORV::StrWrapper&, path))                                           \
    M(SF, void, SetBgImgSrcNine, (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))      \
    M(SF, void, SetThumbImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))           \
    M(SF, void, SetThumbImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),      \
        (const ORV::StrWrapper&, nine))                                                                 \
    /* The thumb's and the buttons' laid-out rectangles; a write lasts until the next layout. */        \
    EACH(SF, int, GetThumbX)                                                                            \
    EACH(SF, int, GetThumbY)                                                                            \
    EACH(SF, int, GetThumbWidth)                                                                        \
    EACH(SF, int, GetThumbHeight)                                                                       \
    /* Write the thumb's rectangle; the next layout puts it back. */                                    \
    EACH(SF, void, SetThumbWidth, (int, width))                                                         \
    EACH(SF, void, SetThumbHeight, (int, height))                                                       \
    VER(SF, void, SetUpBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))         \
    VER(SF, void, SetUpBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),    \
        (const ORV::StrWrapper&, nine))                                                                 \
    VER(SF, int, GetUpButtonX)                                                                          \
    VER(SF, int, GetUpButtonY)                                                                          \
    VER(SF, int, GetUpButtonWidth)                                                                      \
    VER(SF, int, GetUpButtonHeight)                                                                     \
    VER(SF, void, SetUpButtonWidth, (int, width))                                                       \
    VER(SF, void, SetUpButtonHeight, (int, height))                                                     \
    VER(SF, void, SetDownBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))       \
    VER(SF, void, SetDownBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),  \
        (const ORV::StrWrapper&, nine))                                                                 \
    VER(SF, int, GetDownButtonX)                                                                        \
    VER(SF, int, GetDownButtonY)                                                                        \
    VER(SF, int, GetDownButtonWidth)                                                                    \
    VER(SF, int, GetDownButtonHeight)                                                                   \
    VER(SF, void, SetDownButtonWidth, (int, width))                                                     \
    VER(SF, void, SetDownButtonHeight, (int, height))                                                   \
    HOR(SF, void, SetLeftBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))       \
    HOR(SF, void, SetLeftBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),  \
        (const ORV::StrWrapper&, nine))                                                                 \
    HOR(SF, int, GetLeftButtonX)                                                                        \
    HOR(SF, int, GetLeftButtonY)                                                                        \
    HOR(SF, int, GetLeftButtonWidth)                                                                    \
    HOR(SF, int, GetLeftButtonHeight)                                                                   \
    HOR(SF, void, SetLeftButtonWidth, (int, width))                                                     \
    HOR(SF, void, SetLeftButtonHeight, (int, height))                                                   \
    HOR(SF, void, SetRightBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))      \
    HOR(SF, void, SetRightBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source), \
        (const ORV::StrWrapper&, nine))                                                                 \
    HOR(SF, int, GetRightButtonX)                                                                       \
    HOR(SF, int, GetRightButtonY)                                                                       \
    HOR(SF, int, GetRightButtonWidth)                                                                   \
    HOR(SF, int, GetRightButtonHeight)                                                                  \
    HOR(SF, void, SetRightButtonWidth, (int, width))                                                    \
    HOR(SF, void, SetRightButtonHeight, (int, height))                                                  \
    M(SF, void, SetOwnerArea, (ORV::CArea, area))                                                       \
    M(SF, ORV::CArea&, GetOwnerArea)                                                                    \
    M(SF, void, SetInsideCtrl, (bool, inside))                                                          \
    M(SF, bool, IsInsideCtrl)                                                                           \
    M(SF, void, SetOwnerCtrl, (const ORV::CCtrlBase&, control))                                         \
    M(SF, ORV::CCtrlBase*, GetOwnerCtrl)                                                                \
    /* Places the thumb for the displacement pos. Raises nothing. */                                    \
    VER(SF, void, SetScrollPos, (int, pos))                                                             \
    /* Places the thumb for the displacement pos and raises 272 with its offset (so the owner area */   \
    /* scrolls and 273 follows); does nothing while the content has no range. */                        \
    HOR(SF, void, SetScrollPos, (int, pos))                                                             \
    /* Shows the bar while the content is longer than the visible length (else hides it and keeps */    \
    /* the stored lengths), stores the lengths, sizes the thumb in proportion (at least 15 px) and */   \
    /* places it for the displacement pos. Raises nothing. */                                           \
    VER(SF, void, SetScrollInfo, (int, docHeight), (int, visibleHeight), (int, pos))                    \
    /* Shows the bar while the content is wider than the visible length (else hides it and keeps */     \
    /* the stored lengths), stores the lengths, sizes the thumb in proportion (at least 15 px) and */   \
    /* places it for the displacement pos. Raises nothing. */                                           \
    HOR(SF, void, SetScrollInfo, (int, docWidth), (int, visibleWidth), (int, pos))                      \
    /* The release that ends a press, wherever it happens. */                                           \
    M(S, void, mouseUp, (int, x), (int, y))                                                             \
    /* ---- event handlers ---- */                                                                      \
    VER(S, void, vBackMouseDown, (ORV::CArea, area), (int, x), (int, y))                                \
    VER(S, void, vButtonUpMouseDown, (ORV::CArea, area), (int, x), (int, y))                            \
    VER(S, void, vButtonDownMouseDown, (ORV::CArea, area), (int, x), (int, y))                          \
    VER(S, void, OnScrollUpTimer, (bool, byThumb))                                                      \
    VER(S, void, OnScrollDownTimer, (bool, byThumb))                                                    \
    HOR(S, void, hBackMouseDown, (ORV::CArea, area), (int, x), (int, y))                                \
    HOR(S, void, hButtonLeftMouseDown, (ORV::CArea, area), (int, x), (int, y))                          \
    HOR(S, void, hButtonRightMouseDown, (ORV::CArea, area), (int, x), (int, y))                         \
    HOR(S, void, OnScrollLeftTimer, (bool, byThumb))                                                    \
    HOR(S, void, OnScrollRightTimer, (bool, byThumb))                                                   \
    EACH(S, void, OnScrollMiddleTimer)                                                                  \
    VER(S, void, vResize, (ORV::CArea, area))                                                           \
    HOR(S, void, hResize, (ORV::CArea, area))                                                           \
    EACH(S, void, onFinishCreate, (ORV::CArea, area))                                                   \
    VER(S, void, HandleScroll, (ORV::CCtrlBase, sender), (ORV::ORVArray, values))                       \
    HOR(S, void, HandleScroll, (const ORV::CCtrlBase&, sender), (const ORV::ORVArray&, values))

template <class T>
class ORVKERNEL_API CORVScrollBarBase : public ORV::CORVCtrl<T> {
public:
    CORVScrollBarBase() = default;
    explicit CORVScrollBarBase(const ORV::CCtrlBase& control) : ORV::CORVCtrl<T>(control) {}
    CORVScrollBarBase(const CORVScrollBarBase& other) = default;

    void OnLButtonDown(int x, int y) override;
    // While the thumb is dragged, a move that changed its offset raises the thumb event with it.
    // The engine has moved the dragged thumb (within the limits the resize set) before the move
    // arrives.
    void OnMouseMove(int x, int y) override;

    // ---- owner ----
    // Takes over the area's owned flag (the argument loses it), as a wrapper's assignment does.
    void SetOwnerArea(const ORV::CArea& area);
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

protected:
    // The member variables both bars have, in each bar's table under its own names.
    static inline ORV::MemberVar<int> s_docLength, s_visibleLength, s_timerId, s_totalTime, s_thumbLength,
        s_nearButton, s_farButton, s_middle;
    static inline ORV::MemberVar<bool> s_inside, s_nearVisible, s_farVisible;
    static inline ORV::MemberVar<ORV::CArea> s_thumbArea, s_ownerArea;
    static inline ORV::MemberVar<ORV::CCtrlBase> s_ownerCtrl;

    ORV::Rect AreaRectOf(const char* area);
    CRelativeLayout* ThumbLayout(bool create = true);
    // The thumb's offset: the layout value along the bar's axis, from the bar's start.
    int ThumbOffset();
    void SetThumbOffset(int offset);
    void RaiseThumbEvent(int offset);
    void StartRepeat(const char* function, bool withArgument);
    // A press on a button: the capture, one step at once, then the step function repeats.
    void PressButton(void (T::*step)(bool), const char* function);
    // A press on the track at the position along the axis: between the buttons, and unless the
    // thumb is being dragged, the thumb pages toward it at once and then repeatedly.
    void PressTrack(int at);
    // The bar's own "HandleScroll" handles its thumb event.
    void SubscribeHandleScroll();

private:
    T& Self() { return static_cast<T&>(*this); }

    // The thumb offset that the last drag move reported.
    int m_dragOffset = 0;
};
