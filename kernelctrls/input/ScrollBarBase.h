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
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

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
