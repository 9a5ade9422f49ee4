/*
 * Converts between a position in the content and the place of a thumb in a horizontal track, in
 * both directions. SetScrollInfo and SetScrollPos go from content to thumb; the button, page and
 * drag paths move the thumb and raise its event, and HandleScroll turns the reported offset back
 * into a content offset, scrolls the owner area and raises the scrolled event. The lengths, button
 * widths and areas live in member variables looked up per control, so methods that depend on the
 * layout call GetScrollBarInfos before they read them. Thumb offsets count from the bar's left
 * edge and therefore include the left button's width.
 */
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

// The list is a function-local static, built on the first call, so a caller that runs during
// static initialisation still gets a complete one. Each entry ties a script name to its accessor
// and, for the plain values, to the default.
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

#define ORV_KC_CLASS CORVHScrollBar

namespace {

// Binding this reference calls MemberVars() while the file's statics are initialised, so the list
// does not wait for a first use by a control.
const ORV::MemberVarList& s_hScrollBarVars = CORVHScrollBar::MemberVars();

const ORV::ScriptTable<CORVHScrollBar> s_hScrollBarScripts{ORV_KC_HSCROLLBAR_METHODS(ORV_KC_SCRIPT)};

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
#define ORV_KC_TARGET CORVScrollBarBase::
// Only the first of the four method groups is forwarded to the base. The groups passed as
// ORV_KC_NONE expand to nothing here, and the bar's own methods are written out below.
ORV_KC_SCROLLBARS_METHODS(ORV_KC_FORWARD, ORV_KC_NONE, ORV_KC_NONE, ORV_KC_NONE)
#undef ORV_KC_TARGET
ORV::CArea* CORVHScrollBar::MemberVar_ThumbArea() { return CORVScrollBarBase::MemberVar_ThumbArea(); }
ORV::CArea* CORVHScrollBar::MemberVar_OwnerArea() { return CORVScrollBarBase::MemberVar_OwnerArea(); }
ORV::CCtrlBase* CORVHScrollBar::MemberVar_OwnerCtrl() { return CORVScrollBarBase::MemberVar_OwnerCtrl(); }

// ---- member variables and areas ----

ORV::Rect* CORVHScrollBar::AreaRectObject(const char* area) {
    // The result points at the area's rectangle object, so the size setters below change the
    // laid-out rectangle itself. Without a rectangle they get one scratch object shared by all
    // bars and reset at each such call: writes to it have no effect on the layout, and its
    // contents must not be kept.
    const ORV::CArea found = ORV::AreaOf(*this, area);
    ORV::Rect* rect = found.GetRectObject(found.GetJSObject());
    static ORV::Rect scratch;
    if (!rect) scratch = ORV::Rect();
    return rect ? rect : &scratch;
}

// ---- refresh ----

void CORVHScrollBar::GetScrollBarInfos() {
    *s_thumbArea.Get(*this) = ORV::AreaOf(*this, "Thumb");
    // This is the width as laid out now. A width just written to the thumb's layout shows up here
    // only once the layout has been applied and this method runs again.
    s_thumbLength.Set(*this, AreaRectOf("Thumb").GetWidth());
    const bool leftVisible = PropBool("bLeftBtnVisible");
    const bool rightVisible = PropBool("bRightBtnVisible");
    s_nearVisible.Set(*this, leftVisible);
    s_farVisible.Set(*this, rightVisible);
    // A hidden button counts as 0 wide, which lets the track formulas subtract both widths without
    // asking about visibility. In a bar 300 wide with 17 px buttons the track is 266, or 283 with
    // the left one hidden.
    s_nearButton.Set(*this, leftVisible ? AreaRectOf("ButtonLeft").GetWidth() : 0);
    s_farButton.Set(*this, rightVisible ? AreaRectOf("ButtonRight").GetWidth() : 0);
}

// ---- lengths and position ----

// Sized first, then placed as SetScrollPos places it (see the vertical bar).
void CORVHScrollBar::SetScrollInfo(int docWidth, int visibleWidth, int pos) {
    // On false the call ends here, and neither the stored lengths nor the thumb's layout are
    // updated below.
    if (!ORV::scroll::ShowForContent(*this, *s_ownerArea.Get(*this), IsInsideCtrl(), false, GetRect().GetHeight(),
                                     docWidth, visibleWidth))
        return;

    // Must come before the button widths are read, as they may have changed with the layout or
    // with a button's visibility.
    GetScrollBarInfos();
    s_docLength.Set(*this, docWidth);
    s_visibleLength.Set(*this, visibleWidth);
    const int leftW = s_nearButton.Get(*this);
    const double track = double(GetRect().GetWidth()) - s_farButton.Get(*this) - leftW;
    const int length = ORV::scroll::ThumbLength(track, docWidth, visibleWidth);
    // The thumb travels over the track less its own new length. That length is taken from the
    // local value, because s_thumbLength still holds the width from before this change. With a
    // track of 266 and a length of 66 the travel is 200.
    if (CRelativeLayout* layout = ThumbLayout()) {
        layout->SetHorValue(ORV::scroll::ThumbOffsetFor(pos, track - length, docWidth, visibleWidth, leftW));
        layout->SetWidthValue(length);
    }
    SetNeedDraw(true);
    ReDraw();
    // Unlike SetScrollPos, this method does not raise the thumb event itself.
    ReSize(false);
}

void CORVHScrollBar::SetScrollPos(int pos) {
    GetScrollBarInfos();
    const int leftW = s_nearButton.Get(*this);
    // The run is the distance the thumb's left edge can travel: 300 - 66 - 17 - 17 = 200 for a 300
    // px bar with a 66 px thumb and 17 px buttons. Double arithmetic keeps extreme widths from
    // overflowing an int.
    const double run = double(GetRect().GetWidth()) - s_thumbLength.Get(*this) - s_farButton.Get(*this) - leftW;
    if (s_docLength.Get(*this) == s_visibleLength.Get(*this)) return;  // no range: the thumb stays, nothing is raised
    const int offset = ORV::scroll::ThumbOffsetFor(pos, run, s_docLength.Get(*this), s_visibleLength.Get(*this), leftW);
    SetThumbOffset(offset);
    ReSize(false);
    ReDraw();
    // Raised last, when the thumb already has its new offset, because the handler of this event is
    // what moves the content.
    RaiseThumbEvent(offset);
}

// Only stores the length. The thumb keeps its size and place until SetScrollInfo or another
// positioning call uses the value.
void CORVHScrollBar::SetDocWidth(int width) { s_docLength.Set(*this, width); }
int CORVHScrollBar::GetDocWidth() { return s_docLength.Get(*this); }
void CORVHScrollBar::SetVisibleWidth(int width) { s_visibleLength.Set(*this, width); }
int CORVHScrollBar::GetVisibleWidth() { return s_visibleLength.Get(*this); }

// ---- thumb and buttons ----

int CORVHScrollBar::GetThumbX() { return AreaRectOf("Thumb").GetX(); }
int CORVHScrollBar::GetThumbY() { return AreaRectOf("Thumb").GetY(); }
int CORVHScrollBar::GetThumbWidth() { return AreaRectOf("Thumb").GetWidth(); }
int CORVHScrollBar::GetThumbHeight() { return AreaRectOf("Thumb").GetHeight(); }
// Changes the rectangle, not the width value in the thumb's layout that SetScrollInfo writes. The
// stored thumb width follows at the next GetScrollBarInfos.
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
    // Both arguments stand for the same step method, once as a member pointer and once by its
    // script name, so they have to be changed together.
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
    // Content longer than the bar is scaled by run / (doc - width): with a run of 200, a bar of
    // 300 and a document of 1100, a step of 20 gives 200 * 20 / 800 = 5 px. For shorter content
    // the denominator is the run itself, so the step comes out unconverted.
    const double denominator = doc > width ? double(doc) - width : run;
    // Reached when the content is no longer than the bar and the thumb fills the track, leaving a
    // run of 0 to divide by.
    if (denominator == 0) return 0;
    const double delta = run * step / denominator;
    // With a document of 5300 the same step gives 0.8 px and is raised to 1. A zero or negative
    // step is not raised.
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
        // The distance left is compared with the step before conversion, not with delta. With a
        // step of 20 and a delta of 5, a thumb 15 px from the end goes straight to it instead of
        // moving 5 px.
        if (thumb.GetLeft() - leftEnd < step) {
            SetThumbOffset(leftW);
            ReSize(false);
            ReDraw();
        } else {
            // The lower bound is the left button's width, the offset at which the thumb touches
            // that button.
            SetThumbOffset(std::max(leftW, ORV::Truncated(ThumbOffset() - delta)));
        }
        // Uses the area that GetScrollBarInfos stored at the top of this call.
        s_thumbArea.Get(*this)->ReSize(m_handle);
        SetNeedDraw(true);
        ReDraw();
    }
    // Runs even if the thumb was already at the end and did not move. The offset is read back, so
    // it is the one now in effect.
    RaiseThumbEvent(ThumbOffset());
}

void CORVHScrollBar::OnScrollRightTimer(bool byThumb) {
    GetScrollBarInfos();
    const ORV::Rect bar = GetRect();
    const ORV::Rect thumb = AreaRectOf("Thumb");
    const int64_t rightStart = int64_t{bar.GetRight()} - s_farButton.Get(*this);
    // The offset at which the thumb's right edge meets the right button. For a bar from 100 to 400
    // with a 17 px button and a 66 px thumb it is 383 - 100 - 66 = 217, which equals the left
    // button's 17 plus the run of 200.
    const int lastOffset = ORV::ClampedToInt(rightStart - bar.GetLeft() - s_thumbLength.Get(*this));
    const int step = byThumb ? thumb.GetWidth() : PropInt("iStep");
    const double delta = StepDelta(byThumb, step);
    if (int64_t{thumb.GetRight()} < rightStart) {
        // As on the left side, the raw step decides whether the thumb jumps to the end; otherwise
        // it moves by delta, capped at the last offset.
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

// Pages towards the stored x until the thumb covers it, edges included. With a thumb from 100 to
// 166 and x at 250, one page leads to 166-232 and the next to 232-298, where paging stops.
void CORVHScrollBar::OnScrollMiddleTimer() {
    const int middleX = s_middle.Get(*this);
    GetScrollBarInfos();
    const ORV::Rect thumb = AreaRectOf("Thumb");
    if (middleX < thumb.GetLeft())
        OnScrollLeftTimer(true);
    else if (middleX > thumb.GetRight())
        OnScrollRightTimer(true);
    // The page step has already raised the event, so a tick that pages raises it twice with the
    // same offset, and a tick that finds the thumb under x raises it once.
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
    // The thumb's width is taken off because the limits apply to its left edge, in the same
    // coordinates as the background. For a background from 100 to 400, 17 px buttons and a 66 px
    // thumb they are 117 and 317.
    const int max = ORV::ClampedToInt(int64_t{bg.GetRight()} - (rightVisible ? s_farButton.Get(*this) : 0) -
                                      AreaRectOf("Thumb").GetWidth());
    area.SetLimitHorDragMove(m_handle, min, max);
}

// From here on thumb events reach HandleScroll, without which a moved thumb would not scroll the
// owner.
void CORVHScrollBar::onFinishCreate(ORV::CArea) { SubscribeHandleScroll(); }

// ---- thumb offset to content offset ----

// As the vertical bar maps it: proportional over the run, clamped to [0, doc - vis]. A hidden bar
// still maps (its SetScrollPos reaches the owner through here).
void CORVHScrollBar::HandleScroll(const ORV::CCtrlBase& sender, const ORV::ORVArray& values) {
    // The thumb offset is the second value, so a shorter array holds nothing to map.
    if (values.GetCount() < 2) return;
    GetScrollBarInfos();
    const int w = values[1].AsInt();
    const int leftW = s_nearButton.Get(*this);
    const double run = double(GetRect().GetWidth()) - s_thumbLength.Get(*this) - s_farButton.Get(*this) - leftW;
    const double range = double(s_docLength.Get(*this)) - s_visibleLength.Get(*this);
    // Taking off the left button makes the start of the track 0. An offset of 117 with a 17 px
    // button, a run of 200 and a range of 800 maps to 100 / 200 * 800 = 400.
    const double x = ORV::scroll::ContentOffset(double(w) - leftW, run, range);  // in double: w can be at the int limit
    ORV::CArea* owner = s_ownerArea.Get(*this);
    // The owner area is optional. The offset is negated because the content moves left as the
    // thumb moves right.
    if (!owner->GetJSObject().IsNull()) ORV::scroll::ScrollOwner(*owner, false, ORV::Truncated(-x));
    // Sent through the control that raised the thumb event, with or without an owner area, and
    // after the owner has been scrolled.
    ORV::CCtrlBase(sender).DispatchCustomEvent(kScrolledEvent, ORV::scroll::EventWord(ORV::Truncated(x)),
                                               ORV::scroll::kUnused, ORV::scroll::kUnused, ORV::scroll::kUnused);
}

#undef ORV_KC_CLASS
