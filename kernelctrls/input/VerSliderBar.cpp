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
    static ORV::MemberVarList vars{
        {"StartValue", s_startValue, 0},
        {"EndValue", s_endValue, 100},
        {"CurPos", s_curPos, 50.0},
        {"Gap", s_gap, 15},
        {"MouseDown", s_mouseDown, false},
    };
    return vars;
}

namespace {

const ORV::MemberVarList& s_verSliderBarVars = CORVVerSliderBar::MemberVars();

const ORV::ScriptTable<CORVVerSliderBar> s_verSliderBarScripts{
    {"SetBackgroundImage", ORV::script<&CORVVerSliderBar::SetBackgroundImage>},
    {"GetBackgroundImage", ORV::script<&CORVVerSliderBar::GetBackgroundImage>},
    {"SetSlotImage", ORV::script<&CORVVerSliderBar::SetSlotImage>},
    {"GetSlotImage", ORV::script<&CORVVerSliderBar::GetSlotImage>},
    {"SetDownloadImg", ORV::script<&CORVVerSliderBar::SetDownloadImg>},
    {"GetDownloadImg", ORV::script<&CORVVerSliderBar::GetDownloadImg>},
    {"SetForeImage", ORV::script<&CORVVerSliderBar::SetForeImage>},
    {"GetForeImage", ORV::script<&CORVVerSliderBar::GetForeImage>},
    {"SetSliderImage", ORV::script<&CORVVerSliderBar::SetSliderImage>},
    {"GetSliderImage", ORV::script<&CORVVerSliderBar::GetSliderImage>},
    {"SetDrawColor", ORV::script<&CORVVerSliderBar::SetDrawColor>},
    {"GetDrawColor", ORV::script<&CORVVerSliderBar::GetDrawColor>},
    {"SetBackgroundColor", ORV::script<&CORVVerSliderBar::SetBackgroundColor>},
    {"GetBackgroundColor", ORV::script<&CORVVerSliderBar::GetBackgroundColor>},
    {"SetSliderSlotColor", ORV::script<&CORVVerSliderBar::SetSliderSlotColor>},
    {"GetSliderSlotColor", ORV::script<&CORVVerSliderBar::GetSliderSlotColor>},
    {"SetDownloadColor", ORV::script<&CORVVerSliderBar::SetDownloadColor>},
    {"GetDownloadColor", ORV::script<&CORVVerSliderBar::GetDownloadColor>},
    {"SetPassColor", ORV::script<&CORVVerSliderBar::SetPassColor>},
    {"GetPassColor", ORV::script<&CORVVerSliderBar::GetPassColor>},
    {"SetSliderColor", ORV::script<&CORVVerSliderBar::SetSliderColor>},
    {"GetSliderColor", ORV::script<&CORVVerSliderBar::GetSliderColor>},
    {"SetDownloadVisible", ORV::script<&CORVVerSliderBar::SetDownloadVisible>},
    {"GetDownloadVisible", ORV::script<&CORVVerSliderBar::GetDownloadVisible>},
    {"GetPassVisible", ORV::script<&CORVVerSliderBar::GetPassVisible>},
    {"SetSlotWidth", ORV::script<&CORVVerSliderBar::SetSlotWidth>},
    {"GetSlotWidth", ORV::script<&CORVVerSliderBar::GetSlotWidth>},
    {"SetSliderHeight", ORV::script<&CORVVerSliderBar::SetSliderHeight>},
    {"GetSliderHeight", ORV::script<&CORVVerSliderBar::GetSliderHeight>},
    {"SetGap", ORV::script<&CORVVerSliderBar::SetGap>},
    {"GetGap", ORV::script<&CORVVerSliderBar::GetGap>},
    {"SetDownloadCurPos", ORV::script<&CORVVerSliderBar::SetDownloadCurPos>},
    {"GetDownloadCurPos", ORV::script<&CORVVerSliderBar::GetDownloadCurPos>},
    {"SetCurPos", ORV::script<&CORVVerSliderBar::SetCurPos>},
    {"GetCurPos", ORV::script<&CORVVerSliderBar::GetCurPos>},
    {"SetRange", ORV::script<&CORVVerSliderBar::SetRange>},
    {"GetMinRange", ORV::script<&CORVVerSliderBar::GetMinRange>},
    {"GetMaxRange", ORV::script<&CORVVerSliderBar::GetMaxRange>},
    {"OnFinishCreate", ORV::CallOnFinishCreate},
    {"ReSize", ORV::script<&CORVVerSliderBar::ReSizeAndPlace>},
    {"VerCurPos", ORV::script<&CORVVerSliderBar::VerCurPos>},
    {"VerMoveToCurrent", ORV::script<&CORVVerSliderBar::VerMoveToCurrent>},
    {"VerSliderMouseDown", ORV::script<&CORVVerSliderBar::VerSliderMouseDown>},
    {"VerSliderMouseMove", ORV::script<&CORVVerSliderBar::VerSliderMouseMove>},
    {"VerSliderMouseUp", ORV::script<&CORVVerSliderBar::VerSliderMouseUp>},
};

}  // namespace

CORVVerSliderBar& CORVVerSliderBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVVerSliderBar::~CORVVerSliderBar() = default;

StrWrapper CORVVerSliderBar::GetTypeName() { return StrWrapper("ORVVerSliderBar"); }
int CORVVerSliderBar::GetPreStyleType() { return 6; }

// ---- shared with the other slider: CORVSliderBarBase ----
void CORVVerSliderBar::SetBackgroundImage(const ORV::StrWrapper& path) { return CORVSliderBarBase::SetBackgroundImage(path); }
ORV::StrWrapper CORVVerSliderBar::GetBackgroundImage() { return CORVSliderBarBase::GetBackgroundImage(); }
void CORVVerSliderBar::SetSlotImage(const ORV::StrWrapper& path) { return CORVSliderBarBase::SetSlotImage(path); }
ORV::StrWrapper CORVVerSliderBar::GetSlotImage() { return CORVSliderBarBase::GetSlotImage(); }
void CORVVerSliderBar::SetDownloadImg(const ORV::StrWrapper& path) { return CORVSliderBarBase::SetDownloadImg(path); }
ORV::StrWrapper CORVVerSliderBar::GetDownloadImg() { return CORVSliderBarBase::GetDownloadImg(); }
void CORVVerSliderBar::SetForeImage(const ORV::StrWrapper& path) { return CORVSliderBarBase::SetForeImage(path); }
ORV::StrWrapper CORVVerSliderBar::GetForeImage() { return CORVSliderBarBase::GetForeImage(); }
void CORVVerSliderBar::SetSliderImage(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path) { return CORVSliderBarBase::SetSliderImage(state, path); }
ORV::StrWrapper CORVVerSliderBar::GetSliderImage(Enum<ORV::UISTATE> state) { return CORVSliderBarBase::GetSliderImage(state); }
void CORVVerSliderBar::SetDrawColor(bool drawColor) { return CORVSliderBarBase::SetDrawColor(drawColor); }
bool CORVVerSliderBar::GetDrawColor() { return CORVSliderBarBase::GetDrawColor(); }
void CORVVerSliderBar::SetBackgroundColor(const ORV::Color& color) { return CORVSliderBarBase::SetBackgroundColor(color); }
ORV::Color CORVVerSliderBar::GetBackgroundColor() { return CORVSliderBarBase::GetBackgroundColor(); }
void CORVVerSliderBar::SetDownloadColor(const ORV::Color& color) { return CORVSliderBarBase::SetDownloadColor(color); }
ORV::Color CORVVerSliderBar::GetDownloadColor() { return CORVSliderBarBase::GetDownloadColor(); }
void CORVVerSliderBar::SetPassColor(const ORV::Color& color) { return CORVSliderBarBase::SetPassColor(color); }
ORV::Color CORVVerSliderBar::GetPassColor() { return CORVSliderBarBase::GetPassColor(); }
ORV::Color CORVVerSliderBar::GetSliderColor(Enum<ORV::UISTATE> state) { return CORVSliderBarBase::GetSliderColor(state); }
void CORVVerSliderBar::SetDownloadVisible(bool visible) { return CORVSliderBarBase::SetDownloadVisible(visible); }
bool CORVVerSliderBar::GetDownloadVisible() { return CORVSliderBarBase::GetDownloadVisible(); }
bool CORVVerSliderBar::GetPassVisible() { return CORVSliderBarBase::GetPassVisible(); }
int CORVVerSliderBar::GetGap() { return CORVSliderBarBase::GetGap(); }
void CORVVerSliderBar::SetDownloadCurPos(int percent) { return CORVSliderBarBase::SetDownloadCurPos(percent); }
int CORVVerSliderBar::GetDownloadCurPos() { return CORVSliderBarBase::GetDownloadCurPos(); }
void CORVVerSliderBar::SetRange(int start, int end) { return CORVSliderBarBase::SetRange(start, end); }
int CORVVerSliderBar::GetMinRange() { return CORVSliderBarBase::GetMinRange(); }
int CORVVerSliderBar::GetMaxRange() { return CORVSliderBarBase::GetMaxRange(); }

void CORVVerSliderBar::SetLayoutValues(const char* name, double verValue, double heightValue, bool setVer,
                                       bool setHeight) {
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
    if (ORV::CCtrlBase* control = GetCtrlBase()) control->ReSize(true);
    VerCurPos();
}

// The slider's centre lands on the top of the pass fill. A range without span shows as the
// range's start: the slider at the slot's bottom and no fill.
void CORVVerSliderBar::VerCurPos() {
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
    const int g = s_gap.Get(*this), a = s_startValue.Get(*this), b = s_endValue.Get(*this);
    const ORV::Rect slot = area.GetRect(area.GetJSObject());
    const int s = AreaRectOf("VerSlider").GetHeight();
    SetLayoutValues("VerSlider", double(g) + y - slot.GetTop() - s / 2, 0, true, false);
    SetLayoutValues("VerForeground", 0, double(slot.GetBottom()) - y, false, true);
    RaiseValue(ORV::slider::ValueAt(int64_t(slot.GetBottom()) - y, a, b, slot.GetHeight()));
}

void CORVVerSliderBar::VerSliderMouseDown(ORV::CArea area, int, int) {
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

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(VerSliderBar, CORVVerSliderBar)

extern "C" {
ORVKERNEL_API void VerSliderBar_SetBackgroundImage(CORVVerSliderBar* p, const ORVStrRecord* path) try {
    p->SetBackgroundImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_GetBackgroundImage(CORVVerSliderBar* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetBackgroundImage());
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_SetSlotImage(CORVVerSliderBar* p, const ORVStrRecord* path) try {
    p->SetSlotImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_GetSlotImage(CORVVerSliderBar* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetSlotImage());
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_SetDownloadImg(CORVVerSliderBar* p, const ORVStrRecord* path) try {
    p->SetDownloadImg(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_GetDownloadImg(CORVVerSliderBar* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetDownloadImg());
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_SetForeImage(CORVVerSliderBar* p, const ORVStrRecord* path) try {
    p->SetForeImage(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_GetForeImage(CORVVerSliderBar* p, ORVOutStrRecord* path) try {
    OutText(path, p->GetForeImage());
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_SetSliderImage(CORVVerSliderBar* p, int32_t state, const ORVStrRecord* path) try {
    p->SetSliderImage(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_GetSliderImage(CORVVerSliderBar* p, int32_t state, ORVOutStrRecord* path) try {
    OutText(path, p->GetSliderImage(state));
} ORV_FLAT_CATCH
ORVKERNEL_API void VerSliderBar_SetDrawColor(CORVVerSliderBar* p, int32_t drawColor) try {
    p->SetDrawColor(InBool(drawColor));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t VerSliderBar_GetDrawColor(CORVVerSliderBar* p) try {
    return OutBool(p->GetDrawColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetBackgroundColor(CORVVerSliderBar* p, ORVColor color) try {
    p->SetBackgroundColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor VerSliderBar_GetBackgroundColor(CORVVerSliderBar* p) try {
    return OutColor(p->GetBackgroundColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetSliderSlotColor(CORVVerSliderBar* p, ORVColor color) try {
    p->SetSliderSlotColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor VerSliderBar_GetSliderSlotColor(CORVVerSliderBar* p) try {
    return OutColor(p->GetSliderSlotColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetDownloadColor(CORVVerSliderBar* p, ORVColor color) try {
    p->SetDownloadColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor VerSliderBar_GetDownloadColor(CORVVerSliderBar* p) try {
    return OutColor(p->GetDownloadColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetPassColor(CORVVerSliderBar* p, ORVColor color) try {
    p->SetPassColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor VerSliderBar_GetPassColor(CORVVerSliderBar* p) try {
    return OutColor(p->GetPassColor());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetSliderColor(CORVVerSliderBar* p, int32_t state, ORVColor color) try {
    p->SetSliderColor(state, InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVColor VerSliderBar_GetSliderColor(CORVVerSliderBar* p, int32_t state) try {
    return OutColor(p->GetSliderColor(state));
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetDownloadVisible(CORVVerSliderBar* p, int32_t visible) try {
    p->SetDownloadVisible(InBool(visible));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t VerSliderBar_GetDownloadVisible(CORVVerSliderBar* p) try {
    return OutBool(p->GetDownloadVisible());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t VerSliderBar_GetPassVisible(CORVVerSliderBar* p) try {
    return OutBool(p->GetPassVisible());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetSlotWidth(CORVVerSliderBar* p, int32_t width) try {
    p->SetSlotWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t VerSliderBar_GetSlotWidth(CORVVerSliderBar* p) try {
    return p->GetSlotWidth();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetSliderHeight(CORVVerSliderBar* p, int32_t height) try {
    p->SetSliderHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t VerSliderBar_GetSliderHeight(CORVVerSliderBar* p) try {
    return p->GetSliderHeight();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetGap(CORVVerSliderBar* p, int32_t gap) try { p->SetGap(gap); } ORV_FLAT_CATCH
ORVKERNEL_API int32_t VerSliderBar_GetGap(CORVVerSliderBar* p) try { return p->GetGap(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetDownloadCurPos(CORVVerSliderBar* p, int32_t percent) try {
    p->SetDownloadCurPos(percent);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t VerSliderBar_GetDownloadCurPos(CORVVerSliderBar* p) try {
    return p->GetDownloadCurPos();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetCurPos(CORVVerSliderBar* p, double value) try { p->SetCurPos(value); } ORV_FLAT_CATCH
ORVKERNEL_API double VerSliderBar_GetCurPos(CORVVerSliderBar* p) try { return p->GetCurPos(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void VerSliderBar_SetRange(CORVVerSliderBar* p, int32_t start, int32_t end) try {
    p->SetRange(start, end);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t VerSliderBar_GetMinRange(CORVVerSliderBar* p) try {
    return p->GetMinRange();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t VerSliderBar_GetMaxRange(CORVVerSliderBar* p) try {
    return p->GetMaxRange();
} ORV_FLAT_CATCH_RESULT
}
