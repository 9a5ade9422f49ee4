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
#define ORV_KC_SCROLLBARS_METHODS(M, EACH, VER, HOR)                                                             \
    M(script_flat, void, SetBgDrawImgMode, (bool, imageMode))                                                    \
    M(script_flat, bool, IsBgDrawImgMode)                                                                        \
    VER(script_flat, void, SetDocHeight, (int, height))                                                          \
    VER(script_flat, int, GetDocHeight)                                                                          \
    VER(script_flat, void, SetVisibleHeight, (int, height))                                                      \
    VER(script_flat, int, GetVisibleHeight)                                                                      \
    HOR(script_flat, void, SetDocWidth, (int, width))                                                            \
    HOR(script_flat, int, GetDocWidth)                                                                           \
    HOR(script_flat, void, SetVisibleWidth, (int, width))                                                        \
    HOR(script_flat, int, GetVisibleWidth)                                                                       \
    M(script_flat, void, SetBgColor, (const ORV::Color&, color))                                                 \
    M(script_flat, void, SetBgImgPath, (const ORV::StrWrapper&, path))                                           \
    M(script_flat, void, SetBgImgSrcNine, (const ORV::StrWrapper&, source), (const ORV::StrWrapper&, nine))      \
    M(script_flat, void, SetThumbImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))           \
    M(script_flat, void, SetThumbImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),      \
        (const ORV::StrWrapper&, nine))                                                                          \
    /* The thumb's and the buttons' laid-out rectangles; a write lasts until the next layout. */                 \
    EACH(script_flat, int, GetThumbX)                                                                            \
    EACH(script_flat, int, GetThumbY)                                                                            \
    EACH(script_flat, int, GetThumbWidth)                                                                        \
    EACH(script_flat, int, GetThumbHeight)                                                                       \
    /* Write the thumb's rectangle; the next layout puts it back. */                                             \
    EACH(script_flat, void, SetThumbWidth, (int, width))                                                         \
    EACH(script_flat, void, SetThumbHeight, (int, height))                                                       \
    VER(script_flat, void, SetUpBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))         \
    VER(script_flat, void, SetUpBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),    \
        (const ORV::StrWrapper&, nine))                                                                          \
    VER(script_flat, int, GetUpButtonX)                                                                          \
    VER(script_flat, int, GetUpButtonY)                                                                          \
    VER(script_flat, int, GetUpButtonWidth)                                                                      \
    VER(script_flat, int, GetUpButtonHeight)                                                                     \
    VER(script_flat, void, SetUpButtonWidth, (int, width))                                                       \
    VER(script_flat, void, SetUpButtonHeight, (int, height))                                                     \
    VER(script_flat, void, SetDownBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))       \
    VER(script_flat, void, SetDownBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),  \
        (const ORV::StrWrapper&, nine))                                                                          \
    VER(script_flat, int, GetDownButtonX)                                                                        \
    VER(script_flat, int, GetDownButtonY)                                                                        \
    VER(script_flat, int, GetDownButtonWidth)                                                                    \
    VER(script_flat, int, GetDownButtonHeight)                                                                   \
    VER(script_flat, void, SetDownButtonWidth, (int, width))                                                     \
    VER(script_flat, void, SetDownButtonHeight, (int, height))                                                   \
    HOR(script_flat, void, SetLeftBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))       \
    HOR(script_flat, void, SetLeftBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source),  \
        (const ORV::StrWrapper&, nine))                                                                          \
    HOR(script_flat, int, GetLeftButtonX)                                                                        \
    HOR(script_flat, int, GetLeftButtonY)                                                                        \
    HOR(script_flat, int, GetLeftButtonWidth)                                                                    \
    HOR(script_flat, int, GetLeftButtonHeight)                                                                   \
    HOR(script_flat, void, SetLeftButtonWidth, (int, width))                                                     \
    HOR(script_flat, void, SetLeftButtonHeight, (int, height))                                                   \
    HOR(script_flat, void, SetRightBtnImgPath, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, path))      \
    HOR(script_flat, void, SetRightBtnImgSrcNine, (Enum<ORV::UISTATE>, state), (const ORV::StrWrapper&, source), \
        (const ORV::StrWrapper&, nine))                                                                          \
    HOR(script_flat, int, GetRightButtonX)                                                                       \
    HOR(script_flat, int, GetRightButtonY)                                                                       \
    HOR(script_flat, int, GetRightButtonWidth)                                                                   \
    HOR(script_flat, int, GetRightButtonHeight)                                                                  \
    HOR(script_flat, void, SetRightButtonWidth, (int, width))                                                    \
    HOR(script_flat, void, SetRightButtonHeight, (int, height))                                                  \
    M(script_flat, void, SetOwnerArea, (ORV::CArea, area))                                                       \
    M(script_flat, ORV::CArea&, GetOwnerArea)                                                                    \
    M(script_flat, void, SetInsideCtrl, (bool, inside))                                                          \
    M(script_flat, bool, IsInsideCtrl)                                                                           \
    M(script_flat, void, SetOwnerCtrl, (const ORV::CCtrlBase&, control))                                         \
    M(script_flat, ORV::CCtrlBase*, GetOwnerCtrl)                                                                \
    /* Places the thumb for the displacement pos. Raises nothing. */                                             \
    VER(script_flat, void, SetScrollPos, (int, pos))                                                             \
    /* Places the thumb for the displacement pos and raises 272 with its offset (so the owner area */            \
    /* scrolls and 273 follows); does nothing while the content has no range. */                                 \
    HOR(script_flat, void, SetScrollPos, (int, pos))                                                             \
    /* Shows the bar while the content is longer than the visible length (else hides it and keeps */             \
    /* the stored lengths), stores the lengths, sizes the thumb in proportion (at least 15 px) and */            \
    /* places it for the displacement pos. Raises nothing. */                                                    \
    VER(script_flat, void, SetScrollInfo, (int, docHeight), (int, visibleHeight), (int, pos))                    \
    /* Shows the bar while the content is wider than the visible length (else hides it and keeps */              \
    /* the stored lengths), stores the lengths, sizes the thumb in proportion (at least 15 px) and */            \
    /* places it for the displacement pos. Raises nothing. */                                                    \
    HOR(script_flat, void, SetScrollInfo, (int, docWidth), (int, visibleWidth), (int, pos))                      \
    /* The release that ends a press, wherever it happens. */                                                    \
    M(script, void, mouseUp, (int, x), (int, y))                                                                 \
    /* ---- event handlers ---- */                                                                               \
    VER(script, void, vBackMouseDown, (ORV::CArea, area), (int, x), (int, y))                                    \
    VER(script, void, vButtonUpMouseDown, (ORV::CArea, area), (int, x), (int, y))                                \
    VER(script, void, vButtonDownMouseDown, (ORV::CArea, area), (int, x), (int, y))                              \
    VER(script, void, OnScrollUpTimer, (bool, byThumb))                                                          \
    VER(script, void, OnScrollDownTimer, (bool, byThumb))                                                        \
    HOR(script, void, hBackMouseDown, (ORV::CArea, area), (int, x), (int, y))                                    \
    HOR(script, void, hButtonLeftMouseDown, (ORV::CArea, area), (int, x), (int, y))                              \
    HOR(script, void, hButtonRightMouseDown, (ORV::CArea, area), (int, x), (int, y))                             \
    HOR(script, void, OnScrollLeftTimer, (bool, byThumb))                                                        \
    HOR(script, void, OnScrollRightTimer, (bool, byThumb))                                                       \
    EACH(script, void, OnScrollMiddleTimer)                                                                      \
    VER(script, void, vResize, (ORV::CArea, area))                                                               \
    HOR(script, void, hResize, (ORV::CArea, area))                                                               \
    EACH(script, void, onFinishCreate, (ORV::CArea, area))                                                       \
    VER(script, void, HandleScroll, (ORV::CCtrlBase, sender), (ORV::ORVArray, values))                           \
    HOR(script, void, HandleScroll, (const ORV::CCtrlBase&, sender), (const ORV::ORVArray&, values))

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
