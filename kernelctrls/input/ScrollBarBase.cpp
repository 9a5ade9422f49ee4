#include "input/ScrollBarBase.h"

#include "frame/CtrlAccess.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "input/ScrollParts.h"
#include "orv/JsCppAPIs.h"

using ORV::StrWrapper;

// ---- member variables and geometry ----

template <class T>
int CORVScrollBarBase<T>::Var(int index) {
    return ORV::ReadMemberVar(this->m_handle, index).AsInt();
}
template <class T>
void CORVScrollBarBase<T>::SetVar(int index, int value) {
    ORV::WriteMemberVar(this->m_handle, index, CORVValue(value));
}

template <class T>
ORV::CArea* CORVScrollBarBase<T>::MemberVar_ThumbArea() {
    return ORV::AccessPointerVar<ORV::CArea>(this->m_handle, s_thumbArea);
}
template <class T>
ORV::CArea* CORVScrollBarBase<T>::MemberVar_OwnerArea() {
    return ORV::AccessPointerVar<ORV::CArea>(this->m_handle, s_ownerArea);
}
template <class T>
ORV::CCtrlBase* CORVScrollBarBase<T>::MemberVar_OwnerCtrl() {
    return ORV::AccessPointerVar<ORV::CCtrlBase>(this->m_handle, s_ownerCtrl);
}

template <class T>
ORV::Rect CORVScrollBarBase<T>::AreaRectOf(const char* area) {
    const ORV::CArea found = ORV::AreaOf(*this, area);
    return found.GetRect(found.GetJSObject());
}

template <class T>
CRelativeLayout* CORVScrollBarBase<T>::ThumbLayout(bool create) {
    return MemberVar_ThumbArea()->GetLayout(this->m_handle, create);
}

template <class T>
int CORVScrollBarBase<T>::ThumbOffset() {
    CRelativeLayout* layout = ThumbLayout();
    if (!layout) return 0;
    return ORV::Truncated(T::kVertical ? layout->GetVerValue() : layout->GetHorValue());
}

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
    *MemberVar_OwnerArea() = area;
}
template <class T>
ORV::CArea& CORVScrollBarBase<T>::GetOwnerArea() {
    return *MemberVar_OwnerArea();
}
template <class T>
void CORVScrollBarBase<T>::SetOwnerCtrl(const ORV::CCtrlBase& control) {
    *MemberVar_OwnerCtrl() = control;
}
template <class T>
ORV::CCtrlBase* CORVScrollBarBase<T>::GetOwnerCtrl() {
    return MemberVar_OwnerCtrl();
}
template <class T>
void CORVScrollBarBase<T>::SetInsideCtrl(bool inside) {
    ORV::WriteMemberVar(this->m_handle, s_inside, CORVValue(inside));
}
template <class T>
bool CORVScrollBarBase<T>::IsInsideCtrl() {
    return ORV::ReadMemberVar(this->m_handle, s_inside).AsBool();
}

// ---- appearance ----

template <class T>
void CORVScrollBarBase<T>::SetBgDrawImgMode(bool imageMode) {
    this->SetPropValue(StrWrapper("bDrawColor"), CORVValue(!imageMode), true);
}
template <class T>
bool CORVScrollBarBase<T>::IsBgDrawImgMode() {
    return !this->GetPropValue(StrWrapper("bDrawColor")).AsBool();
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
    ORV::scroll::StartRepeat(*this, function, Var(s_totalTime), Var(s_timerId), withArgument);
}

template <class T>
void CORVScrollBarBase<T>::PressButton(void (T::*step)(bool), const char* function) {
    ORV::CJsCppAPIs::SetCapture(this->m_handle, false);
    (Self().*step)(false);
    StartRepeat(function, true);
}

// The button lengths are those in use before the refresh; the track runs between the buttons.
template <class T>
void CORVScrollBarBase<T>::PressTrack(int at) {
    const int nearLength = Var(s_nearButton);
    const int farLength = Var(s_farButton);
    const ORV::Rect bar = this->GetRect();
    Self().GetScrollBarInfos();
    ORV::CCtrlBase* owner = MemberVar_OwnerCtrl();
    if (!owner->GetJSObject().IsNull()) owner->SetDragMoving(true);
    if (MemberVar_ThumbArea()->GetStartDrag(this->m_handle)) return;
    const int start = T::kVertical ? bar.GetTop() : bar.GetLeft();
    const int end = T::kVertical ? bar.GetBottom() : bar.GetRight();
    if (at < start + nearLength || at > end - farLength) return;
    SetVar(s_middle, at);
    Self().OnScrollMiddleTimer();
    StartRepeat("OnScrollMiddleTimer", false);
}

template <class T>
void CORVScrollBarBase<T>::mouseUp(int x, int y) {
    ORV::scroll::EndPress(*this, Var(s_timerId), *MemberVar_OwnerCtrl(), x, y);
}

template <class T>
void CORVScrollBarBase<T>::OnLButtonDown(int, int) {
    if (MemberVar_ThumbArea()->GetStartDrag(this->m_handle)) m_dragOffset = ThumbOffset();
}

template <class T>
void CORVScrollBarBase<T>::OnMouseMove(int, int) {
    if (!MemberVar_ThumbArea()->GetStartDrag(this->m_handle)) return;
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

template class CORVScrollBarBase<CORVScrollBar>;
template class CORVScrollBarBase<CORVHScrollBar>;
