#include "input/ScrollBar.h"

#include <algorithm>
#include <cstdint>

#include "frame/CtrlAccess.h"
#include "frame/Flat.h"
#include "frame/Helpers.h"
#include "input/ScrollParts.h"
#include "orv/JsCppAPIs.h"
#include "orv/ScriptFunction.h"

using ORV::StrWrapper;

namespace {

// The variables of the vertical bar alone (the others are CORVScrollBarBase's). "ThumbRect"
// points at the thumb area's own rectangle, which the engine owns: no deleter, and no copier, so
// a clone starts without one and its first refresh points it at its own thumb.
ORV::MemberVar<ORV::Rect*> s_thumbRect;
ORV::MemberVar<ORV::CArea> s_backArea;

}  // namespace

ORV::MemberVarList& CORVScrollBar::MemberVars() {
    static ORV::MemberVarList vars{
        {"DocHeight", s_docLength, -1},
        {"VisibleHeight", s_visibleLength, -1},
        {"TimerID", s_timerId, 3110},
        {"TotalTime", s_totalTime, 400},
        {"ThumbHeight", s_thumbLength, 60},
        {"UpBtnHeight", s_nearButton, 17},
        {"DownBtnHeight", s_farButton, 17},
        {"MiddleY", s_middle, -1},
        {"ThumbRect", s_thumbRect},
        {"Inside", s_inside, false},
        {"UpBtnVisible", s_nearVisible, true},
        {"DownBtnVisible", s_farVisible, true},
        {"ThumbArea", s_thumbArea},
        {"BackArea", s_backArea},
        {"OwnerArea", s_ownerArea},
        {"OwnerCtrl", s_ownerCtrl},
    };
    return vars;
}

namespace {

const ORV::MemberVarList& s_scrollBarVars = CORVScrollBar::MemberVars();

const ORV::ScriptTable<CORVScrollBar> s_scrollBarScripts{
    {"SetBgDrawImgMode", ORV::script<&CORVScrollBar::SetBgDrawImgMode>},
    {"IsBgDrawImgMode", ORV::script<&CORVScrollBar::IsBgDrawImgMode>},
    {"SetDocHeight", ORV::script<&CORVScrollBar::SetDocHeight>},
    {"GetDocHeight", ORV::script<&CORVScrollBar::GetDocHeight>},
    {"SetVisibleHeight", ORV::script<&CORVScrollBar::SetVisibleHeight>},
    {"GetVisibleHeight", ORV::script<&CORVScrollBar::GetVisibleHeight>},
    {"SetBgColor", ORV::script<&CORVScrollBar::SetBgColor>},
    {"SetBgImgPath", ORV::script<&CORVScrollBar::SetBgImgPath>},
    {"SetBgImgSrcNine", ORV::script<&CORVScrollBar::SetBgImgSrcNine>},
    {"SetThumbImgPath", ORV::script<&CORVScrollBar::SetThumbImgPath>},
    {"SetThumbImgSrcNine", ORV::script<&CORVScrollBar::SetThumbImgSrcNine>},
    {"GetThumbX", ORV::script<&CORVScrollBar::GetThumbX>},
    {"GetThumbY", ORV::script<&CORVScrollBar::GetThumbY>},
    {"GetThumbWidth", ORV::script<&CORVScrollBar::GetThumbWidth>},
    {"GetThumbHeight", ORV::script<&CORVScrollBar::GetThumbHeight>},
    {"SetThumbWidth", ORV::script<&CORVScrollBar::SetThumbWidth>},
    {"SetThumbHeight", ORV::script<&CORVScrollBar::SetThumbHeight>},
    {"SetUpBtnImgPath", ORV::script<&CORVScrollBar::SetUpBtnImgPath>},
    {"SetUpBtnImgSrcNine", ORV::script<&CORVScrollBar::SetUpBtnImgSrcNine>},
    {"GetUpButtonX", ORV::script<&CORVScrollBar::GetUpButtonX>},
    {"GetUpButtonY", ORV::script<&CORVScrollBar::GetUpButtonY>},
    {"GetUpButtonWidth", ORV::script<&CORVScrollBar::GetUpButtonWidth>},
    {"GetUpButtonHeight", ORV::script<&CORVScrollBar::GetUpButtonHeight>},
    {"SetUpButtonWidth", ORV::script<&CORVScrollBar::SetUpButtonWidth>},
    {"SetUpButtonHeight", ORV::script<&CORVScrollBar::SetUpButtonHeight>},
    {"SetDownBtnImgPath", ORV::script<&CORVScrollBar::SetDownBtnImgPath>},
    {"SetDownBtnImgSrcNine", ORV::script<&CORVScrollBar::SetDownBtnImgSrcNine>},
    {"GetDownButtonX", ORV::script<&CORVScrollBar::GetDownButtonX>},
    {"GetDownButtonY", ORV::script<&CORVScrollBar::GetDownButtonY>},
    {"GetDownButtonWidth", ORV::script<&CORVScrollBar::GetDownButtonWidth>},
    {"GetDownButtonHeight", ORV::script<&CORVScrollBar::GetDownButtonHeight>},
    {"SetDownButtonWidth", ORV::script<&CORVScrollBar::SetDownButtonWidth>},
    {"SetDownButtonHeight", ORV::script<&CORVScrollBar::SetDownButtonHeight>},
    {"SetOwnerArea", ORV::script<&CORVScrollBar::SetOwnerArea>},
    {"GetOwnerArea", ORV::script<&CORVScrollBar::GetOwnerArea>},
    {"SetInsideCtrl", ORV::script<&CORVScrollBar::SetInsideCtrl>},
    {"IsInsideCtrl", ORV::script<&CORVScrollBar::IsInsideCtrl>},
    {"SetOwnerCtrl", ORV::script<&CORVScrollBar::SetOwnerCtrl>},
    {"GetOwnerCtrl", ORV::script<&CORVScrollBar::GetOwnerCtrl>},
    {"SetScrollPos", ORV::script<&CORVScrollBar::SetScrollPos>},
    {"SetScrollInfo", ORV::script<&CORVScrollBar::SetScrollInfo>},
    {"mouseUp", ORV::script<&CORVScrollBar::mouseUp>},
    {"vResize", ORV::script<&CORVScrollBar::vResize>},
    {"onFinishCreate", ORV::script<&CORVScrollBar::onFinishCreate>},
    {"vButtonUpMouseDown", ORV::script<&CORVScrollBar::vButtonUpMouseDown>},
    {"OnScrollUpTimer", ORV::script<&CORVScrollBar::OnScrollUpTimer>},
    {"vButtonDownMouseDown", ORV::script<&CORVScrollBar::vButtonDownMouseDown>},
    {"OnScrollDownTimer", ORV::script<&CORVScrollBar::OnScrollDownTimer>},
    {"vBackMouseDown", ORV::script<&CORVScrollBar::vBackMouseDown>},
    {"OnScrollMiddleTimer", ORV::script<&CORVScrollBar::OnScrollMiddleTimer>},
    {"HandleScroll", ORV::script<&CORVScrollBar::HandleScroll>},
};

}  // namespace

CORVScrollBar& CORVScrollBar::operator=(const ORV::CCtrlBase& control) {
    CORVCtrl::operator=(control);
    return *this;
}

CORVScrollBar::~CORVScrollBar() = default;

StrWrapper CORVScrollBar::GetTypeName() { return StrWrapper("ORVScrollBar"); }
int CORVScrollBar::GetPreStyleType() { return 7; }

// ---- shared with the other bar: CORVScrollBarBase ----
void CORVScrollBar::OnLButtonDown(int x, int y) { return CORVScrollBarBase::OnLButtonDown(x, y); }
void CORVScrollBar::OnMouseMove(int x, int y) { return CORVScrollBarBase::OnMouseMove(x, y); }
void CORVScrollBar::SetOwnerArea(ORV::CArea area) { return CORVScrollBarBase::SetOwnerArea(area); }
ORV::CArea& CORVScrollBar::GetOwnerArea() { return CORVScrollBarBase::GetOwnerArea(); }
void CORVScrollBar::SetOwnerCtrl(const ORV::CCtrlBase& control) { return CORVScrollBarBase::SetOwnerCtrl(control); }
ORV::CCtrlBase* CORVScrollBar::GetOwnerCtrl() { return CORVScrollBarBase::GetOwnerCtrl(); }
void CORVScrollBar::SetInsideCtrl(bool inside) { return CORVScrollBarBase::SetInsideCtrl(inside); }
bool CORVScrollBar::IsInsideCtrl() { return CORVScrollBarBase::IsInsideCtrl(); }
void CORVScrollBar::SetBgDrawImgMode(bool imageMode) { return CORVScrollBarBase::SetBgDrawImgMode(imageMode); }
bool CORVScrollBar::IsBgDrawImgMode() { return CORVScrollBarBase::IsBgDrawImgMode(); }
void CORVScrollBar::SetBgColor(const ORV::Color& color) { return CORVScrollBarBase::SetBgColor(color); }
void CORVScrollBar::SetBgImgPath(const ORV::StrWrapper& path) { return CORVScrollBarBase::SetBgImgPath(path); }
void CORVScrollBar::SetBgImgSrcNine(const ORV::StrWrapper& source, const ORV::StrWrapper& nine) { return CORVScrollBarBase::SetBgImgSrcNine(source, nine); }
void CORVScrollBar::SetThumbImgPath(Enum<ORV::UISTATE> state, const ORV::StrWrapper& path) { return CORVScrollBarBase::SetThumbImgPath(state, path); }
void CORVScrollBar::SetThumbImgSrcNine(Enum<ORV::UISTATE> state, const ORV::StrWrapper& source, const ORV::StrWrapper& nine) { return CORVScrollBarBase::SetThumbImgSrcNine(state, source, nine); }
void CORVScrollBar::mouseUp(int x, int y) { return CORVScrollBarBase::mouseUp(x, y); }
ORV::CArea* CORVScrollBar::MemberVar_ThumbArea() { return CORVScrollBarBase::MemberVar_ThumbArea(); }
ORV::CArea* CORVScrollBar::MemberVar_OwnerArea() { return CORVScrollBarBase::MemberVar_OwnerArea(); }
ORV::CCtrlBase* CORVScrollBar::MemberVar_OwnerCtrl() { return CORVScrollBarBase::MemberVar_OwnerCtrl(); }

// ---- member variables ----

ORV::CArea* CORVScrollBar::MemberVar_BackArea(bool create) {
    return create ? s_backArea.Get(*this) : s_backArea.Find(*this);
}
void CORVScrollBar::WriteDocHeight(int height) { s_docLength.Set(*this, height); }
void CORVScrollBar::WriteVisibleHeight(int height) { s_visibleLength.Set(*this, height); }

ORV::Rect* CORVScrollBar::ThumbRect() {
    auto* rect = s_thumbRect.Get(*this);
    if (!rect) {
        GetScrollBarInfos();
        rect = s_thumbRect.Get(*this);
    }
    static ORV::Rect scratch;
    if (!rect) scratch = ORV::Rect();
    return rect ? rect : &scratch;
}

// ---- refresh ----

void CORVScrollBar::GetScrollBarInfos() {
    // Bound once; a clone's name its own copies of the areas from the start.
    ORV::CArea* back = s_backArea.Get(*this);
    if (back->GetJSObject().IsNull()) *back = ORV::AreaOf(*this, "Background");
    ORV::CArea* thumb = s_thumbArea.Get(*this);
    if (thumb->GetJSObject().IsNull()) *thumb = ORV::AreaOf(*this, "Thumb");

    ORV::Rect* rect = thumb->GetRectObject(thumb->GetJSObject());
    s_thumbRect.Set(*this, rect);
    s_thumbLength.Set(*this, rect ? rect->GetHeight() : 0);

    const bool upVisible = PropBool("bUpBtnVisible");
    s_nearVisible.Set(*this, upVisible);
    s_nearButton.Set(*this, upVisible ? PropInt("buttonUpHeight") : 0);
    const bool downVisible = PropBool("bDownBtnVisible");
    s_farVisible.Set(*this, downVisible);
    s_farButton.Set(*this, downVisible ? AreaRectOf("ButtonDown").GetHeight() : 0);
}

// ---- lengths and position ----

// The thumb is sized first and then placed as SetScrollPos places it, so that the place agrees
// with what a later drag, step or owner's SetScrollPos computes, whatever the thumb's length.
void CORVScrollBar::SetScrollInfo(int docHeight, int visibleHeight, int pos) {
    if (!ORV::scroll::ShowForContent(*this, *s_ownerArea.Get(*this), IsInsideCtrl(), true, GetRect().GetWidth(),
                                     docHeight, visibleHeight))
        return;

    s_docLength.Set(*this, docHeight);
    s_visibleLength.Set(*this, visibleHeight);
    GetScrollBarInfos();
    const int upH = s_nearButton.Get(*this);
    const double track = double(GetRect().GetHeight()) - s_farButton.Get(*this) - upH;
    const int length = ORV::scroll::ThumbLength(track, docHeight, visibleHeight);
    if (CRelativeLayout* layout = ThumbLayout()) {
        layout->SetVerValue(ORV::scroll::ThumbOffsetFor(pos, track - length, docHeight, visibleHeight, upH));
        layout->SetHeightValue(length);
    }
    ReDraw();
    ReSize(false);
}

void CORVScrollBar::SetScrollPos(int pos) {
    const int height = GetRect().GetHeight();
    GetScrollBarInfos();
    const int upH = s_nearButton.Get(*this);
    const double run = double(height) - s_thumbLength.Get(*this) - s_farButton.Get(*this) - upH;
    SetThumbOffset(ORV::scroll::ThumbOffsetFor(pos, run, s_docLength.Get(*this), s_visibleLength.Get(*this), upH));
    ReSize(false);
    ReDraw();
}

void CORVScrollBar::SetDocHeight(int height) { s_docLength.Set(*this, height); }
int CORVScrollBar::GetDocHeight() { return s_docLength.Get(*this); }
void CORVScrollBar::SetVisibleHeight(int height) { s_visibleLength.Set(*this, height); }
int CORVScrollBar::GetVisibleHeight() { return s_visibleLength.Get(*this); }

// ---- thumb and buttons ----

int CORVScrollBar::GetThumbX() { return ThumbRect()->GetX(); }
int CORVScrollBar::GetThumbY() { return ThumbRect()->GetY(); }
int CORVScrollBar::GetThumbWidth() { return ThumbRect()->GetWidth(); }
int CORVScrollBar::GetThumbHeight() { return ThumbRect()->GetHeight(); }
void CORVScrollBar::SetThumbWidth(int width) { ThumbRect()->SetWidth(width); }
void CORVScrollBar::SetThumbHeight(int height) { ThumbRect()->SetHeight(height); }

int CORVScrollBar::GetUpButtonX() { return AreaRectOf("ButtonUp").GetX(); }
int CORVScrollBar::GetUpButtonY() { return AreaRectOf("ButtonUp").GetY(); }
int CORVScrollBar::GetUpButtonWidth() { return PropInt("buttonUpWidth"); }
int CORVScrollBar::GetUpButtonHeight() { return PropInt("buttonUpHeight"); }
void CORVScrollBar::SetUpButtonWidth(int width) { SetProp("buttonUpWidth", width); }
void CORVScrollBar::SetUpButtonHeight(int height) { SetProp("buttonUpHeight", height); }
int CORVScrollBar::GetDownButtonX() { return AreaRectOf("ButtonDown").GetX(); }
int CORVScrollBar::GetDownButtonY() { return AreaRectOf("ButtonDown").GetY(); }
int CORVScrollBar::GetDownButtonWidth() { return PropInt("buttonDownWidth"); }
int CORVScrollBar::GetDownButtonHeight() { return PropInt("buttonDownHeight"); }
void CORVScrollBar::SetDownButtonWidth(int width) { SetProp("buttonDownWidth", width); }
void CORVScrollBar::SetDownButtonHeight(int height) {
    SetProp("buttonDownHeight", height);
}

// ---- appearance of the buttons ----

void CORVScrollBar::SetUpBtnImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::scroll::SetPicture(*this, "ButtonUp", "upBtnImg", state, path);
}
void CORVScrollBar::SetUpBtnImgSrcNine(Enum<ORV::UISTATE> state, const StrWrapper& source, const StrWrapper& nine) {
    ORV::scroll::SetSourceNine(*this, "ButtonUp", "upBtnImg", state, source, nine);
}
void CORVScrollBar::SetDownBtnImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::scroll::SetPicture(*this, "ButtonDown", "downBtnImg", state, path);
}
void CORVScrollBar::SetDownBtnImgSrcNine(Enum<ORV::UISTATE> state, const StrWrapper& source,
                                         const StrWrapper& nine) {
    ORV::scroll::SetSourceNine(*this, "ButtonDown", "downBtnImg", state, source, nine);
}

// ---- buttons, track and timers ----

void CORVScrollBar::vButtonUpMouseDown(ORV::CArea, int, int) {
    PressButton(&CORVScrollBar::OnScrollUpTimer, "OnScrollUpTimer");
}
void CORVScrollBar::vButtonDownMouseDown(ORV::CArea, int, int) {
    PressButton(&CORVScrollBar::OnScrollDownTimer, "OnScrollDownTimer");
}

// The track's ends come from the bar's rectangle and the button lengths in use, which are those
// of the laid-out buttons while they show and 0 while they are hidden (a hidden button's area is
// not laid out, so its rectangle says nothing). Button lengths may be anything a host sets, so the
// ends and the steps are computed in 64 bits and the offsets held to the int range.
void CORVScrollBar::OnScrollUpTimer(bool byThumb) {
    const ORV::Rect* thumb = ThumbRect();
    const int upLen = s_nearButton.Get(*this);
    const int64_t upBottom = int64_t{GetRect().GetTop()} + upLen;
    const int step = byThumb ? thumb->GetHeight() : PropInt("iStep");
    const int64_t thumbTop = thumb->GetTop();
    if (thumbTop > upBottom) {
        if (thumbTop - upBottom < step) {
            SetThumbOffset(upLen);
            ReSize(false);
            ReDraw();
        } else {
            SetThumbOffset(ORV::ClampedToInt(int64_t{ThumbOffset()} - step));
        }
        s_thumbArea.Get(*this)->ReSize(m_handle);
        SetNeedDraw(true);
        ReDraw();
    }
    RaiseThumbEvent(ThumbOffset());
}

void CORVScrollBar::OnScrollDownTimer(bool byThumb) {
    const ORV::Rect bar = GetRect();
    const ORV::Rect* thumb = ThumbRect();
    const int64_t downTop = int64_t{bar.GetBottom()} - s_farButton.Get(*this);
    const int step = byThumb ? thumb->GetHeight() : PropInt("iStep");
    const int64_t thumbBottom = thumb->GetBottom();
    if (thumbBottom < downTop) {
        if (downTop - thumbBottom < step) {
            SetThumbOffset(ORV::ClampedToInt(downTop - thumb->GetHeight() - bar.GetTop()));
            ReSize(false);
        } else {
            SetThumbOffset(ORV::ClampedToInt(int64_t{ThumbOffset()} + step));
            s_thumbArea.Get(*this)->ReSize(m_handle);
        }
        ReDraw();
    }
    RaiseThumbEvent(ThumbOffset());
}

void CORVScrollBar::vBackMouseDown(ORV::CArea, int, int y) { PressTrack(y); }

void CORVScrollBar::OnScrollMiddleTimer() {
    const int middleY = s_middle.Get(*this);
    GetScrollBarInfos();
    const ORV::Rect* thumb = ThumbRect();
    if (middleY < thumb->GetTop())
        OnScrollUpTimer(true);
    else if (middleY > thumb->GetBottom())
        OnScrollDownTimer(true);
    if (ThumbLayout(false)) RaiseThumbEvent(ThumbOffset());
}

// ---- thumb limits and creation ----

void CORVScrollBar::vResize(ORV::CArea area) {
    if (s_backArea.Get(*this)->GetJSObject().IsNull()) GetScrollBarInfos();
    const ORV::CArea* back = s_backArea.Get(*this);
    const ORV::Rect bg = back->GetRect(back->GetJSObject());
    const bool upVisible = s_nearVisible.Get(*this);
    const bool downVisible = s_farVisible.Get(*this);
    // In 64 bits: a bar placed at the edge of the 32-bit range keeps limits within it.
    const int min = ORV::ClampedToInt(int64_t{bg.GetTop()} + (upVisible ? s_nearButton.Get(*this) : 0));
    const int max = ORV::ClampedToInt(int64_t{bg.GetBottom()} - (downVisible ? s_farButton.Get(*this) : 0) -
                                      ThumbRect()->GetHeight());
    area.SetLimitVerDragMove(m_handle, min, max);
}

void CORVScrollBar::onFinishCreate(ORV::CArea) {
    SubscribeHandleScroll();
    GetScrollBarInfos();
}

// ---- thumb offset to content offset ----

// Every thumb pixel of the run maps to the content: from the run's top (offset upH, content 0) to
// its end (content − visible), clamped, so no part of the content is out of reach.
void CORVScrollBar::HandleScroll(ORV::CCtrlBase sender, ORV::ORVArray values) {
    if (values.GetCount() < 2) return;
    GetScrollBarInfos();
    if (!sender.IsVisible()) return;
    const int w = values[1].AsInt();
    const int height = sender.GetRect(sender.GetJSObject()).GetHeight();
    if (height <= 0) return;
    const int upH = s_nearButton.Get(*this);
    const double run = double(height) - s_thumbLength.Get(*this) - s_farButton.Get(*this) - upH;
    const double range = double(s_docLength.Get(*this)) - s_visibleLength.Get(*this);
    const double x = ORV::scroll::ContentOffset(double(w) - upH, run, range);  // in double: w can be at the int limit
    ORV::CArea* owner = s_ownerArea.Get(*this);
    if (!owner->GetJSObject().IsNull()) ORV::scroll::ScrollOwner(*owner, true, ORV::Truncated(-x));
    sender.DispatchCustomEvent(kScrolledEvent, ORV::scroll::EventWord(ORV::Truncated(x)), ORV::scroll::kUnused,
                               ORV::scroll::kUnused, ORV::scroll::kUnused);
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(ScrollBar, CORVScrollBar)

extern "C" {
ORVKERNEL_API void ScrollBar_SetBgDrawImgMode(CORVScrollBar* p, int32_t imageMode) try {
    p->SetBgDrawImgMode(InBool(imageMode));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t ScrollBar_IsBgDrawImgMode(CORVScrollBar* p) try {
    return OutBool(p->IsBgDrawImgMode());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void ScrollBar_SetDocHeight(CORVScrollBar* p, int32_t height) try {
    p->WriteDocHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t ScrollBar_GetDocHeight(CORVScrollBar* p) try { return p->GetDocHeight(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void ScrollBar_SetVisibleHeight(CORVScrollBar* p, int32_t height) try {
    p->WriteVisibleHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t ScrollBar_GetVisibleHeight(CORVScrollBar* p) try {
    return p->GetVisibleHeight();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void ScrollBar_SetBgColor(CORVScrollBar* p, ORVColor color) try {
    p->SetBgColor(InColor(color));
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetBgImgPath(CORVScrollBar* p, const ORVStrRecord* path) try {
    p->SetBgImgPath(InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetBgImgSrcNine(CORVScrollBar* p, const ORVStrRecord* source, const ORVStrRecord* nine) try {
    p->SetBgImgSrcNine(InText(source), InText(nine));
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetThumbImgPath(CORVScrollBar* p, int32_t state, const ORVStrRecord* path) try {
    p->SetThumbImgPath(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetThumbImgSrcNine(CORVScrollBar* p, int32_t state, const ORVStrRecord* source,
                                                const ORVStrRecord* nine) try {
    p->SetThumbImgSrcNine(state, InText(source), InText(nine));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t ScrollBar_GetThumbX(CORVScrollBar* p) try { return p->GetThumbX(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t ScrollBar_GetThumbY(CORVScrollBar* p) try { return p->GetThumbY(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t ScrollBar_GetThumbWidth(CORVScrollBar* p) try { return p->GetThumbWidth(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t ScrollBar_GetThumbHeight(CORVScrollBar* p) try {
    return p->GetThumbHeight();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void ScrollBar_SetThumbWidth(CORVScrollBar* p, int32_t width) try {
    p->SetThumbWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetThumbHeight(CORVScrollBar* p, int32_t height) try {
    p->SetThumbHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetUpBtnImgPath(CORVScrollBar* p, int32_t state, const ORVStrRecord* path) try {
    p->SetUpBtnImgPath(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetUpBtnImgSrcNine(CORVScrollBar* p, int32_t state, const ORVStrRecord* source,
                                                const ORVStrRecord* nine) try {
    p->SetUpBtnImgSrcNine(state, InText(source), InText(nine));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t ScrollBar_GetUpButtonX(CORVScrollBar* p) try { return p->GetUpButtonX(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t ScrollBar_GetUpButtonY(CORVScrollBar* p) try { return p->GetUpButtonY(); } ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t ScrollBar_GetUpButtonWidth(CORVScrollBar* p) try {
    return p->GetUpButtonWidth();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t ScrollBar_GetUpButtonHeight(CORVScrollBar* p) try {
    return p->GetUpButtonHeight();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void ScrollBar_SetUpButtonWidth(CORVScrollBar* p, int32_t width) try {
    p->SetUpButtonWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetUpButtonHeight(CORVScrollBar* p, int32_t height) try {
    p->SetUpButtonHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetDownBtnImgPath(CORVScrollBar* p, int32_t state, const ORVStrRecord* path) try {
    p->SetDownBtnImgPath(state, InText(path));
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetDownBtnImgSrcNine(CORVScrollBar* p, int32_t state, const ORVStrRecord* source,
                                                  const ORVStrRecord* nine) try {
    p->SetDownBtnImgSrcNine(state, InText(source), InText(nine));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t ScrollBar_GetDownButtonX(CORVScrollBar* p) try {
    return p->GetDownButtonX();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t ScrollBar_GetDownButtonY(CORVScrollBar* p) try {
    return p->GetDownButtonY();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t ScrollBar_GetDownButtonWidth(CORVScrollBar* p) try {
    return p->GetDownButtonWidth();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API int32_t ScrollBar_GetDownButtonHeight(CORVScrollBar* p) try {
    return p->GetDownButtonHeight();
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void ScrollBar_SetDownButtonWidth(CORVScrollBar* p, int32_t width) try {
    p->SetDownButtonWidth(width);
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetDownButtonHeight(CORVScrollBar* p, int32_t height) try {
    p->SetDownButtonHeight(height);
} ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetOwnerArea(CORVScrollBar* p, ORVEngineHandle* area) try {
    p->SetOwnerArea(InArea(area));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVEngineHandle* ScrollBar_GetOwnerArea(CORVScrollBar* p) try {
    return OutHandle(p->GetOwnerArea());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void ScrollBar_SetInsideCtrl(CORVScrollBar* p, int32_t inside) try {
    p->SetInsideCtrl(InBool(inside));
} ORV_FLAT_CATCH
ORVKERNEL_API int32_t ScrollBar_IsInsideCtrl(CORVScrollBar* p) try {
    return OutBool(p->IsInsideCtrl());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void ScrollBar_SetOwnerCtrl(CORVScrollBar* p, ORVEngineHandle* control) try {
    p->SetOwnerCtrl(InControl(control));
} ORV_FLAT_CATCH
ORVKERNEL_API ORVEngineHandle* ScrollBar_GetOwnerCtrl(CORVScrollBar* p) try {
    return OutHandle(*p->GetOwnerCtrl());
} ORV_FLAT_CATCH_RESULT
ORVKERNEL_API void ScrollBar_SetScrollPos(CORVScrollBar* p, int32_t pos) try { p->SetScrollPos(pos); } ORV_FLAT_CATCH
ORVKERNEL_API void ScrollBar_SetScrollInfo(CORVScrollBar* p, int32_t docHeight, int32_t visibleHeight, int32_t pos) try {
    p->SetScrollInfo(docHeight, visibleHeight, pos);
} ORV_FLAT_CATCH
}
