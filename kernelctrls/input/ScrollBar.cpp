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

#define ORV_KC_CLASS CORVScrollBar

namespace {

const ORV::MemberVarList& s_scrollBarVars = CORVScrollBar::MemberVars();

const ORV::ScriptTable<CORVScrollBar> s_scrollBarScripts{ORV_KC_SCROLLBAR_METHODS(ORV_KC_SCRIPT)};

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
#define ORV_KC_TARGET CORVScrollBarBase::
ORV_KC_SCROLLBARS_METHODS(ORV_KC_FORWARD, ORV_KC_NONE, ORV_KC_NONE, ORV_KC_NONE)
#undef ORV_KC_TARGET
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

#undef ORV_KC_CLASS
