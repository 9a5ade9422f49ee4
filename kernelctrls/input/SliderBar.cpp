/*
 * Converts between a value in a range and the horizontal place of a slider on its slot. The range
 * and the gap are held in member variables, the current value in the property "iCurPos". SetCurPos
 * and CurPos go from value to place, while a click or a drag goes from the pointer's x to a value,
 * stores it and then raises it. Offsets are computed in 64 bits and clamped before they reach the
 * layout.
 */
#include "input/SliderBar.h"

#include <cstdint>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/ScrollParts.h"
#include "input/SliderMath.h"
#include "input/SliderParts.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;
using ORV::slider::PixelOf;
using ORV::slider::ValueAt;

ORV::MemberVarList& CORVSliderBar::MemberVars() {
    // These defaults hold until OnFinishCreate replaces the range and the gap with the control's
    // properties.
    static ORV::MemberVarList vars{
        {"StartValue", s_startValue, 0},
        {"EndValue", s_endValue, 100},
        {"Gap", s_gap, 15},
        {"MouseDown", s_mouseDown, false},
    };
    return vars;
}

#define ORV_KC_CLASS CORVSliderBar

namespace {

const ORV::MemberVarList& s_sliderBarVars = CORVSliderBar::MemberVars();

const ORV::ScriptTable<CORVSliderBar> s_sliderBarScripts{ORV_KC_SLIDERBAR_METHODS(ORV_KC_SCRIPT)};

}  // namespace

CORVSliderBar& CORVSliderBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVSliderBar::~CORVSliderBar() = default;

StrWrapper CORVSliderBar::GetTypeName() { return StrWrapper("ORVSliderBar"); }
int CORVSliderBar::GetPreStyleType() { return 6; }

// ---- shared with the other slider: CORVSliderBarBase ----
#define ORV_KC_TARGET CORVSliderBarBase::
// Only the list's first group is forwarded to the base. The second group, which the header also
// declares, has its bodies written out below.
ORV_KC_SLIDER_METHODS(ORV_KC_FORWARD, ORV_KC_NONE, ORV_KC_NONE)
#undef ORV_KC_TARGET

void CORVSliderBar::SetSliderOffset(int offset, bool layOut) {
    ORV::CArea slider = ORV::AreaOf(*this, "Slider");
    if (CRelativeLayout* layout = slider.GetLayout(m_handle, true)) layout->SetHorValue(offset);
    // Without layOut the offset is only stored in the layout, and it shows once something else
    // lays the slider out.
    if (layOut) slider.ReSize(m_handle);
}

void CORVSliderBar::OnFinishCreate() {
    s_startValue.Set(*this, PropInt("iStartValue"));
    s_endValue.Set(*this, PropInt("iEndValue"));
    s_gap.Set(*this, PropInt("iGap"));
}

// ---- pictures and colours ----

void CORVSliderBar::SetSlideSlotColor(const ORV::Color& color) { SetSlotColour(color); }
ORV::Color CORVSliderBar::GetSlideSlotColor() { return SlotColour(); }
void CORVSliderBar::SetSliderColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    ORV::AreaOf(*this, "Slider").SetDrawColor(m_handle, true);
    ORV::slider::SetSliderColor(*this, "Slider", state, color);
}

// ---- sizes and levels ----

void CORVSliderBar::SetSlotHeight(int height) { SetProp("iSlotHeight", height); }
int CORVSliderBar::GetSlotHeight() { return PropInt("iSlotHeight"); }
void CORVSliderBar::SetSliderWidth(int width) { SetProp("iSliderWidth", width); }
int CORVSliderBar::GetSliderWidth() { return PropInt("iSliderWidth"); }

void CORVSliderBar::SetGap(int gap) {
    s_gap.Set(*this, gap);
    if (CRelativeLayout* slot = ORV::AreaOf(*this, "SlideSlot").GetLayout(m_handle, true)) {
        slot->SetHorValue(gap);
        slot->SetWidthValue(gap);
    }
    // Puts the slider's centre on the slot's start whatever the current value is: a gap of 15 and
    // a slider 20 wide give 15 - 10 = 5. CurPos works the place out from the value again.
    SetSliderOffset(ORV::slider::Clamped(int64_t{gap} - AreaRectOf("Slider").GetWidth() / 2), false);
}

// The slider's centre lands on the value's proportional point of the slot; a range without span
// puts it at the slot's start.
void CORVSliderBar::SetCurPos(int value) {
    const int a = s_startValue.Get(*this), b = s_endValue.Get(*this);
    // The end is tested last, so it wins if the start lies above it. The clamped value is what
    // gets stored, and RaiseValue is not called.
    if (value < a) value = a;
    if (value > b) value = b;
    SetProp("iCurPos", value);
    const int w = AreaRectOf("SlideSlot").GetWidth();
    const int s = AreaRectOf("Slider").GetWidth();
    // Example: value 25 of 0 to 100 on a slot 200 wide is pixel 50; with a gap of 15 and a slider
    // 20 wide the offset is 15 + 50 - 10 = 55.
    SetSliderOffset(ORV::slider::Clamped(int64_t{s_gap.Get(*this)} + PixelOf(value, a, b, w) - s / 2), false);
    ReDraw();
}
int CORVSliderBar::GetCurPos() { return PropInt("iCurPos"); }

// ---- template script functions ----

void CORVSliderBar::ReSizeAndPlace() {
    // The layout has to run first, because CurPos measures the slot and would otherwise place the
    // slider by the old width.
    if (ORV::CCtrlBase* control = GetCtrlBase()) control->ReSize(true);
    CurPos();
}

void CORVSliderBar::CurPos() {
    const int v = GetCurPos();
    const int a = s_startValue.Get(*this), b = s_endValue.Get(*this), g = s_gap.Get(*this);
    const int w = AreaRectOf("SlideSlot").GetWidth();
    const int s = AreaRectOf("Slider").GetWidth();
    int64_t pixel = PixelOf(v, a, b, w);
    // The property may hold a value outside the range. The slider then stops at that end of the
    // slot, and the property is left as it is.
    if (v < a) pixel = 0;
    else if (v > b) pixel = w;
    SetSliderOffset(ORV::slider::Clamped(g + pixel - s / 2), true);
}

void CORVSliderBar::MoveToCurrent(ORV::CArea area, int x, int) {
    const int a = s_startValue.Get(*this), b = s_endValue.Get(*this), g = s_gap.Get(*this);
    // The area passed in serves as the slot here, so x and its rectangle must share one coordinate
    // system. With the left edge at 15, x = 65 is a travel of 50.
    const ORV::Rect slot = area.GetRect(area.GetJSObject());
    const int s = AreaRectOf("Slider").GetWidth();
    const int64_t travel = int64_t(x) - slot.GetLeft();
    const int v = ValueAt(travel, a, b, slot.GetWidth());
    SetSliderOffset(ORV::slider::Clamped(travel + g - s / 2), true);
    // The slider has already moved under the pointer by now; a click that yields the same value
    // raises nothing.
    if (v == GetCurPos()) return;
    SetProp("iCurPos", v);
    // The fill's length depends on the current value, so it is laid out after the property is
    // written.
    ORV::AreaOf(*this, "Foreground").ReSize(m_handle);
    RaiseValue(v);
}

void CORVSliderBar::SliderMouseDown(ORV::CArea area, int, int) {
    const ORV::Rect slot = AreaRectOf("SlideSlot");
    const int s = area.GetRect(area.GetJSObject()).GetWidth();
    // The limits apply to the slider's left edge, hence the half width: a slot from 15 to 215 and
    // a slider 20 wide give 5 to 205, which keeps the centre on the slot.
    area.SetLimitHorDragMove(m_handle, ORV::ClampedToInt(int64_t{slot.GetLeft()} - s / 2),
                             ORV::ClampedToInt(int64_t{slot.GetRight()} - s / 2));
    s_mouseDown.Set(*this, true);
}

void CORVSliderBar::SliderMouseMove(ORV::CArea, int x, int) {
    if (s_mouseDown.Get(*this)) {
        const int a = s_startValue.Get(*this), b = s_endValue.Get(*this);
        const ORV::Rect slot = AreaRectOf("SlideSlot");
        int v;
        // Beyond either end the value is exactly the range's limit. A slot without width also ends
        // in one of these two branches, so ValueAt gets a positive width.
        if (x <= slot.GetLeft())
            v = a;
        else if (x >= slot.GetRight())
            v = b;
        else
            v = ValueAt(int64_t(x) - slot.GetLeft(), a, b, slot.GetWidth());
        SetProp("iCurPos", v);
        ORV::AreaOf(*this, "Foreground").ReSize(m_handle);
        // Raised on each move during a drag, even if the value is unchanged, unlike in
        // MoveToCurrent.
        RaiseValue(v);
    }
    ReDraw();
}

void CORVSliderBar::SliderMouseUp(ORV::CArea, int, int) { EndDrag(); }

#undef ORV_KC_CLASS
