#pragma once
// What the two scroll bars share: their event words, the thumb-to-content mapping, the owner
// area's handling and the picture setters of their parts.
#include <algorithm>
#include <cstdint>

#include "frame/CtrlAccess.h"
#include "orv/CtrlPlugIn.h"
#include "orv/JsCppAPIs.h"
#include "orv/Objects.h"

namespace ORV::scroll {

// An unused custom-event value.
inline constexpr uint64_t kUnused = 0xFFFFFFFFu;
// An int event value, sign-extended to 64 bits.
inline uint64_t EventWord(int value) { return static_cast<uint64_t>(static_cast<int64_t>(value)); }

// The content offset for a thumb that has travelled travel pixels of a run of run pixels, over a
// content range of range pixels: proportional, clamped to [0, range]; 0 without a run.
inline double ContentOffset(double travel, double run, double range) {
    if (!(run > 0) || !(range > 0)) return 0;
    return std::clamp(travel / run * range, 0.0, range);
}

// The shortest thumb a long content gets.
inline constexpr double kMinThumb = 15;

// The thumb's length on a track of track pixels that shows visible of doc content pixels:
// proportional, at least kMinThumb, at most the whole track.
inline int ThumbLength(double track, int doc, int visible) {
    const double share = doc != 0 ? double(visible) / doc : 0;
    return Truncated(std::min(track, std::max(kMinThumb, track * share)));
}

// The thumb's offset from the bar's start for the displacement pos (0 at the start, negative when
// scrolled): proportional over the run the thumb travels, kept within it, after the near button of
// nearButton pixels. A content without range puts the thumb at the run's start.
inline int ThumbOffsetFor(int pos, double run, int doc, int visible, int nearButton) {
    const double range = double(doc) - visible;
    const double t = range != 0 ? (-double(pos) / range) * run : 0;
    return Truncated(std::min(run, std::max(0.0, t)) + nearButton);
}

// The control whose area the owner area is.
inline ORVJSObject OwnerControlOf(const CArea& area) { return area.GetOwnerControl(area.GetJSObject()).GetJSObject(); }

// Sets the room the owner area's layout keeps for a bar: its width value (vertical bar) or its
// height value (horizontal bar).
inline void SetOwnerExtent(CArea& area, bool vertical, int extent) {
    CRelativeLayout* layout = area.GetLayout(OwnerControlOf(area), true);
    if (!layout) return;
    if (vertical)
        layout->SetWidthValue(extent);
    else
        layout->SetHeightValue(extent);
}

// Shows the bar while the content is longer than the visible length, else hides it. A bar
// outside its owner area (not "Inside") makes room for itself there, thickness pixels, while it
// shows and gives the room back when it hides; an inside bar took none. True when it shows.
inline bool ShowForContent(IORVCtrlPlugIn& bar, CArea& owner, bool inside, bool vertical, int thickness, int doc,
                           int visible) {
    const bool shows = doc > visible;
    if (!owner.GetJSObject().IsNull() && !inside) SetOwnerExtent(owner, vertical, shows ? thickness : 0);
    bar.SetVisible(shows);
    return shows;
}

// Moves the owner area's children to the displacement (0 at the top or left, negative scrolled).
inline void ScrollOwner(CArea& area, bool vertical, int displacement) {
    const ORVJSObject owner = OwnerControlOf(area);
    if (vertical)
        area.SetVerScroll(owner, displacement);
    else
        area.SetHorScroll(owner, displacement);
}

// Starts a bar's auto-repeat: the bar's script function every interval ms under the timer id;
// with withArgument the function gets false (a button step, not a page).
inline void StartRepeat(IORVCtrlPlugIn& bar, const char* function, int interval, int timerId, bool withArgument) {
    ORVArray args;
    args.push_back(CORVValue(false));
    CJsCppAPIs::SetInterval(*bar.GetJSObject(), interval, bar.GetCtrlBase()->GetFunctionHandle(StrWrapper(function)),
                            timerId, withArgument ? &args : nullptr, true);
}

// The release that ends a press on a bar, wherever it happens: the capture and the auto-repeat
// end, the engine's own release handling runs, and the owner no longer counts as dragged.
inline void EndPress(IORVCtrlPlugIn& bar, int timerId, CCtrlBase& owner, int x, int y) {
    const ORVJSObject handle = *bar.GetJSObject();
    CJsCppAPIs::ReleaseCapture(handle, false);
    CJsCppAPIs::ClearInterval(handle, timerId);
    if (CCtrlBase* control = bar.GetCtrlBase()) control->mouseUp(x, y);
    if (!owner.GetJSObject().IsNull()) owner.SetDragMoving(false);
}

// Picture and colour setters of a bar's parts: one graphic in one UI state; none redraws.
inline void SetPicture(IORVCtrlPlugIn& bar, const char* area, const char* graphic, int state, const StrWrapper& path) {
    GraphicOf<CImageGraphic>(bar, area, graphic, state).SetPicturePath(*bar.GetJSObject(), path);
}
inline void SetSourceNine(IORVCtrlPlugIn& bar, const char* area, const char* graphic, int state,
                          const StrWrapper& source, const StrWrapper& nine) {
    CImageGraphic image = GraphicOf<CImageGraphic>(bar, area, graphic, state);
    image.SetRectSoureData(*bar.GetJSObject(), source);
    image.SetNineSplitData(*bar.GetJSObject(), nine);
}
inline void SetBackColor(IORVCtrlPlugIn& bar, const Color& color) {
    GraphicOf<CRectangleGraphic>(bar, "Background", "bgColor", UISTATE_NORMAL).SetColor(*bar.GetJSObject(), color);
}
inline void SetBackPicture(IORVCtrlPlugIn& bar, const StrWrapper& path) {
    SetPicture(bar, "Background", "bgImage", UISTATE_NORMAL, path);
}
inline void SetBackSourceNine(IORVCtrlPlugIn& bar, const StrWrapper& source, const StrWrapper& nine) {
    SetSourceNine(bar, "Background", "bgImage", UISTATE_NORMAL, source, nine);
}

}  // namespace ORV::scroll
