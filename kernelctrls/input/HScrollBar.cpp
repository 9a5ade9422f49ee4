#include "input/HScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/ScrollParts.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

ORV::MemberVarList& CORVHScrollBar::MemberVars() {
    static ORV::MemberVarList vars{
        {"DocWidth", s_docLength, -1},
        {"VisibleWidth", s_visibleLength, -1},
        {"TimerID", s_timerId, 3110},
        {"TotalTime", s_totalTime, 400},
        {"ThumbWidth", s_thumbLength, 60},
        {"LeftBtnWidth", s_nearButton, 17},
        {"RightBtnWidth", s_farButton, 17},
        {"MiddleX", s_middle, -1},
        {"Inside", s_inside, false},
        {"LeftBtnVisible", s_nearVisible, true},
        {"RightBtnVisible", s_farVisible, true},
        {"ThumbArea", s_thumbArea},
        {"OwnerArea", s_ownerArea},
        {"OwnerCtrl", s_ownerCtrl},
    };
    return vars;
}

namespace {

const ORV::MemberVarList& s_hScrollBarVars = CORVHScrollBar::MemberVars();

const ORV::ScriptTable<CORVHScrollBar> s_hScrollBarScripts{
    {"SetBgDrawImgMode", ORV::script<&CORVHScrollBar::SetBgDrawImgMode>},
    {"IsBgDrawImgMode", ORV::script<&CORVHScrollBar::IsBgDrawImgMode>},
    {"SetDocWidth", ORV::script<&CORVHScrollBar::SetDocWidth>},
    {"GetDocWidth", ORV::script<&CORVHScrollBar::GetDocWidth>},
    {"SetVisibleWidth", ORV::script<&CORVHScrollBar::SetVisibleWidth>},
    {"GetVisibleWidth", ORV::script<&CORVHScrollBar::GetVisibleWidth>},
    {"SetBgColor", ORV::script<&CORVHScrollBar::SetBgColor>},
    {"SetBgImgPath", ORV::script<&CORVHScrollBar::SetBgImgPath>},
    {"SetBgImgSrcNine", ORV::script<&CORVHScrollBar::SetBgImgSrcNine>},
    {"SetThumbImgPath", ORV::script<&CORVHScrollBar::SetThumbImgPath>},
    {"SetThumbImgSrcNine", ORV::script<&CORVHScrollBar::SetThumbImgSrcNine>},
    {"GetThumbX", ORV::script<&CORVHScrollBar::GetThumbX>},
    {"GetThumbY", ORV::script<&CORVHScrollBar::GetThumbY>},
    {"GetThumbWidth", ORV::script<&CORVHScrollBar::GetThumbWidth>},
    {"GetThumbHeight", ORV::script<&CORVHScrollBar::GetThumbHeight>},
    {"SetThumbWidth", ORV::script<&CORVHScrollBar::SetThumbWidth>},
    {"SetThumbHeight", ORV::script<&CORVHScrollBar::SetThumbHeight>},
    {"SetLeftBtnImgPath", ORV::script<&CORVHScrollBar::SetLeftBtnImgPath>},
    {"SetLeftBtnImgSrcNine", ORV::script<&CORVHScrollBar::SetLeftBtnImgSrcNine>},
    {"GetLeftButtonX", ORV::script<&CORVHScrollBar::GetLeftButtonX>},
    {"GetLeftButtonY", ORV::script<&CORVHScrollBar::GetLeftButtonY>},
    {"GetLeftButtonWidth", ORV::script<&CORVHScrollBar::GetLeftButtonWidth>},
    {"GetLeftButtonHeight", ORV::script<&CORVHScrollBar::GetLeftButtonHeight>},
    {"SetLeftButtonWidth", ORV::script<&CORVHScrollBar::SetLeftButtonWidth>},
    {"SetLeftButtonHeight", ORV::script<&CORVHScrollBar::SetLeftButtonHeight>},
    {"SetRightBtnImgPath", ORV::script<&CORVHScrollBar::SetRightBtnImgPath>},
    {"SetRightBtnImgSrcNine", ORV::script<&CORVHScrollBar::SetRightBtnImgSrcNine>},
    {"GetRightButtonX", ORV::script<&CORVHScrollBar::GetRightButtonX>},
    {"GetRightButtonY", ORV::script<&CORVHScrollBar::GetRightButtonY>},
    {"GetRightButtonWidth", ORV::script<&CORVHScrollBar::GetRightButtonWidth>},
    {"GetRightButtonHeight", ORV::script<&CORVHScrollBar::GetRightButtonHeight>},
    {"SetRightButtonWidth", ORV::script<&CORVHScrollBar::SetRightButtonWidth>},
    {"SetRightButtonHeight", ORV::script<&CORVHScrollBar::SetRightButtonHeight>},
    {"SetOwnerArea", ORV::script<&CORVHScrollBar::SetOwnerArea>},
    {"GetOwnerArea", ORV::script<&CORVHScrollBar::GetOwnerArea>},
    {"SetInsideCtrl", ORV::script<&CORVHScrollBar::SetInsideCtrl>},
    {"IsInsideCtrl", ORV::script<&CORVHScrollBar::IsInsideCtrl>},
    {"SetOwnerCtrl", ORV::script<&CORVHScrollBar::SetOwnerCtrl>},
    {"GetOwnerCtrl", ORV::script<&CORVHScrollBar::GetOwnerCtrl>},
    {"SetScrollPos", ORV::script<&CORVHScrollBar::SetScrollPos>},
    {"SetScrollInfo", ORV::script<&CORVHScrollBar::SetScrollInfo>},
    {"mouseUp", ORV::script<&CORVHScrollBar::mouseUp>},
    {"hResize", ORV::script<&CORVHScrollBar::hResize>},
    {"onFinishCreate", ORV::script<&CORVHScrollBar::onFinishCreate>},
    {"hButtonLeftMouseDown", ORV::script<&CORVHScrollBar::hButtonLeftMouseDown>},
    {"OnScrollLeftTimer", ORV::script<&CORVHScrollBar::OnScrollLeftTimer>},
    {"hButtonRightMouseDown", ORV::script<&CORVHScrollBar::hButtonRightMouseDown>},
    {"OnScrollRightTimer", ORV::script<&CORVHScrollBar::OnScrollRightTimer>},
    {"hBackMouseDown", ORV::script<&CORVHScrollBar::hBackMouseDown>},
    {"OnScrollMiddleTimer", ORV::script<&CORVHScrollBar::OnScrollMiddleTimer>},
    {"HandleScroll", ORV::script<&CORVHScrollBar::HandleScroll>},
};


}  // namespace

CORVHScrollBar& CORVHScrollBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVHScrollBar::~CORVHScrollBar() = default;

StrWrapper CORVHScrollBar::GetTypeName() { return StrWrapper("ORVHScrollBar"); }
int CORVHScrollBar::GetPreStyleType() { return 7; }

// ---- shared with the other bar: CORVScrollBarBase ----
void CORVHScrollBar::OnLButtonDown(int x, int y) { return CORVScrollBarBase::OnLButtonDown(x, y); }
void CORVHScrollBar::OnMouseMove(int x, int y) { return CORVScrollBarBase::OnMouseMove(x, y); }
void CORVHScrollBar::SetOwnerArea(ORV::CArea area) { return CORVScrollBarBase::SetOwnerArea(area); }
ORV::CArea& CORVHScrollBar::GetOwnerArea() { return CORVScrollBarBase::GetOwnerArea(); }
void CORVHScrollBar::SetOwnerCtrl(const ORV::CCtrlBase& control) { return CORVScrollBarBase::SetOwnerCtrl(control); }
ORV::CCtrlBase* CORVHScrollBar::GetOwnerCtrl() { return CORVScrollBarBase::GetOwnerCtrl(); }
void CORVHScrollBar::SetInsideCtrl(bool inside) { return CORVScrollBarBase::SetInsideCtrl(inside); }
bool CORVHScrollBar::IsInsideCtrl() { return CORVScrollBarBase::IsInsideCtrl(); }
void CORVHScrollBar::SetBgDrawImgMode(bool imageMode) { return CORVScrollBarBase::SetBgDrawImgMode(imageMode); }
bool CORVHScrollBar::IsBgDrawImgMode() { return CORVScrollBarBase::IsBgDrawImgMode(); }
void CORVHScrollBar::SetBgColor(const ORV::Color& color) { return CORVScrollBarBase::SetBgColor(color); }
void CORVHScrollBar::SetBgImgPath(const ORV::StrWrapper& path) { return CORVScrollBarBase::SetBgImgPath(path); }
void CORVHScrollBar::SetBgImgSrcNine(const ORV::StrWrapper& source, const ORV::StrWrapper& nine) { return CORVScrollBarBase::SetBgImgSrcNine(source, nine); }
void CORVHScrollBar::SetThumbImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path) { return CORVScrollBarBase::SetThumbImgPath(state, path); }
void CORVHScrollBar::SetThumbImgSrcNine(Enum<ORV::UISTATE> state, const ORV::StrWrapper& source, const ORV::StrWrapper& nine) { return CORVScrollBarBase::SetThumbImgSrcNine(state, source, nine); }
void CORVHScrollBar::mouseUp(int x, int y) { return CORVScrollBarBase::mouseUp(x, y); }
ORV::CArea* CORVHScrollBar::MemberVar_ThumbArea() { return CORVScrollBarBase::MemberVar_ThumbArea(); }
ORV::CArea* CORVHScrollBar::MemberVar_OwnerArea() { return CORVScrollBarBase::MemberVar_OwnerArea(); }
ORV::CCtrlBase* CORVHScrollBar::MemberVar_OwnerCtrl() { return CORVScrollBarBase::MemberVar_OwnerCtrl(); }

// ---- member variables and areas ----

ORV::Rect* CORVHScrollBar::AreaRectObject(const char* area) {
    const ORV::CArea found = ORV::AreaOf(*this, area);
    ORV::Rect* rect = found.GetRectObject(found.GetJSObject());
    static ORV::Rect scratch;
    if (!rect) scratch = ORV::Rect();
    return rect ? rect : &scratch;
}

// ---- refresh ----

void CORVHScrollBar::GetScrollBarInfos() {
    *s_thumbArea.Get(*this) = ORV::AreaOf(*this, "Thumb");
    s_thumbLength.Set(*this, AreaRectOf("Thumb").GetWidth());
    const bool leftVisible = PropBool("bLeftBtnVisible");
    const bool rightVisible = PropBool("bRightBtnVisible");
    s_nearVisible.Set(*this, leftVisible);
    s_farVisible.Set(*this, rightVisible);
    s_nearButton.Set(*this, leftVisible ? AreaRectOf("ButtonLeft").GetWidth() : 0);
    s_farButton.Set(*this, rightVisible ? AreaRectOf("ButtonRight").GetWidth() : 0);
}

// ---- lengths and position ----

// Sized first, then placed as SetScrollPos places it (see the vertical bar).
void CORVHScrollBar::SetScrollInfo(int docWidth, int visibleWidth, int pos) {
    if (!ORV::scroll::ShowForContent(*this, *s_ownerArea.Get(*this), IsInsideCtrl(), false, GetRect().GetHeight(),
                                     docWidth, visibleWidth))
        return;

    GetScrollBarInfos();
    s_docLength.Set(*this, docWidth);
    s_visibleLength.Set(*this, visibleWidth);
    const int leftW = s_nearButton.Get(*this);
    const double track = double(GetRect().GetWidth()) - s_farButton.Get(*this) - leftW;
    const int length = ORV::scroll::ThumbLength(track, docWidth, visibleWidth);
    if (CRelativeLayout* layout = ThumbLayout()) {
        layout->SetHorValue(ORV::scroll::ThumbOffsetFor(pos, track - length, docWidth, visibleWidth, leftW));
        layout->SetWidthValue(length);
    }
    SetNeedDraw(true);
    ReDraw();
    ReSize(false);
}

void CORVHScrollBar::SetScrollPos(int pos) {
    GetScrollBarInfos();
    const int leftW = s_nearButton.Get(*this);
    const double run = double(GetRect().GetWidth()) - s_thumbLength.Get(*this) - s_farButton.Get(*this) - leftW;
    if (s_docLength.Get(*this) == s_visibleLength.Get(*this)) return;  // no range: the thumb stays, nothing is raised
    const int offset = ORV::scroll::ThumbOffsetFor(pos, run, s_docLength.Get(*this), s_visibleLength.Get(*this), leftW);
    SetThumbOffset(offset);
    ReSize(false);
    ReDraw();
    RaiseThumbEvent(offset);
}

void CORVHScrollBar::SetDocWidth(int width) { s_docLength.Set(*this, width); }
int CORVHScrollBar::GetDocWidth() { return s_docLength.Get(*this); }
void CORVHScrollBar::SetVisibleWidth(int width) { s_visibleLength.Set(*this, width); }
int CORVHScrollBar::GetVisibleWidth() { return s_visibleLength.Get(*this); }

// ---- thumb and buttons ----

int CORVHScrollBar::GetThumbX() { return AreaRectOf("Thumb").GetX(); }
int CORVHScrollBar::GetThumbY() { return AreaRectOf("Thumb").GetY(); }
int CORVHScrollBar::GetThumbWidth() { return AreaRectOf("Thumb").GetWidth(); }
int CORVHScrollBar::GetThumbHeight() { return AreaRectOf("Thumb").GetHeight(); }
void CORVHScrollBar::SetThumbWidth(int width) { AreaRectObject("Thumb")->SetWidth(width); }
void CORVHScrollBar::SetThumbHeight(int height) { AreaRectObject("Thumb")->SetHeight(height); }
int CORVHScrollBar::GetLeftButtonX() { return AreaRectOf("ButtonLeft").GetX(); }
int CORVHScrollBar::GetLeftButtonY() { return AreaRectOf("ButtonLeft").GetY(); }
int CORVHScrollBar::GetLeftButtonWidth() { return AreaRectOf("ButtonLeft").GetWidth(); }
int CORVHScrollBar::GetLeftButtonHeight() { return AreaRectOf("ButtonLeft").GetHeight(); }
void CORVHScrollBar::SetLeftButtonWidth(int width) { AreaRectObject("ButtonLeft")->SetWidth(width); }
void CORVHScrollBar::SetLeftButtonHeight(int height) { AreaRectObject("ButtonLeft")->SetHeight(height); }
int CORVHScrollBar::GetRightButtonX() { return AreaRectOf("ButtonRight").GetX(); }
int CORVHScrollBar::GetRightButtonY() { return AreaRectOf("ButtonRight").GetY(); }
int CORVHScrollBar::GetRightButtonWidth() { return AreaRectOf("ButtonRight").GetWidth(); }
int CORVHScrollBar::GetRightButtonHeight() { return AreaRectOf("ButtonRight").GetHeight(); }
void CORVHScrollBar::SetRightButtonWidth(int width) { AreaRectObject("ButtonRight")->SetWidth(width); }
void CORVHScrollBar::SetRightButtonHeight(int height) { AreaRectObject("ButtonRight")->SetHeight(height); }

// ---- appearance of the buttons ----

void CORVHScrollBar::SetLeftBtnImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::scroll::SetPicture(*this, "ButtonLeft", "btnLeftImage", state, path);
}
void CORVHScrollBar::SetLeftBtnImgSrcNine(Enum<ORV::UISTATE> state, const StrWrapper& source, const StrWrapper& nine) {
    ORV::scroll::SetSourceNine(*this, "ButtonLeft", "btnLeftImage", state, source, nine);
}
void CORVHScrollBar::SetRightBtnImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::scroll::SetPicture(*this, "ButtonRight", "btnRightImage", state, path);
}
void CORVHScrollBar::SetRightBtnImgSrcNine(Enum<ORV::UISTATE> state, const StrWrapper& source, const StrWrapper& nine) {
    ORV::scroll::SetSourceNine(*this, "ButtonRight", "btnRightImage", state, source, nine);
}

// ---- buttons, track and timers ----

void CORVHScrollBar::hButtonLeftMouseDown(ORV::CArea, int, int) {
    PressButton(&CORVHScrollBar::OnScrollLeftTimer, "OnScrollLeftTimer");
}
void CORVHScrollBar::hButtonRightMouseDown(ORV::CArea, int, int) {
    PressButton(&CORVHScrollBar::OnScrollRightTimer, "OnScrollRightTimer");
}

// A page is the thumb's own width. A button step converts "iStep" content pixels into thumb
// pixels, the bar's width standing for the visible length, and moves at least 1 px so that the
// buttons still work on very long content.
double CORVHScrollBar::StepDelta(bool byThumb, int step) {
    if (byThumb) return step;
    const int width = GetRect().GetWidth();
    const int doc = s_docLength.Get(*this);
    const double run = double(width) - s_thumbLength.Get(*this) - s_farButton.Get(*this) - s_nearButton.Get(*this);
    const double denominator = doc > width ? double(doc) - width : run;
    if (denominator == 0) return 0;
    const double delta = run * step / denominator;
    return step > 0 ? std::max(1.0, delta) : delta;
}

// The track's ends come from the bar's rectangle and the button widths in use (those of the
// laid-out buttons, 0 for a hidden one), and a step never takes the thumb past them. Button widths
// may be anything a host sets, so the ends are computed in 64 bits.
void CORVHScrollBar::OnScrollLeftTimer(bool byThumb) {
    GetScrollBarInfos();
    const ORV::Rect thumb = AreaRectOf("Thumb");
    const int leftW = s_nearButton.Get(*this);
    const int64_t leftEnd = int64_t{GetRect().GetLeft()} + leftW;
    const int step = byThumb ? thumb.GetWidth() : PropInt("iStep");
    const double delta = StepDelta(byThumb, step);
    if (int64_t{thumb.GetLeft()} > leftEnd) {
        if (thumb.GetLeft() - leftEnd < step) {
            SetThumbOffset(leftW);
            ReSize(false);
            ReDraw();
        } else {
            SetThumbOffset(std::max(leftW, ORV::Truncated(ThumbOffset() - delta)));
        }
        s_thumbArea.Get(*this)->ReSize(m_handle);
        SetNeedDraw(true);
        ReDraw();
    }
    RaiseThumbEvent(ThumbOffset());
}

void CORVHScrollBar::OnScrollRightTimer(bool byThumb) {
    GetScrollBarInfos();
    const ORV::Rect bar = GetRect();
    const ORV::Rect thumb = AreaRectOf("Thumb");
    const int64_t rightStart = int64_t{bar.GetRight()} - s_farButton.Get(*this);
    const int lastOffset = ORV::ClampedToInt(rightStart - bar.GetLeft() - s_thumbLength.Get(*this));
    const int step = byThumb ? thumb.GetWidth() : PropInt("iStep");
    const double delta = StepDelta(byThumb, step);
    if (int64_t{thumb.GetRight()} < rightStart) {
        if (rightStart - thumb.GetRight() < step)
            SetThumbOffset(lastOffset);
        else
            SetThumbOffset(std::min(lastOffset, ORV::Truncated(ThumbOffset() + delta)));
        ReSize(false);
        ReDraw();
    }
    RaiseThumbEvent(ThumbOffset());
}

void CORVHScrollBar::hBackMouseDown(ORV::CArea, int x, int) { PressTrack(x); }

void CORVHScrollBar::OnScrollMiddleTimer() {
    const int middleX = s_middle.Get(*this);
    GetScrollBarInfos();
    const ORV::Rect thumb = AreaRectOf("Thumb");
    if (middleX < thumb.GetLeft())
        OnScrollLeftTimer(true);
    else if (middleX > thumb.GetRight())
        OnScrollRightTimer(true);
    RaiseThumbEvent(ThumbOffset());
}

// ---- thumb limits and creation ----

void CORVHScrollBar::hResize(ORV::CArea area) {
    GetScrollBarInfos();
    const ORV::Rect bg = AreaRectOf("Background");
    const bool leftVisible = s_nearVisible.Get(*this);
    const bool rightVisible = s_farVisible.Get(*this);
    // In 64 bits: a bar placed at the edge of the 32-bit range keeps limits within it.
    const int min = ORV::ClampedToInt(int64_t{bg.GetLeft()} + (leftVisible ? s_nearButton.Get(*this) : 0));
    const int max = ORV::ClampedToInt(int64_t{bg.GetRight()} - (rightVisible ? s_farButton.Get(*this) : 0) -
                                      AreaRectOf("Thumb").GetWidth());
    area.SetLimitHorDragMove(m_handle, min, max);
}

void CORVHScrollBar::onFinishCreate(ORV::CArea) { SubscribeHandleScroll(); }

// ---- thumb offset to content offset ----

// As the vertical bar maps it: proportional over the run, clamped to [0, doc - vis]. A hidden bar
// still maps (its SetScrollPos reaches the owner through here).
void CORVHScrollBar::HandleScroll(const ORV::CCtrlBase& sender, const ORV::ORVArray& values) {
    if (values.GetCount() < 2) return;
    GetScrollBarInfos();
    const int w = values[1].AsInt();
    const int leftW = s_nearButton.Get(*this);
    const double run = double(GetRect().GetWidth()) - s_thumbLength.Get(*this) - s_farButton.Get(*this) - leftW;
    const double range = double(s_docLength.Get(*this)) - s_visibleLength.Get(*this);
    const double x = ORV::scroll::ContentOffset(double(w) - leftW, run, range);  // in double: w can be at the int limit
    ORV::CArea* owner = s_ownerArea.Get(*this);
    if (!owner->GetJSObject().IsNull()) ORV::scroll::ScrollOwner(*owner, false, ORV::Truncated(-x));
    ORV::CCtrlBase(sender).DispatchCustomEvent(kScrolledEvent, ORV::scroll::EventWord(ORV::Truncated(x)),
                                               ORV::scroll::kUnused, ORV::scroll::kUnused, ORV::scroll::kUnused);
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(HScrollBar, CORVHScrollBar)

extern "C" {
ORVKERNEL_API void HScrollBar_SetBgDrawImgMode(CORVHScrollBar* p, int32_t imageMode) try {
    p->SetBgDrawImgMode(InBool(imageMode));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t HScrollBar_IsBgDrawImgMode(CORVHScrollBar* p) try {
    return OutBool(p->IsBgDrawImgMode());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HScrollBar_SetDocWidth(CORVHScrollBar* p, int32_t width) try {
    p->SetDocWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t HScrollBar_GetDocWidth(CORVHScrollBar* p) try { return p->GetDocWidth(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HScrollBar_SetVisibleWidth(CORVHScrollBar* p, int32_t width) try {
    p->SetVisibleWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t HScrollBar_GetVisibleWidth(CORVHScrollBar* p) try {
    return p->GetVisibleWidth();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HScrollBar_SetBgColor(CORVHScrollBar* p, ORVColor color) try {
    p->SetBgColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetBgImgPath(CORVHScrollBar* p, const ORVStrRecord* path) try {
    p->SetBgImgPath(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetBgImgSrcNine(CORVHScrollBar* p, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    p->SetBgImgSrcNine(InText(source), InText(nine));
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetThumbImgPath(CORVHScrollBar* p, int32_t state, const ORVStrRecord* path) try {
    p->SetThumbImgPath(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetThumbImgSrcNine(CORVHScrollBar* p, int32_t state, const ORVStrRecord* source,
                                                 const ORVStrRecord* nine) try {
    p->SetThumbImgSrcNine(state, InText(source), InText(nine));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t HScrollBar_GetThumbX(CORVHScrollBar* p) try { return p->GetThumbX(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t HScrollBar_GetThumbY(CORVHScrollBar* p) try { return p->GetThumbY(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t HScrollBar_GetThumbWidth(CORVHScrollBar* p) try {
    return p->GetThumbWidth();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t HScrollBar_GetThumbHeight(CORVHScrollBar* p) try {
    return p->GetThumbHeight();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HScrollBar_SetThumbWidth(CORVHScrollBar* p, int32_t width) try {
    p->SetThumbWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetThumbHeight(CORVHScrollBar* p, int32_t height) try {
    p->SetThumbHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetLeftBtnImgPath(CORVHScrollBar* p, int32_t state, const ORVStrRecord* path) try {
    p->SetLeftBtnImgPath(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetLeftBtnImgSrcNine(CORVHScrollBar* p, int32_t state, const ORVStrRecord* source,
                                                   const ORVStrRecord* nine) try {
    p->SetLeftBtnImgSrcNine(state, InText(source), InText(nine));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t HScrollBar_GetLeftButtonX(CORVHScrollBar* p) try {
    return p->GetLeftButtonX();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t HScrollBar_GetLeftButtonY(CORVHScrollBar* p) try {
    return p->GetLeftButtonY();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t HScrollBar_GetLeftButtonWidth(CORVHScrollBar* p) try {
    return p->GetLeftButtonWidth();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t HScrollBar_GetLeftButtonHeight(CORVHScrollBar* p) try {
    return p->GetLeftButtonHeight();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HScrollBar_SetLeftButtonWidth(CORVHScrollBar* p, int32_t width) try {
    p->SetLeftButtonWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetLeftButtonHeight(CORVHScrollBar* p, int32_t height) try {
    p->SetLeftButtonHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetRightBtnImgPath(CORVHScrollBar* p, int32_t state, const ORVStrRecord* path) try {
    p->SetRightBtnImgPath(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetRightBtnImgSrcNine(CORVHScrollBar* p, int32_t state, const ORVStrRecord* source,
                                                    const ORVStrRecord* nine) try {
    p->SetRightBtnImgSrcNine(state, InText(source), InText(nine));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t HScrollBar_GetRightButtonX(CORVHScrollBar* p) try {
    return p->GetRightButtonX();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t HScrollBar_GetRightButtonY(CORVHScrollBar* p) try {
    return p->GetRightButtonY();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t HScrollBar_GetRightButtonWidth(CORVHScrollBar* p) try {
    return p->GetRightButtonWidth();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t HScrollBar_GetRightButtonHeight(CORVHScrollBar* p) try {
    return p->GetRightButtonHeight();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HScrollBar_SetRightButtonWidth(CORVHScrollBar* p, int32_t width) try {
    p->SetRightButtonWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetRightButtonHeight(CORVHScrollBar* p, int32_t height) try {
    p->SetRightButtonHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetOwnerArea(CORVHScrollBar* p, ORVEngineHandle* area) try {
    p->SetOwnerArea(InArea(area));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVEngineHandle* HScrollBar_GetOwnerArea(CORVHScrollBar* p) try {
    return OutHandle(p->GetOwnerArea());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HScrollBar_SetInsideCtrl(CORVHScrollBar* p, int32_t inside) try {
    p->SetInsideCtrl(InBool(inside));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t HScrollBar_IsInsideCtrl(CORVHScrollBar* p) try {
    return OutBool(p->IsInsideCtrl());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HScrollBar_SetOwnerCtrl(CORVHScrollBar* p, ORVEngineHandle* control) try {
    p->SetOwnerCtrl(InControl(control));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVEngineHandle* HScrollBar_GetOwnerCtrl(CORVHScrollBar* p) try {
    return OutHandle(*p->GetOwnerCtrl());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void HScrollBar_SetScrollPos(CORVHScrollBar* p, int32_t pos) try { p->SetScrollPos(pos); } ORV_FLAT_CATCH
ORVKERNEL_API void HScrollBar_SetScrollInfo(CORVHScrollBar* p, int32_t docWidth, int32_t visibleWidth, int32_t pos) try {
    p->SetScrollInfo(docWidth, visibleWidth, pos);
} ORV_FLAT_CATCH
}
