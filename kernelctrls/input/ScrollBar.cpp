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

int CORVScrollBar::s_thumbRect = -1;
int CORVScrollBar::s_backArea = -1;

// "ThumbRect" points at the thumb area's own rectangle, which the engine owns: no deleter, and no
// copier, so a clone starts without one and its first refresh points it at its own thumb.
ORV::MemberVarList& CORVScrollBar::MemberVars() {
    const CORVValue none(static_cast<void*>(nullptr));
    static ORV::MemberVarList vars{
        {"DocHeight", &s_docLength, CORVValue(-1)},
        {"VisibleHeight", &s_visibleLength, CORVValue(-1)},
        {"TimerID", &s_timerId, CORVValue(3110)},
        {"TotalTime", &s_totalTime, CORVValue(400)},
        {"ThumbHeight", &s_thumbLength, CORVValue(60)},
        {"UpBtnHeight", &s_nearButton, CORVValue(17)},
        {"DownBtnHeight", &s_farButton, CORVValue(17)},
        {"MiddleY", &s_middle, CORVValue(-1)},
        {"ThumbRect", &s_thumbRect, none},
        {"Inside", &s_inside, CORVValue(false)},
        {"UpBtnVisible", &s_nearVisible, CORVValue(true)},
        {"DownBtnVisible", &s_farVisible, CORVValue(true)},
        {"ThumbArea", &s_thumbArea, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"BackArea", &s_backArea, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"OwnerArea", &s_ownerArea, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
        {"OwnerCtrl", &s_ownerCtrl, none, ORV::DeleteObjectVarValue, ORV::CopyObjectVarValue},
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
    return ORV::AccessPointerVar<ORV::CArea>(m_handle, s_backArea, create);
}
void CORVScrollBar::WriteDocHeight(int height) { SetVar(s_docLength, height); }
void CORVScrollBar::WriteVisibleHeight(int height) { SetVar(s_visibleLength, height); }

ORV::Rect* CORVScrollBar::ThumbRect() {
    auto* rect = static_cast<ORV::Rect*>(ORV::ReadMemberVar(m_handle, s_thumbRect).AsPtr());
    if (!rect) {
        GetScrollBarInfos();
        rect = static_cast<ORV::Rect*>(ORV::ReadMemberVar(m_handle, s_thumbRect).AsPtr());
    }
    static ORV::Rect scratch;
    if (!rect) scratch = ORV::Rect();
    return rect ? rect : &scratch;
}

// ---- refresh ----

void CORVScrollBar::GetScrollBarInfos() {
    // Bound once; a clone's name its own copies of the areas from the start.
    ORV::CArea* back = MemberVar_BackArea(true);
    if (back->GetJSObject().IsNull()) *back = ORV::AreaOf(*this, "Background");
    ORV::CArea* thumb = MemberVar_ThumbArea();
    if (thumb->GetJSObject().IsNull()) *thumb = ORV::AreaOf(*this, "Thumb");

    ORV::Rect* rect = thumb->GetRectObject(thumb->GetJSObject());
    ORV::WriteMemberVar(m_handle, s_thumbRect, CORVValue(static_cast<void*>(rect)));
    SetVar(s_thumbLength, rect ? rect->GetHeight() : 0);

    const bool upVisible = GetPropValue(StrWrapper("bUpBtnVisible")).AsBool();
    ORV::WriteMemberVar(m_handle, s_nearVisible, CORVValue(upVisible));
    SetVar(s_nearButton, upVisible ? GetPropValue(StrWrapper("buttonUpHeight")).AsInt() : 0);
    const bool downVisible = GetPropValue(StrWrapper("bDownBtnVisible")).AsBool();
    ORV::WriteMemberVar(m_handle, s_farVisible, CORVValue(downVisible));
    SetVar(s_farButton, downVisible ? AreaRectOf("ButtonDown").GetHeight() : 0);
}

// ---- lengths and position ----

// The thumb is sized first and then placed as SetScrollPos places it, so that the place agrees
// with what a later drag, step or owner's SetScrollPos computes, whatever the thumb's length.
void CORVScrollBar::SetScrollInfo(int docHeight, int visibleHeight, int pos) {
    if (!ORV::scroll::ShowForContent(*this, *MemberVar_OwnerArea(), IsInsideCtrl(), true, GetRect().GetWidth(),
                                     docHeight, visibleHeight))
        return;

    SetVar(s_docLength, docHeight);
    SetVar(s_visibleLength, visibleHeight);
    GetScrollBarInfos();
    const int upH = Var(s_nearButton);
    const double track = double(GetRect().GetHeight()) - Var(s_farButton) - upH;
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
    const int upH = Var(s_nearButton);
    const double run = double(height) - Var(s_thumbLength) - Var(s_farButton) - upH;
    SetThumbOffset(ORV::scroll::ThumbOffsetFor(pos, run, Var(s_docLength), Var(s_visibleLength), upH));
    ReSize(false);
    ReDraw();
}

void CORVScrollBar::SetDocHeight(int height) { SetVar(s_docLength, height); }
int CORVScrollBar::GetDocHeight() { return Var(s_docLength); }
void CORVScrollBar::SetVisibleHeight(int height) { SetVar(s_visibleLength, height); }
int CORVScrollBar::GetVisibleHeight() { return Var(s_visibleLength); }

// ---- thumb and buttons ----

int CORVScrollBar::GetThumbX() { return ThumbRect()->GetX(); }
int CORVScrollBar::GetThumbY() { return ThumbRect()->GetY(); }
int CORVScrollBar::GetThumbWidth() { return ThumbRect()->GetWidth(); }
int CORVScrollBar::GetThumbHeight() { return ThumbRect()->GetHeight(); }
void CORVScrollBar::SetThumbWidth(int width) { ThumbRect()->SetWidth(width); }
void CORVScrollBar::SetThumbHeight(int height) { ThumbRect()->SetHeight(height); }

int CORVScrollBar::GetUpButtonX() { return AreaRectOf("ButtonUp").GetX(); }
int CORVScrollBar::GetUpButtonY() { return AreaRectOf("ButtonUp").GetY(); }
int CORVScrollBar::GetUpButtonWidth() { return GetPropValue(StrWrapper("buttonUpWidth")).AsInt(); }
int CORVScrollBar::GetUpButtonHeight() { return GetPropValue(StrWrapper("buttonUpHeight")).AsInt(); }
void CORVScrollBar::SetUpButtonWidth(int width) { SetPropValue(StrWrapper("buttonUpWidth"), CORVValue(width), true); }
void CORVScrollBar::SetUpButtonHeight(int height) { SetPropValue(StrWrapper("buttonUpHeight"), CORVValue(height), true); }
int CORVScrollBar::GetDownButtonX() { return AreaRectOf("ButtonDown").GetX(); }
int CORVScrollBar::GetDownButtonY() { return AreaRectOf("ButtonDown").GetY(); }
int CORVScrollBar::GetDownButtonWidth() { return GetPropValue(StrWrapper("buttonDownWidth")).AsInt(); }
int CORVScrollBar::GetDownButtonHeight() { return GetPropValue(StrWrapper("buttonDownHeight")).AsInt(); }
void CORVScrollBar::SetDownButtonWidth(int width) { SetPropValue(StrWrapper("buttonDownWidth"), CORVValue(width), true); }
void CORVScrollBar::SetDownButtonHeight(int height) {
    SetPropValue(StrWrapper("buttonDownHeight"), CORVValue(height), true);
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
    const int upLen = Var(s_nearButton);
    const int64_t upBottom = int64_t{GetRect().GetTop()} + upLen;
    const int step = byThumb ? thumb->GetHeight() : GetPropValue(StrWrapper("iStep")).AsInt();
    const int64_t thumbTop = thumb->GetTop();
    if (thumbTop > upBottom) {
        if (thumbTop - upBottom < step) {
            SetThumbOffset(upLen);
            ReSize(false);
            ReDraw();
        } else {
            SetThumbOffset(ORV::ClampedToInt(int64_t{ThumbOffset()} - step));
        }
        MemberVar_ThumbArea()->ReSize(m_handle);
        SetNeedDraw(true);
        ReDraw();
    }
    RaiseThumbEvent(ThumbOffset());
}

void CORVScrollBar::OnScrollDownTimer(bool byThumb) {
    const ORV::Rect bar = GetRect();
    const ORV::Rect* thumb = ThumbRect();
    const int64_t downTop = int64_t{bar.GetBottom()} - Var(s_farButton);
    const int step = byThumb ? thumb->GetHeight() : GetPropValue(StrWrapper("iStep")).AsInt();
    const int64_t thumbBottom = thumb->GetBottom();
    if (thumbBottom < downTop) {
        if (downTop - thumbBottom < step) {
            SetThumbOffset(ORV::ClampedToInt(downTop - thumb->GetHeight() - bar.GetTop()));
            ReSize(false);
        } else {
            SetThumbOffset(ORV::ClampedToInt(int64_t{ThumbOffset()} + step));
            MemberVar_ThumbArea()->ReSize(m_handle);
        }
        ReDraw();
    }
    RaiseThumbEvent(ThumbOffset());
}

void CORVScrollBar::vBackMouseDown(ORV::CArea, int, int y) { PressTrack(y); }

void CORVScrollBar::OnScrollMiddleTimer() {
    const int middleY = Var(s_middle);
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
    if (MemberVar_BackArea(true)->GetJSObject().IsNull()) GetScrollBarInfos();
    const ORV::CArea* back = MemberVar_BackArea(true);
    const ORV::Rect bg = back->GetRect(back->GetJSObject());
    const bool upVisible = ORV::ReadMemberVar(m_handle, s_nearVisible).AsBool();
    const bool downVisible = ORV::ReadMemberVar(m_handle, s_farVisible).AsBool();
    // In 64 bits: a bar placed at the edge of the 32-bit range keeps limits within it.
    const int min = ORV::ClampedToInt(int64_t{bg.GetTop()} + (upVisible ? Var(s_nearButton) : 0));
    const int max = ORV::ClampedToInt(int64_t{bg.GetBottom()} - (downVisible ? Var(s_farButton) : 0) -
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
    const int upH = Var(s_nearButton);
    const double run = double(height) - Var(s_thumbLength) - Var(s_farButton) - upH;
    const double range = double(Var(s_docLength)) - Var(s_visibleLength);
    const double x = ORV::scroll::ContentOffset(double(w) - upH, run, range);  // in double: w can be at the int limit
    ORV::CArea* owner = MemberVar_OwnerArea();
    if (!owner->GetJSObject().IsNull()) ORV::scroll::ScrollOwner(*owner, true, ORV::Truncated(-x));
    sender.DispatchCustomEvent(kScrolledEvent, ORV::scroll::EventWord(ORV::Truncated(x)), ORV::scroll::kUnused,
                               ORV::scroll::kUnused, ORV::scroll::kUnused);
}

// ---- flat functions ----

using namespace ORV::flat;

ORV_FLAT_NEW_DELETE(ScrollBar, CORVScrollBar)

#define ORV_KC_PREFIX ScrollBar
ORV_KC_SCROLLBAR_METHODS(ORV_KC_FLAT)
#undef ORV_KC_PREFIX
#undef ORV_KC_CLASS
