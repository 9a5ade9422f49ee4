/*
 * Places an upright slider and its pass fill from a range, a value and a gap, and turns clicks and
 * drags back into values. OnFinishCreate copies the settings from the properties into member
 * variables, and VerCurPos turns them into layout values through SetLayoutValues. VerMoveToCurrent
 * and the drag handlers go the other way, from a mouse position to a value that they raise as an
 * event. A drag works only between VerSliderMouseDown, which sets the shared mouse-down flag, and
 * its end.
 */
#include "input/VerSliderBar.h"

#include <cstdint>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/ScrollParts.h"
#include "input/SliderMath.h"
#include "input/SliderParts.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

// The upright slider's own variable (the others are CORVSliderBarBase's).
ORV::MemberVar<double> s_curPos;

}  // namespace

ORV::MemberVarList& CORVVerSliderBar::MemberVars() {
    // These defaults hold until OnFinishCreate or a setter replaces them. The value is a double
    // while the range is made of ints, so a fractional position survives.
    static ORV::MemberVarList vars{
        {"StartValue", s_startValue, 0},
        {"EndValue", s_endValue, 100},
        {"CurPos", s_curPos, 50.0},
        {"Gap", s_gap, 15},
        {"MouseDown", s_mouseDown, false},
    };
    return vars;
}

#define ORV_KC_CLASS CORVVerSliderBar

namespace {

// Calling MemberVars() here builds the list during static initialisation; s_curPos stands above in
// the same source, so it is constructed first.
const ORV::MemberVarList& s_verSliderBarVars = CORVVerSliderBar::MemberVars();

const ORV::ScriptTable<CORVVerSliderBar> s_verSliderBarScripts{ORV_KC_VERSLIDERBAR_METHODS(ORV_KC_SCRIPT)};

}  // namespace

CORVVerSliderBar& CORVVerSliderBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVVerSliderBar::~CORVVerSliderBar() = default;

StrWrapper CORVVerSliderBar::GetTypeName() { return StrWrapper("ORVVerSliderBar"); }
int CORVVerSliderBar::GetPreStyleType() { return 6; }

// ---- shared with the other slider: CORVSliderBarBase ----
#define ORV_KC_TARGET CORVSliderBarBase::
ORV_KC_SLIDER_METHODS(ORV_KC_FORWARD, ORV_KC_NONE, ORV_KC_NONE)
#undef ORV_KC_TARGET

void CORVVerSliderBar::SetLayoutValues(const char* name, double verValue, double heightValue, bool setVer,
                                       bool setHeight) {
    // The two flags let the slider move without touching its height and the fill grow without
    // moving. The resize at the end makes the new rectangle measurable, which VerCurPos relies on
    // when it reads the slot's height straight afterwards.
    ORV::CArea area = ORV::AreaOf(*this, name);
    if (CRelativeLayout* layout = area.GetLayout(m_handle, true)) {
        if (setVer) layout->SetVerValue(verValue);
        if (setHeight) layout->SetHeightValue(heightValue);
    }
    area.ReSize(m_handle);
}

void CORVVerSliderBar::OnFinishCreate() {
    s_startValue.Set(*this, PropInt("iVerStartValue"));
    s_endValue.Set(*this, PropInt("iVerEndValue"));
    s_curPos.Set(*this, PropDouble("iVerCurPos"));
    s_gap.Set(*this, PropInt("iVerGap"));
}

// ---- pictures and colours ----

void CORVVerSliderBar::SetSliderSlotColor(const ORV::Color& color) { SetSlotColour(color); }
ORV::Color CORVVerSliderBar::GetSliderSlotColor() { return SlotColour(); }
void CORVVerSliderBar::SetSliderColor(Enum<ORV::UISTATE> state, const ORV::Color& color) {
    ORV::slider::SetSliderColor(*this, "VerSlider", state, color);
}

// ---- sizes and levels ----

void CORVVerSliderBar::SetSlotWidth(int width) { SetProp("iVerSlotWidth", width); }
int CORVVerSliderBar::GetSlotWidth() { return PropInt("iVerSlotWidth"); }
void CORVVerSliderBar::SetSliderHeight(int height) { SetProp("iVerSliderHeight", height); }
int CORVVerSliderBar::GetSliderHeight() { return PropInt("iVerSliderHeight"); }
void CORVVerSliderBar::SetGap(int gap) { s_gap.Set(*this, gap); }
void CORVVerSliderBar::SetCurPos(double value) { s_curPos.Set(*this, value); }
double CORVVerSliderBar::GetCurPos() { return s_curPos.Get(*this); }

// ---- template script functions ----

void CORVVerSliderBar::ReSizeAndPlace() {
    // The control is resized first because VerCurPos computes from measured heights.
    if (ORV::CCtrlBase* control = GetCtrlBase()) control->ReSize(true);
    VerCurPos();
}

// The slider's centre lands on the top of the pass fill. A range without span shows as the
// range's start: the slider at the slot's bottom and no fill.
void CORVVerSliderBar::VerCurPos() {
    // With range 0 to 100, value 25, gap 15, slot height 200 and slider height 20, the fill is 50
    // and the slider's offset 200 + 15 - 50 - 10 = 155. Its centre is then at 165, level with the
    // fill's top at 15 + 150.
    const double c = GetCurPos();
    const int a = s_startValue.Get(*this), b = s_endValue.Get(*this), g = s_gap.Get(*this);
    SetLayoutValues("VerSlideSlot", g, g, true, true);
    const int h = AreaRectOf("VerSlideSlot").GetHeight();
    const int s = AreaRectOf("VerSlider").GetHeight();
    double fill;
    if (c < a || a == b)
        fill = 0;
    else if (c > b)
        fill = h;
    else
        fill = (c - a) * h / (double(b) - a);
    SetLayoutValues("VerSlider", double(h) + g - fill - s / 2, 0, true, false);
    SetLayoutValues("VerForeground", 0, fill, false, true);
}

// The click's value, from the slot's bottom (the range's start) up; an empty slot gives the start.
void CORVVerSliderBar::VerMoveToCurrent(ORV::CArea area, int, int y) {
    // The event's y and the slot's rectangle share one coordinate system, so the slot's top is
    // subtracted before the gap is added. For a slot from 115 to 315, gap 15, slider height 20 and
    // y 265, the offset is 155 and the fill 50, as VerCurPos gives for a quarter of the range.
    const int g = s_gap.Get(*this), a = s_startValue.Get(*this), b = s_endValue.Get(*this);
    const ORV::Rect slot = area.GetRect(area.GetJSObject());
    const int s = AreaRectOf("VerSlider").GetHeight();
    SetLayoutValues("VerSlider", double(g) + y - slot.GetTop() - s / 2, 0, true, false);
    SetLayoutValues("VerForeground", 0, double(slot.GetBottom()) - y, false, true);
    RaiseValue(ORV::slider::ValueAt(int64_t(slot.GetBottom()) - y, a, b, slot.GetHeight()));
}

void CORVVerSliderBar::VerSliderMouseDown(ORV::CArea area, int, int) {
    // The limits are for the slider's top edge and let its centre run from one end of the slot to
    // the other. A control from 100 to 330 with gap 15 and slider height 20 gives 105 to 305, so
    // the centre covers 115 to 315.
    const int g = s_gap.Get(*this);
    const int s = area.GetRect(area.GetJSObject()).GetHeight();
    const ORV::Rect control = GetRect();
    // In 64 bits: the gap is whatever a host set.
    area.SetLimitVerDragMove(m_handle, ORV::ClampedToInt(int64_t{control.GetTop()} + g - s / 2),
                             ORV::ClampedToInt(int64_t{control.GetBottom()} - s / 2 - g));
    s_mouseDown.Set(*this, true);
}

void CORVVerSliderBar::VerSliderMouseMove(ORV::CArea, int, int y) {
    if (!s_mouseDown.Get(*this)) return;
    const int a = s_startValue.Get(*this), b = s_endValue.Get(*this);
    const ORV::Rect slot = AreaRectOf("VerSlideSlot");
    int fill, v;
    // Positions beyond the slot are held at the range's ends. With an empty slot one of these two
    // branches takes every y, so ValueAt is not reached with a height of zero.
    if (y >= slot.GetBottom()) {
        fill = 0;
        v = a;
    } else if (y <= slot.GetTop()) {
        fill = slot.GetHeight();
        v = b;
    } else {
        fill = slot.GetBottom() - y;
        v = ORV::slider::ValueAt(fill, a, b, slot.GetHeight());
    }
    SetLayoutValues("VerForeground", 0, fill, false, true);
    ReDraw();
    RaiseValue(v);
}

void CORVVerSliderBar::VerSliderMouseUp(ORV::CArea, int, int) { EndDrag(); }

#undef ORV_KC_CLASS
