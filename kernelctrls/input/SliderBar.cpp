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
    static ORV::MemberVarList vars{
        {"StartValue", s_startValue, 0},
        {"EndValue", s_endValue, 100},
        {"Gap", s_gap, 15},
        {"MouseDown", s_mouseDown, false},
    };
    return vars;
}

namespace {

const ORV::MemberVarList& s_sliderBarVars = CORVSliderBar::MemberVars();

const ORV::ScriptTable<CORVSliderBar> s_sliderBarScripts{
    {"SetBackgroundImage", ORV::script<&CORVSliderBar::SetBackgroundImage>},
    {"GetBackgroundImage", ORV::script<&CORVSliderBar::GetBackgroundImage>},
    {"SetSlotImage", ORV::script<&CORVSliderBar::SetSlotImage>},
    {"GetSlotImage", ORV::script<&CORVSliderBar::GetSlotImage>},
    {"SetDownloadImg", ORV::script<&CORVSliderBar::SetDownloadImg>},
    {"GetDownloadImg", ORV::script<&CORVSliderBar::GetDownloadImg>},
    {"SetForeImage", ORV::script<&CORVSliderBar::SetForeImage>},
    {"GetForeImage", ORV::script<&CORVSliderBar::GetForeImage>},
    {"SetSliderImage", ORV::script<&CORVSliderBar::SetSliderImage>},
    {"GetSliderImage", ORV::script<&CORVSliderBar::GetSliderImage>},
    {"SetDrawColor", ORV::script<&CORVSliderBar::SetDrawColor>},
    {"GetDrawColor", ORV::script<&CORVSliderBar::GetDrawColor>},
    {"SetBackgroundColor", ORV::script<&CORVSliderBar::SetBackgroundColor>},
    {"GetBackgroundColor", ORV::script<&CORVSliderBar::GetBackgroundColor>},
    {"SetSlideSlotColor", ORV::script<&CORVSliderBar::SetSlideSlotColor>},
    {"GetSlideSlotColor", ORV::script<&CORVSliderBar::GetSlideSlotColor>},
    {"SetDownloadColor", ORV::script<&CORVSliderBar::SetDownloadColor>},
    {"GetDownloadColor", ORV::script<&CORVSliderBar::GetDownloadColor>},
    {"SetPassColor", ORV::script<&CORVSliderBar::SetPassColor>},
    {"GetPassColor", ORV::script<&CORVSliderBar::GetPassColor>},
    {"SetSliderColor", ORV::script<&CORVSliderBar::SetSliderColor>},
    {"GetSliderColor", ORV::script<&CORVSliderBar::GetSliderColor>},
    {"SetDownloadVisible", ORV::script<&CORVSliderBar::SetDownloadVisible>},
    {"GetDownloadVisible", ORV::script<&CORVSliderBar::GetDownloadVisible>},
    {"GetPassVisible", ORV::script<&CORVSliderBar::GetPassVisible>},
    {"SetSlotHeight", ORV::script<&CORVSliderBar::SetSlotHeight>},
    {"GetSlotHeight", ORV::script<&CORVSliderBar::GetSlotHeight>},
    {"SetSliderWidth", ORV::script<&CORVSliderBar::SetSliderWidth>},
    {"GetSliderWidth", ORV::script<&CORVSliderBar::GetSliderWidth>},
    {"SetGap", ORV::script<&CORVSliderBar::SetGap>},
    {"GetGap", ORV::script<&CORVSliderBar::GetGap>},
    {"SetDownloadCurPos", ORV::script<&CORVSliderBar::SetDownloadCurPos>},
    {"GetDownloadCurPos", ORV::script<&CORVSliderBar::GetDownloadCurPos>},
    {"SetCurPos", ORV::script<&CORVSliderBar::SetCurPos>},
    {"GetCurPos", ORV::script<&CORVSliderBar::GetCurPos>},
    {"SetRange", ORV::script<&CORVSliderBar::SetRange>},
    {"GetMinRange", ORV::script<&CORVSliderBar::GetMinRange>},
    {"GetMaxRange", ORV::script<&CORVSliderBar::GetMaxRange>},
    {"ReSize", ORV::script<&CORVSliderBar::ReSizeAndPlace>},
    {"OnFinishCreate", ORV::CallOnFinishCreate},
    {"CurPos", ORV::script<&CORVSliderBar::CurPos>},
    {"MoveToCurrent", ORV::script<&CORVSliderBar::MoveToCurrent>},
    {"SliderMouseDown", ORV::script<&CORVSliderBar::SliderMouseDown>},
    {"SliderMouseMove", ORV::script<&CORVSliderBar::SliderMouseMove>},
    {"SliderMouseUp", ORV::script<&CORVSliderBar::SliderMouseUp>},
};

}  // namespace

CORVSliderBar& CORVSliderBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVSliderBar::~CORVSliderBar() = default;

StrWrapper CORVSliderBar::GetTypeName() { return StrWrapper("ORVSliderBar"); }
int CORVSliderBar::GetPreStyleType() { return 6; }

// ---- shared with the other slider: CORVSliderBarBase ----
void CORVSliderBar::SetBackgroundImage(const ORV::StrWrapper& path) { return CORVSliderBarBase::SetBackgroundImage(path); }
ORV::StrWrapper CORVSliderBar::GetBackgroundImage() { return CORVSliderBarBase::GetBackgroundImage(); }
void CORVSliderBar::SetSlotImage(const ORV::StrWrapper& path) { return CORVSliderBarBase::SetSlotImage(path); }
ORV::StrWrapper CORVSliderBar::GetSlotImage() { return CORVSliderBarBase::GetSlotImage(); }
void CORVSliderBar::SetDownloadImg(const ORV::StrWrapper& path) { return CORVSliderBarBase::SetDownloadImg(path); }
ORV::StrWrapper CORVSliderBar::GetDownloadImg() { return CORVSliderBarBase::GetDownloadImg(); }
void CORVSliderBar::SetForeImage(const ORV::StrWrapper& path) { return CORVSliderBarBase::SetForeImage(path); }
ORV::StrWrapper CORVSliderBar::GetForeImage() { return CORVSliderBarBase::GetForeImage(); }
void CORVSliderBar::SetSliderImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path) { return CORVSliderBarBase::SetSliderImage(state, path); }
ORV::StrWrapper CORVSliderBar::GetSliderImage(Enum<ORV::UISTATE> state) { return CORVSliderBarBase::GetSliderImage(state); }
void CORVSliderBar::SetDrawColor(bool drawColor) { return CORVSliderBarBase::SetDrawColor(drawColor); }
bool CORVSliderBar::GetDrawColor() { return CORVSliderBarBase::GetDrawColor(); }
void CORVSliderBar::SetBackgroundColor(const ORV::Color& color) { return CORVSliderBarBase::SetBackgroundColor(color); }
ORV::Color CORVSliderBar::GetBackgroundColor() { return CORVSliderBarBase::GetBackgroundColor(); }
void CORVSliderBar::SetDownloadColor(const ORV::Color& color) { return CORVSliderBarBase::SetDownloadColor(color); }
ORV::Color CORVSliderBar::GetDownloadColor() { return CORVSliderBarBase::GetDownloadColor(); }
void CORVSliderBar::SetPassColor(const ORV::Color& color) { return CORVSliderBarBase::SetPassColor(color); }
ORV::Color CORVSliderBar::GetPassColor() { return CORVSliderBarBase::GetPassColor(); }
ORV::Color CORVSliderBar::GetSliderColor(Enum<ORV::UISTATE> state) { return CORVSliderBarBase::GetSliderColor(state); }
void CORVSliderBar::SetDownloadVisible(bool visible) { return CORVSliderBarBase::SetDownloadVisible(visible); }
bool CORVSliderBar::GetDownloadVisible() { return CORVSliderBarBase::GetDownloadVisible(); }
bool CORVSliderBar::GetPassVisible() { return CORVSliderBarBase::GetPassVisible(); }
int CORVSliderBar::GetGap() { return CORVSliderBarBase::GetGap(); }
void CORVSliderBar::SetDownloadCurPos(int percent) { return CORVSliderBarBase::SetDownloadCurPos(percent); }
int CORVSliderBar::GetDownloadCurPos() { return CORVSliderBarBase::GetDownloadCurPos(); }
void CORVSliderBar::SetRange(int start, int end) { return CORVSliderBarBase::SetRange(start, end); }
int CORVSliderBar::GetMinRange() { return CORVSliderBarBase::GetMinRange(); }
int CORVSliderBar::GetMaxRange() { return CORVSliderBarBase::GetMaxRange(); }

void CORVSliderBar::SetSliderOffset(int offset, bool layOut) {
    ORV::CArea slider = ORV::AreaOf(*this, "Slider");
    if (CRelativeLayout* layout = slider.GetLayout(m_handle, true)) layout->SetHorValue(offset);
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
    SetSliderOffset(ORV::slider::Clamped(int64_t{gap} - AreaRectOf("Slider").GetWidth() / 2), false);
}

// The slider's centre lands on the value's proportional point of the slot; a range without span
// puts it at the slot's start.
void CORVSliderBar::SetCurPos(int value) {
    const int a = s_startValue.Get(*this), b = s_endValue.Get(*this);
    if (value < a) value = a;
    if (value > b) value = b;
    SetProp("iCurPos", value);
    const int w = AreaRectOf("SlideSlot").GetWidth();
    const int s = AreaRectOf("Slider").GetWidth();
    SetSliderOffset(ORV::slider::Clamped(int64_t{s_gap.Get(*this)} + PixelOf(value, a, b, w) - s / 2), false);
    ReDraw();
}
int CORVSliderBar::GetCurPos() { return PropInt("iCurPos"); }

// ---- template script functions ----

void CORVSliderBar::ReSizeAndPlace() {
    if (ORV::CCtrlBase* control = GetCtrlBase()) control->ReSize(true);
    CurPos();
}

void CORVSliderBar::CurPos() {
    const int v = GetCurPos();
    const int a = s_startValue.Get(*this), b = s_endValue.Get(*this), g = s_gap.Get(*this);
    const int w = AreaRectOf("SlideSlot").GetWidth();
    const int s = AreaRectOf("Slider").GetWidth();
    int64_t pixel = PixelOf(v, a, b, w);
    if (v < a) pixel = 0;
    else if (v > b) pixel = w;
    SetSliderOffset(ORV::slider::Clamped(g + pixel - s / 2), true);
}

void CORVSliderBar::MoveToCurrent(ORV::CArea area, int x, int) {
    const int a = s_startValue.Get(*this), b = s_endValue.Get(*this), g = s_gap.Get(*this);
    const ORV::Rect slot = area.GetRect(area.GetJSObject());
    const int s = AreaRectOf("Slider").GetWidth();
    const int64_t travel = int64_t(x) - slot.GetLeft();
    const int v = ValueAt(travel, a, b, slot.GetWidth());
    SetSliderOffset(ORV::slider::Clamped(travel + g - s / 2), true);
    if (v == GetCurPos()) return;
    SetProp("iCurPos", v);
    ORV::AreaOf(*this, "Foreground").ReSize(m_handle);
    RaiseValue(v);
}

void CORVSliderBar::SliderMouseDown(ORV::CArea area, int, int) {
    const ORV::Rect slot = AreaRectOf("SlideSlot");
    const int s = area.GetRect(area.GetJSObject()).GetWidth();
    area.SetLimitHorDragMove(m_handle, ORV::ClampedToInt(int64_t{slot.GetLeft()} - s / 2),
                             ORV::ClampedToInt(int64_t{slot.GetRight()} - s / 2));
    s_mouseDown.Set(*this, true);
}

void CORVSliderBar::SliderMouseMove(ORV::CArea, int x, int) {
    if (s_mouseDown.Get(*this)) {
        const int a = s_startValue.Get(*this), b = s_endValue.Get(*this);
        const ORV::Rect slot = AreaRectOf("SlideSlot");
        int v;
        if (x <= slot.GetLeft())
            v = a;
        else if (x >= slot.GetRight())
            v = b;
        else
            v = ValueAt(int64_t(x) - slot.GetLeft(), a, b, slot.GetWidth());
        SetProp("iCurPos", v);
        ORV::AreaOf(*this, "Foreground").ReSize(m_handle);
        RaiseValue(v);
    }
    ReDraw();
}

void CORVSliderBar::SliderMouseUp(ORV::CArea, int, int) { EndDrag(); }

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(SliderBar, CORVSliderBar)

extern "C" {
ORVKERNEL_API void SliderBar_SetBackgroundImage(CORVSliderBar* p, const ORVStrRecord* path) try {
    p->SetBackgroundImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_GetBackgroundImage(CORVSliderBar* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetBackgroundImage());
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_SetSlotImage(CORVSliderBar* p, const ORVStrRecord* path) try {
    p->SetSlotImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_GetSlotImage(CORVSliderBar* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetSlotImage());
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_SetDownloadImg(CORVSliderBar* p, const ORVStrRecord* path) try {
    p->SetDownloadImg(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_GetDownloadImg(CORVSliderBar* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetDownloadImg());
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_SetForeImage(CORVSliderBar* p, const ORVStrRecord* path) try {
    p->SetForeImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_GetForeImage(CORVSliderBar* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetForeImage());
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_SetSliderImage(CORVSliderBar* p, int32_t state, const ORVStrRecord* path) try {
    p->SetSliderImage(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_GetSliderImage(CORVSliderBar* p, int32_t state, ORVOutStrRecord* path) try {
    OutText(path, p->GetSliderImage(state));
} ORV_FLAT_CATCH
ORVKERNEL_API void SliderBar_SetDrawColor(CORVSliderBar* p, int32_t drawColor) try {
    p->SetDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t SliderBar_GetDrawColor(CORVSliderBar* p) try {
    return OutBool(p->GetDrawColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetBackgroundColor(CORVSliderBar* p, ORVColor color) try {
    p->SetBackgroundColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor SliderBar_GetBackgroundColor(CORVSliderBar* p) try {
    return OutColor(p->GetBackgroundColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetSlideSlotColor(CORVSliderBar* p, ORVColor color) try {
    p->SetSlideSlotColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor SliderBar_GetSlideSlotColor(CORVSliderBar* p) try {
    return OutColor(p->GetSlideSlotColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetDownloadColor(CORVSliderBar* p, ORVColor color) try {
    p->SetDownloadColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor SliderBar_GetDownloadColor(CORVSliderBar* p) try {
    return OutColor(p->GetDownloadColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetPassColor(CORVSliderBar* p, ORVColor color) try {
    p->SetPassColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor SliderBar_GetPassColor(CORVSliderBar* p) try {
    return OutColor(p->GetPassColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetSliderColor(CORVSliderBar* p, int32_t state, ORVColor color) try {
    p->SetSliderColor(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor SliderBar_GetSliderColor(CORVSliderBar* p, int32_t state) try {
    return OutColor(p->GetSliderColor(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetDownloadVisible(CORVSliderBar* p, int32_t visible) try {
    p->SetDownloadVisible(InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t SliderBar_GetDownloadVisible(CORVSliderBar* p) try {
    return OutBool(p->GetDownloadVisible());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t SliderBar_GetPassVisible(CORVSliderBar* p) try {
    return OutBool(p->GetPassVisible());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetSlotHeight(CORVSliderBar* p, int32_t height) try {
    p->SetSlotHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t SliderBar_GetSlotHeight(CORVSliderBar* p) try { return p->GetSlotHeight(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetSliderWidth(CORVSliderBar* p, int32_t width) try {
    p->SetSliderWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t SliderBar_GetSliderWidth(CORVSliderBar* p) try {
    return p->GetSliderWidth();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetGap(CORVSliderBar* p, int32_t gap) try { p->SetGap(gap); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t SliderBar_GetGap(CORVSliderBar* p) try { return p->GetGap(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetDownloadCurPos(CORVSliderBar* p, int32_t percent) try {
    p->SetDownloadCurPos(percent);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t SliderBar_GetDownloadCurPos(CORVSliderBar* p) try {
    return p->GetDownloadCurPos();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetCurPos(CORVSliderBar* p, int32_t value) try { p->SetCurPos(value); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t SliderBar_GetCurPos(CORVSliderBar* p) try { return p->GetCurPos(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void SliderBar_SetRange(CORVSliderBar* p, int32_t start, int32_t end) try {
    p->SetRange(start, end);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t SliderBar_GetMinRange(CORVSliderBar* p) try { return p->GetMinRange(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t SliderBar_GetMaxRange(CORVSliderBar* p) try { return p->GetMaxRange(); } ORV_FLAT_CATCH_RESULT
}
