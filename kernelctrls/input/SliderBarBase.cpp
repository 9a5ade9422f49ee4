/*
 * Holds the bodies of what both sliders share, written once as a template over the slider type T.
 * Calls go to T::kNames for the area and property names and to T::kValueEvent for the event, so
 * the slider type alone decides what is touched. Appearance and download level live in control
 * properties or in the slider area's graphics, while the range, the gap and the drag flag live in
 * member variables read and written per control through *this.
 */
#include "input/SliderBarBase.h"

#include "frame/CtrlAccess.h"
#include "input/ScrollParts.h"
#include "input/SliderBar.h"
#include "input/SliderParts.h"
#include "input/VerSliderBar.h"

using ORV::StrWrapper;

// ---- member variables, areas, events ----

template <class T>
ORV::Rect CORVSliderBarBase<T>::AreaRectOf(const char* area) {
    // The area is kept in a local because GetRect needs the JS object of that same area.
    const ORV::CArea found = ORV::AreaOf(*this, area);
    return found.GetRect(found.GetJSObject());
}

template <class T>
void CORVSliderBarBase<T>::RaiseValue(int value) {
    // The value travels as the first event word, the other three being unused. Nothing is stored
    // or clamped here, so the caller passes the final value. The this-> is required: the base
    // class depends on T, and an unqualified name would not be looked up in it.
    this->DispatchCustomEvent(T::kValueEvent, ORV::scroll::EventWord(value), ORV::scroll::kUnused,
                              ORV::scroll::kUnused, ORV::scroll::kUnused);
}

template <class T>
void CORVSliderBarBase<T>::EndDrag() {
    // Clears the flag only; mouse capture and the slider's position are not touched.
    s_mouseDown.Set(*this, false);
}

// ---- pictures and colours ----

template <class T>
void CORVSliderBarBase<T>::SetBackgroundImage(const StrWrapper& path) {
    // The area is switched to picture drawing before the path is stored, so of this and
    // SetBackgroundColor the later call decides what is drawn; the other's property keeps its
    // value.
    ORV::slider::SetAreaPicture(*this, T::kNames.background, T::kNames.backImage, path);
}
template <class T>
StrWrapper CORVSliderBarBase<T>::GetBackgroundImage() {
    return this->PropText(T::kNames.backImage);
}
template <class T>
void CORVSliderBarBase<T>::SetSlotImage(const StrWrapper& path) {
    ORV::slider::SetAreaPicture(*this, T::kNames.slot, T::kNames.slotImage, path);
}
template <class T>
StrWrapper CORVSliderBarBase<T>::GetSlotImage() {
    return this->PropText(T::kNames.slotImage);
}
template <class T>
void CORVSliderBarBase<T>::SetDownloadImg(const StrWrapper& path) {
    ORV::slider::SetAreaPicture(*this, T::kNames.download, T::kNames.downloadImage, path);
}
template <class T>
StrWrapper CORVSliderBarBase<T>::GetDownloadImg() {
    return this->PropText(T::kNames.downloadImage);
}
template <class T>
void CORVSliderBarBase<T>::SetForeImage(const StrWrapper& path) {
    ORV::slider::SetAreaPicture(*this, T::kNames.foreground, T::kNames.foreImage, path);
}
template <class T>
StrWrapper CORVSliderBarBase<T>::GetForeImage() {
    return this->PropText(T::kNames.foreImage);
}
template <class T>
void CORVSliderBarBase<T>::SetSliderImage(Enum<ORV::UISTATE> state, const StrWrapper& path) {
    // Unlike the area pictures, this goes straight to the graphic of the given state, and does not
    // switch the slider between picture and colour.
    ORV::slider::SetSliderPicture(*this, T::kNames.slider, state, path);
}
template <class T>
StrWrapper CORVSliderBarBase<T>::GetSliderImage(Enum<ORV::UISTATE> state) {
    return ORV::slider::SliderPicture(*this, T::kNames.slider, state);
}
template <class T>
void CORVSliderBarBase<T>::SetDrawColor(bool drawColor) {
    this->SetProp(T::kNames.drawColor, drawColor);
}
template <class T>
bool CORVSliderBarBase<T>::GetDrawColor() {
    return this->PropBool(T::kNames.drawColor);
}
template <class T>
void CORVSliderBarBase<T>::SetBackgroundColor(const ORV::Color& color) {
    ORV::slider::SetAreaColor(*this, T::kNames.background, T::kNames.backColor, color);
}
template <class T>
ORV::Color CORVSliderBarBase<T>::GetBackgroundColor() {
    return this->PropColor(T::kNames.backColor);
}
template <class T>
void CORVSliderBarBase<T>::SetSlotColour(const ORV::Color& color) {
    ORV::slider::SetAreaColor(*this, T::kNames.slot, T::kNames.slotColor, color);
}
template <class T>
ORV::Color CORVSliderBarBase<T>::SlotColour() {
    return this->PropColor(T::kNames.slotColor);
}
template <class T>
void CORVSliderBarBase<T>::SetDownloadColor(const ORV::Color& color) {
    ORV::slider::SetAreaColor(*this, T::kNames.download, T::kNames.downloadColor, color);
}
template <class T>
ORV::Color CORVSliderBarBase<T>::GetDownloadColor() {
    return this->PropColor(T::kNames.downloadColor);
}
template <class T>
void CORVSliderBarBase<T>::SetPassColor(const ORV::Color& color) {
    // Shares the foreground area with SetForeImage, so each call overrides the other's drawing
    // mode.
    ORV::slider::SetAreaColor(*this, T::kNames.foreground, T::kNames.passColor, color);
}
template <class T>
ORV::Color CORVSliderBarBase<T>::GetPassColor() {
    return this->PropColor(T::kNames.passColor);
}
template <class T>
ORV::Color CORVSliderBarBase<T>::GetSliderColor(Enum<ORV::UISTATE> state) {
    return ORV::slider::SliderColor(*this, T::kNames.slider, state);
}

// ---- levels and range ----

template <class T>
void CORVSliderBarBase<T>::SetDownloadVisible(bool visible) {
    this->SetProp(T::kNames.downloadVisible, visible);
}
template <class T>
bool CORVSliderBarBase<T>::GetDownloadVisible() {
    return this->PropBool(T::kNames.downloadVisible);
}
template <class T>
bool CORVSliderBarBase<T>::GetPassVisible() {
    return this->PropBool(T::kNames.passVisible);
}
template <class T>
int CORVSliderBarBase<T>::GetGap() {
    return s_gap.Get(*this);
}
template <class T>
void CORVSliderBarBase<T>::SetDownloadCurPos(int percent) {
    this->SetProp(T::kNames.downloadPos, percent);
}
template <class T>
int CORVSliderBarBase<T>::GetDownloadCurPos() {
    return this->PropInt(T::kNames.downloadPos);
}
template <class T>
void CORVSliderBarBase<T>::SetRange(int start, int end) {
    // The ends are not ordered or compared. PixelOf copes with a reversed range: for 100 to 0,
    // value 25 on a 200-pixel slot gives 200 × (−75) ÷ (−100) = 150.
    s_startValue.Set(*this, start);
    s_endValue.Set(*this, end);
}
template <class T>
int CORVSliderBarBase<T>::GetMinRange() {
    return s_startValue.Get(*this);
}
template <class T>
int CORVSliderBarBase<T>::GetMaxRange() {
    return s_endValue.Get(*this);
}

// The bodies are visible in this source file only, so a further slider type needs its own line
// here or its calls fail to link.
template class CORVSliderBarBase<CORVSliderBar>;
template class CORVSliderBarBase<CORVVerSliderBar>;
