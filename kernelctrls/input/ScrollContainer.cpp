/*
 * Keeps a content form, its viewport and up to two scroll bars in step. OnFinishCreate binds and
 * measures first and then sets up the bars, because each bar's setup needs the other bar's wrapper
 * and the stored sizes. Afterwards input comes from the wheel, from the bars' events or from a
 * direct call, and it ends in MoveForm, which writes the form's layout. Vertical moves also store
 * their offset, since the next wheel step starts from it.
 */
#include "input/ScrollContainer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "input/ScrollParts.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

// These are handles shared by all containers, not the values themselves: Get and Set take the
// object whose value is meant.
ORV::MemberVar<int> s_docHeight, s_docWidth, s_ctrlHeight, s_ctrlWidth, s_vertOffset;
ORV::MemberVar<ORV::CCtrlBase> s_containerForm, s_vScrollBar, s_hScrollBar;

}  // namespace

ORV::MemberVarList& CORVScrollContainer::MemberVars() {
    static ORV::MemberVarList vars{
        {"DocHeight", s_docHeight, 0},
        {"DocWidth", s_docWidth, 0},
        {"CtrlHeight", s_ctrlHeight, 0},
        {"CtrlWidth", s_ctrlWidth, 0},
        {"VertOffset", s_vertOffset, 0},
        {"containerForm", s_containerForm},
        {"vScrollBar", s_vScrollBar},
        {"hScrollBar", s_hScrollBar},
    };
    return vars;
}

#define ORV_KC_CLASS CORVScrollContainer

namespace {

// Runs MemberVars() while this file's statics are initialised. It has to stay below the variables,
// because statics of one file are initialised in the order of their definition and the list takes
// those variables.
const ORV::MemberVarList& s_scrollContainerVars = CORVScrollContainer::MemberVars();

const ORV::ScriptTable<CORVScrollContainer> s_scrollContainerScripts{ORV_KC_SCROLLCONTAINER_METHODS(ORV_KC_SCRIPT)};

// Runs call(bar) with the bar's own object, bound to its control for the call. A wrapper that
// names no live control, or a control that is not a bar of class Bar, counts as no bar: false,
// and nothing is called.
template <class Bar, class Call>
bool CallBar(const ORV::CCtrlBase& wrapper, Call&& call) {
    return ORV::WithSibling<Bar>(wrapper.GetJSObject(), std::forward<Call>(call));
}

// -value without overflow (the offsets are ints from outside).
int Negated(int value) { return value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -value; }

// A bar's layout: pinned to one corner with the given alignments, at offset 0.
void PinLayout(CRelativeLayout* layout, int horAlign, int verAlign) {
    // A bar without a layout keeps its place; the callers still give it an owner, an event handler
    // and a range.
    if (!layout) return;
    layout->SetHorAlign(horAlign);
    layout->SetHorValue(0);
    layout->SetVerAlign(verAlign);
    layout->SetVerValue(0);
}

}  // namespace

CORVScrollContainer& CORVScrollContainer::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVScrollContainer::~CORVScrollContainer() = default;

StrWrapper CORVScrollContainer::GetTypeName() { return StrWrapper("ORVScrollContainer"); }
int CORVScrollContainer::GetPreStyleType() { return 6; }

// ---- member variables ----

ORV::CCtrlBase* CORVScrollContainer::MemberVar_ContainerForm() {
    return s_containerForm.Get(*this);
}
ORV::CCtrlBase* CORVScrollContainer::MemberVar_VScrollBar() {
    return s_vScrollBar.Get(*this);
}
ORV::CCtrlBase* CORVScrollContainer::MemberVar_HScrollBar() {
    return s_hScrollBar.Get(*this);
}

// ---- binding ----

void CORVScrollContainer::BindByName(const char* property, ORV::CCtrlBase* wrapper, const StrWrapper& name) {
    SetPropValue(StrWrapper(property), CORVValue(name), false);
    // An empty name changes the property only: the wrapper keeps the control it was bound to
    // before.
    if (name.GetLength() != 0) *wrapper = GetCtrlBase()->GetControlBaseByName(name);
}

void CORVScrollContainer::SetContainerForm(const StrWrapper& name) {
    BindByName("ContainerForm", s_containerForm.Get(*this), name);
}
void CORVScrollContainer::SetVScrollBarName(const StrWrapper& name) {
    BindByName("VScrollBarName", s_vScrollBar.Get(*this), name);
}
void CORVScrollContainer::SetHScrollBarName(const StrWrapper& name) {
    BindByName("HScrollBarName", s_hScrollBar.Get(*this), name);
}

// ---- creation ----

void CORVScrollContainer::OnFinishCreate() {
    // form points at the stored wrapper, so assigning through it binds the member variable that
    // MoveForm reads later.
    ORV::CCtrlBase* form = s_containerForm.Get(*this);
    *form = GetCtrlBase()->GetControlBaseByName(PropText("ContainerForm"));
    const bool formFound = ORV::CallControl(form->GetJSObject(), [&](IORVCtrlPlugIn& control) {
        // The form is laid out before it is measured, so that the rectangle read next belongs to
        // its current layout.
        control.ReSize(false);
        const ORV::Rect doc = control.GetRect();
        s_docHeight.Set(*this, doc.GetHeight());
        s_docWidth.Set(*this, doc.GetWidth());
        // At the container's top-left corner, not scrolled.
        if (CRelativeLayout* layout = control.GetLayout()) {
            layout->SetHorValue(0);
            layout->SetVerValue(0);
        }
    });
    // Without a form the viewport is not measured, and neither bar is bound, shown or subscribed
    // to here.
    if (!formFound) return;
    const ORV::Rect own = GetRect();
    s_ctrlHeight.Set(*this, own.GetHeight());
    s_ctrlWidth.Set(*this, own.GetWidth());

    const StrWrapper vName = PropText("VScrollBarName");
    if (vName.GetLength() != 0) *s_vScrollBar.Get(*this) = GetCtrlBase()->GetControlBaseByName(vName);
    const StrWrapper hName = PropText("HScrollBarName");
    if (hName.GetLength() != 0) *s_hScrollBar.Get(*this) = GetCtrlBase()->GetControlBaseByName(hName);
    // The vertical bar goes first: SetUpHorBar reads that bar's rectangle, which SetUpVerBar has
    // laid out by then.
    SetUpVerBar();
    SetUpHorBar();
}

// The function is looked up by name on the container, not on the bar, so the string must match a
// script name in the header's method list.
void CORVScrollContainer::Subscribe(IORVCtrlPlugIn& bar, int event, const char* function) {
    bar.GetCtrlBase()->SetEventHandle(event, GetCtrlBase()->GetFunctionHandle(StrWrapper(function)), true,
                                      CORVValue(m_handle));
}

// Where both bars are needed, each is shortened by the other's thickness so that they do not
// overlap in the corner, and its visible length with it.
void CORVScrollContainer::SetUpVerBar() {
    // Example: a 300 x 200 viewport over a 500 x 800 form is too narrow, so with a horizontal bar
    // 12 high the vertical bar gets 200 - 12 = 188. Without a usable horizontal bar the corner
    // stays 0 and the bar gets the full 200.
    const bool wide = s_docWidth.Get(*this) > s_ctrlWidth.Get(*this);
    int corner = 0;
    if (wide)
        CallBar<CORVHScrollBar>(*s_hScrollBar.Get(*this), [&](CORVHScrollBar& bar) {
            if (CRelativeLayout* layout = bar.GetLayout()) corner = ORV::Truncated(layout->GetHeightValue());
        });
    // A skin may give the other bar any thickness: the difference is held to the int range.
    const int visible = ORV::ClampedToInt(int64_t(s_ctrlHeight.Get(*this)) - corner);
    CallBar<CORVScrollBar>(*s_vScrollBar.Get(*this), [&](CORVScrollBar& bar) {
        bar.SetVisible(true);
        CRelativeLayout* layout = bar.GetLayout();
        PinLayout(layout, CRelativeLayout::ALIGN_FAR, CRelativeLayout::ALIGN_NEAR);
        // The height has to be in the layout before ReSize below applies it.
        if (layout) layout->SetHeightValue(visible);
        bar.SetOwnerCtrl(ORV::CCtrlBase(m_handle));
        bar.ReSize(false);
        bar.ReDraw();
        Subscribe(bar, CORVScrollBar::kScrolledEvent, "OnVScrollDrag");
        // The bar gets the shortened length, so in the example its range is 800 - 188 = 612, the
        // same range OnWheelEvent works out. Position 0 matches the form, which OnFinishCreate has
        // put at the top.
        bar.SetScrollInfo(s_docHeight.Get(*this), visible, 0);
    });
}

void CORVScrollContainer::SetUpHorBar() {
    const bool tall = s_docHeight.Get(*this) > s_ctrlHeight.Get(*this);
    int corner = 0;
    // The thickness comes from the vertical bar's rectangle here, not from its layout value as in
    // SetUpVerBar.
    if (tall)
        CallBar<CORVScrollBar>(*s_vScrollBar.Get(*this), [&](CORVScrollBar& bar) { corner = bar.GetRect().GetWidth(); });
    const int visible = ORV::ClampedToInt(int64_t(s_ctrlWidth.Get(*this)) - corner);
    CallBar<CORVHScrollBar>(*s_hScrollBar.Get(*this), [&](CORVHScrollBar& bar) {
        bar.SetVisible(true);
        CRelativeLayout* layout = bar.GetLayout();
        PinLayout(layout, CRelativeLayout::ALIGN_NEAR, CRelativeLayout::ALIGN_FAR);
        if (layout) layout->SetWidthValue(visible);
        bar.SetOwnerCtrl(ORV::CCtrlBase(m_handle));
        Subscribe(bar, CORVHScrollBar::kScrolledEvent, "OnHScrollDrag");
        bar.SetScrollInfo(s_docWidth.Get(*this), visible, 0);
    });
}

// ---- scrolling ----

void CORVScrollContainer::MoveForm(bool vertical, int value) {
    // The value is applied as given; any limit is the caller's matter. Without a bound form
    // nothing moves, although vertical callers have already stored the offset.
    ORV::CallControl(s_containerForm.Get(*this)->GetJSObject(), [&](IORVCtrlPlugIn& control) {
        if (CRelativeLayout* layout = control.GetLayout()) {
            if (vertical)
                layout->SetVerValue(value);
            else
                layout->SetHorValue(value);
        }
        control.ReSize(false);
        control.ReDraw();
    });
}

// Delta above 0 scrolls toward the top. A missing horizontal bar adds nothing to the range and a
// missing vertical bar is not moved.
void CORVScrollContainer::OnWheelEvent(ORV::CArea, int, int delta) {
    const int docHeight = s_docHeight.Get(*this), ctrlHeight = s_ctrlHeight.Get(*this);
    // A form shorter than the viewport does not scroll and raises no event. Equal heights go on,
    // because a horizontal bar may still cover the form's last rows.
    if (docHeight < ctrlHeight) return;
    int64_t range = int64_t(docHeight) - ctrlHeight;
    // The horizontal bar covers the bottom of the viewport, so the form must travel that much
    // further to show its end: 800 - 200 + 12 = 612.
    if (s_docWidth.Get(*this) > s_ctrlWidth.Get(*this))
        CallBar<CORVHScrollBar>(*s_hScrollBar.Get(*this), [&](CORVHScrollBar& bar) {
            if (CRelativeLayout* layout = bar.GetLayout()) range += ORV::Truncated(layout->GetHeightValue());
        });
    // Widened because a stored offset can lie near the int limits, where one more step would
    // overflow.
    const int64_t offset = s_vertOffset.Get(*this);
    // With a range of 612, a step down from -600 stops at -612 instead of -630, and a step up from
    // -20 stops at 0. A delta of 0 counts as down.
    const int64_t target = delta > 0 ? std::min<int64_t>(offset + kWheelStep, 0)
                                     : std::max<int64_t>(offset - kWheelStep, -range);
    // The upper bound matters when the stored offset is positive, as after
    // SetContainerFormVerOffset(-50): a step down gives 50 - 30 = 20, which becomes 0. The lower
    // bound keeps a huge range within int.
    const int t = int(std::clamp<int64_t>(target, std::numeric_limits<int>::min(), 0));
    s_vertOffset.Set(*this, t);
    MoveForm(true, t);
    // The bar takes the displacement in the form's own sign, 0 or negative, and not as a positive
    // content offset.
    CallBar<CORVScrollBar>(*s_vScrollBar.Get(*this), [&](CORVScrollBar& bar) { bar.SetScrollPos(t); });
    DispatchCustomEvent(kWheelEvent, ORV::scroll::EventWord(t), ORV::scroll::kUnused, ORV::scroll::kUnused,
                        ORV::scroll::kUnused);
}

// values: [event, content offset, ...]; a shorter array is not an offset and is ignored.
void CORVScrollContainer::OnVScrollDrag(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    // The bar reports a positive content offset while the form's layout needs a negative one: 120
    // becomes -120.
    const int displacement = Negated(values[1].AsInt());
    s_vertOffset.Set(*this, displacement);
    // The vertical bar is not repositioned here, because it is the source of this event.
    MoveForm(true, displacement);
    DispatchCustomEvent(kVerDragEvent, ORV::scroll::EventWord(displacement), ORV::scroll::kUnused,
                        ORV::scroll::kUnused, ORV::scroll::kUnused);
}

void CORVScrollContainer::OnHScrollDrag(ORV::CCtrlBase, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    // Only the form's layout changes: no offset is stored and no event is raised.
    MoveForm(false, Negated(values[1].AsInt()));
}

void CORVScrollContainer::SetContainerFormVerOffset(int offset) {
    // Callers pass a positive offset to scroll down: 100 puts the form at -100. The result is
    // stored as well, so the next wheel step continues from there.
    const int displacement = Negated(offset);
    s_vertOffset.Set(*this, displacement);
    MoveForm(true, displacement);
    CallBar<CORVScrollBar>(*s_vScrollBar.Get(*this), [&](CORVScrollBar& bar) { bar.SetScrollPos(displacement); });
}

#undef ORV_KC_CLASS
