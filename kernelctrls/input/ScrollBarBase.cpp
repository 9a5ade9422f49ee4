/*
 * Runs the behaviour that does not depend on the axis, with T supplying the axis flag, the event
 * number and the step functions. A press on a button or on the track takes one step at once and
 * starts a repeat that mouseUp ends. A drag instead compares offsets between mouse moves and
 * raises T's thumb event when they differ. SubscribeHandleScroll has to run first for that event
 * to reach the bar's HandleScroll. The thumb's position lives in its layout, and the rest of the
 * state in member variables of the instance.
 */
#include "input/ScrollBarBase.h"

#include "frame/CtrlAccess.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "input/ScrollParts.h"
#include "orv/JsCppAPIs.h"

using ORV::StrWrapper;

// ---- member variables and geometry ----

template <class T>
ORV::CArea* CORVScrollBarBase<T>::MemberVar_ThumbArea() {
    // The static member only identifies the variable; the pointer leads to this instance's stored
    // area, so a write through it changes the bar itself.
    return s_thumbArea.Get(*this);
}
template <class T>
ORV::CArea* CORVScrollBarBase<T>::MemberVar_OwnerArea() {
    return s_ownerArea.Get(*this);
}
template <class T>
ORV::CCtrlBase* CORVScrollBarBase<T>::MemberVar_OwnerCtrl() {
    return s_ownerCtrl.Get(*this);
}

template <class T>
ORV::Rect CORVScrollBarBase<T>::AreaRectOf(const char* area) {
    // Looked up by name on each call and returned by value, so changing the result moves nothing.
    const ORV::CArea found = ORV::AreaOf(*this, area);
    return found.GetRect(found.GetJSObject());
}

template <class T>
CRelativeLayout* CORVScrollBarBase<T>::ThumbLayout(bool create) {
    return s_thumbArea.Get(*this)->GetLayout(this->m_handle, create);
}

template <class T>
int CORVScrollBarBase<T>::ThumbOffset() {
    CRelativeLayout* layout = ThumbLayout();
    // A missing layout also reads as 0, so a caller that must tell the two apart tests ThumbLayout
    // itself.
    if (!layout) return 0;
    return ORV::Truncated(T::kVertical ? layout->GetVerValue() : layout->GetHorValue());
}

// Changes the layout value only and raises no event; the caller resizes, redraws and raises the
// event as needed.
template <class T>
void CORVScrollBarBase<T>::SetThumbOffset(int offset) {
    CRelativeLayout* layout = ThumbLayout();
    if (!layout) return;
    if (T::kVertical)
        layout->SetVerValue(offset);
    else
        layout->SetHorValue(offset);
}

template <class T>
void CORVScrollBarBase<T>::RaiseThumbEvent(int offset) {
    this->DispatchCustomEvent(T::kThumbEvent, ORV::scroll::EventWord(offset), ORV::scroll::kUnused,
                              ORV::scroll::kUnused, ORV::scroll::kUnused);
}

// ---- owner ----

template <class T>
void CORVScrollBarBase<T>::SetOwnerArea(const ORV::CArea& area) {
    *s_ownerArea.Get(*this) = area;
}
template <class T>
ORV::CArea& CORVScrollBarBase<T>::GetOwnerArea() {
    return *s_ownerArea.Get(*this);
}
template <class T>
void CORVScrollBarBase<T>::SetOwnerCtrl(const ORV::CCtrlBase& control) {
    *s_ownerCtrl.Get(*this) = control;
}
template <class T>
ORV::CCtrlBase* CORVScrollBarBase<T>::GetOwnerCtrl() {
    return s_ownerCtrl.Get(*this);
}
template <class T>
void CORVScrollBarBase<T>::SetInsideCtrl(bool inside) {
    s_inside.Set(*this, inside);
}
template <class T>
bool CORVScrollBarBase<T>::IsInsideCtrl() {
    return s_inside.Get(*this);
}

// ---- appearance ----

template <class T>
void CORVScrollBarBase<T>::SetBgDrawImgMode(bool imageMode) {
    // The property holds the opposite sense: image mode true is stored as false.
    this->SetProp("bDrawColor", !imageMode);
}
template <class T>
bool CORVScrollBarBase<T>::IsBgDrawImgMode() {
    return !this->PropBool("bDrawColor");
}
template <class T>
void CORVScrollBarBase<T>::SetBgColor(const ORV::Color& color) {
    ORV::scroll::SetBackColor(*this, color);
}
template <class T>
void CORVScrollBarBase<T>::SetBgImgPath(const StrWrapper& path) {
    ORV::scroll::SetBackPicture(*this, path);
}
template <class T>
void CORVScrollBarBase<T>::SetBgImgSrcNine(const StrWrapper& source, const StrWrapper& nine) {
    ORV::scroll::SetBackSourceNine(*this, source, nine);
}
template <class T>
void CORVScrollBarBase<T>::SetThumbImgPath(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    ORV::scroll::SetPicture(*this, "Thumb", "ThumbImg", state, path);
}
template <class T>
void CORVScrollBarBase<T>::SetThumbImgSrcNine(Enum<ORV::UISTATE> state, const StrWrapper& source,
                                              const StrWrapper& nine) {
    ORV::scroll::SetSourceNine(*this, "Thumb", "ThumbImg", state, source, nine);
}

// ---- presses and the thumb drag ----

template <class T>
void CORVScrollBarBase<T>::StartRepeat(const char* function, bool withArgument) {
    ORV::scroll::StartRepeat(*this, function, s_totalTime.Get(*this), s_timerId.Get(*this), withArgument);
}

template <class T>
void CORVScrollBarBase<T>::PressButton(void (T::*step)(bool), const char* function) {
    ORV::CJsCppAPIs::SetCapture(this->m_handle, false);
    (Self().*step)(false);
    // The name must be that of the function passed as step, since the first step goes through the
    // pointer and the repeats through the name.
    StartRepeat(function, true);
}

// The button lengths are those in use before the refresh; the track runs between the buttons.
template <class T>
void CORVScrollBarBase<T>::PressTrack(int at) {
    const int nearLength = s_nearButton.Get(*this);
    const int farLength = s_farButton.Get(*this);
    const ORV::Rect bar = this->GetRect();
    Self().GetScrollBarInfos();
    ORV::CCtrlBase* owner = s_ownerCtrl.Get(*this);
    // The owner control is optional; without one the press still pages.
    if (!owner->GetJSObject().IsNull()) owner->SetDragMoving(true);
    if (s_thumbArea.Get(*this)->GetStartDrag(this->m_handle)) return;
    const int start = T::kVertical ? bar.GetTop() : bar.GetLeft();
    const int end = T::kVertical ? bar.GetBottom() : bar.GetRight();
    // Both ends count as track: with a bar from 100 to 300 and buttons of 17, positions 117 to 283
    // page.
    if (at < start + nearLength || at > end - farLength) return;
    // Stored before the call because OnScrollMiddleTimer takes no argument and reads the target
    // from here, on the repeats too.
    s_middle.Set(*this, at);
    Self().OnScrollMiddleTimer();
    StartRepeat("OnScrollMiddleTimer", false);
}

template <class T>
void CORVScrollBarBase<T>::mouseUp(int x, int y) {
    // Button and track repeats share one timer id, so the release need not know which press began.
    ORV::scroll::EndPress(*this, s_timerId.Get(*this), *s_ownerCtrl.Get(*this), x, y);
}

template <class T>
void CORVScrollBarBase<T>::OnLButtonDown(int, int) {
    // Taking the starting offset here keeps a first move that leaves the thumb in place from
    // raising an event.
    if (s_thumbArea.Get(*this)->GetStartDrag(this->m_handle)) m_dragOffset = ThumbOffset();
}

template <class T>
void CORVScrollBarBase<T>::OnMouseMove(int, int) {
    if (!s_thumbArea.Get(*this)->GetStartDrag(this->m_handle)) return;
    const int offset = ThumbOffset();
    if (offset == m_dragOffset) return;
    m_dragOffset = offset;
    RaiseThumbEvent(offset);
}

template <class T>
void CORVScrollBarBase<T>::SubscribeHandleScroll() {
    ORV::CCtrlBase* control = this->GetCtrlBase();
    control->SetEventHandle(T::kThumbEvent, control->GetFunctionHandle(StrWrapper("HandleScroll")), true,
                            CORVValue(this->m_handle));
}

// These stay below the definitions, as an explicit instantiation covers only members already
// defined at that point.
template class CORVScrollBarBase<CORVScrollBar>;
template class CORVScrollBarBase<CORVHScrollBar>;
