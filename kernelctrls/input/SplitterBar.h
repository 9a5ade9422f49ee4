#pragma once
// The splitter bar: a thin bar between two sibling controls that the user drags to share the room
// between them, horizontally (a left and a right neighbour) or vertically (an upper and a lower
// one). The left or upper neighbour is the "up" one, the right or lower the "down" one.
//
// A press captures the mouse and records the layout values of the bar and both neighbours; each
// move while the button is down lays the three out again from those values and the travel since
// the press, keeping both neighbours within their minimum and maximum sizes, and raises 576. All
// sizes live in the controls' relative layouts; the bar keeps only the values of the press.
#include "frame/KernelExport.h"
#include "orv/CORVCtrl.h"
#include "orv/MemberVars.h"

class ORVKERNEL_API CORVSplitterBar : public ORV::CORVCtrl<CORVSplitterBar> {
public:
    static constexpr int kTemplateIds[] = {117, -1};
    static constexpr int kMovedEvent = 576;

    CORVSplitterBar() = default;
    explicit CORVSplitterBar(const ORV::CCtrlBase& control) : CORVCtrl(control) {}
    CORVSplitterBar(const CORVSplitterBar& other) = default;
    CORVSplitterBar& operator=(const ORV::CCtrlBase& control);

    ORV::StrWrapper GetTypeName() override;
    // Starts a drag when the parent and both neighbours are there (else nothing: no capture).
    void OnLButtonDown(int x, int y) override;
    // Sets the resize cursor; during a drag lays the bar and its neighbours out again and raises 576.
    void OnMouseMove(int x, int y) override;
    void OnLButtonUp(int x, int y) override;

    // ---- neighbours and limits ----
    // Bind the parent and the neighbour of that name among its children (the properties stay).
    void SetUpFormName(const ORV::StrWrapper& name);
    void SetDownFormName(const ORV::StrWrapper& name);
    void SetUpMin(int min);
    int GetUpMin();
    void SetDownMin(int min);
    int GetDownMin();
    void SetVerticalDrag(bool vertical);
    bool GetVerticalDrag();
    // The bar's own layout size; nothing is laid out or drawn.
    void SetCtrlWidth(int width);
    void SetCtrlHeight(int height);

    // ---- appearance: the background's graphics in one UI state; no redraw ----
    void SetBgDrawColor(bool drawColor);
    bool GetBgDrawColor();
    void SetBgImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path);
    void SetBgColor(Enum<ORV::UISTATE> state, const ORV::Color& color);

    // ---- script functions of the template ----
    // Binds the parent and the neighbours and takes the limits and the direction from the properties.
    void onBgFinishCreate(ORV::CArea area);
    void mouseMoveOutEvent(ORV::CArea area, int x, int y);

    // ---- member variables ----
    ORV::CCtrlBase* MemberVar_ParentCtrl();
    ORV::CCtrlBase* MemberVar_CtrlUp();
    ORV::CCtrlBase* MemberVar_CtrlDown();
    static ORV::MemberVarList& MemberVars();

    virtual ~CORVSplitterBar();

private:
    // The parent's child of that name, unbound when the parent or the child is not there.
    ORV::CCtrlBase ParentChild(const ORV::StrWrapper& name);
    // The parent and both neighbours name live controls.
    bool NeighboursPresent();
    void SetResizeCursor();
};
