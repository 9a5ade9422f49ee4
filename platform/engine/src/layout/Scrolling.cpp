#include "Scrolling.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Area.h"
#include "Resize.h"
#include "Control.h"
#include "Events.h"
#include "Geometry.h"
#include "Layout.h"
#include "LongList.h"
#include "Pending.h"
#include "Skin.h"

namespace orvengine {

namespace {

void RaiseScrolled(Control* control, bool vertical, int value) {
    const auto word = static_cast<uint64_t>(static_cast<int64_t>(value));  // sign-extended
    DispatchCustom(control, vertical ? kVerScrollEvent : kHorScrollEvent,
                   {word, kUnusedEventValue, kUnusedEventValue, kUnusedEventValue});
}

// Tells the bar the new displacement, unless the change comes from the bar itself (one of its
// script functions or its mouse handling is running), so a bar never fights its own drag.
void EchoToBar(const ORV::ORVJSObject& areaHandle, bool vertical, int value) {
    Area* area = FindArea(areaHandle);
    Control* bar = area ? FindControl(vertical ? area->Extras().verBar : area->Extras().horBar) : nullptr;
    if (bar && bar->running == 0) bar->CallScript("SetScrollPos", {CORVValue(value)});
}

int g_syncDepth = 0;

}  // namespace

ScrollExtent ExtentOf(const Area* area, bool vertical) {
    ScrollExtent extent;
    const ORV::Rect& r = area->Rect();
    const int64_t origin = int64_t(vertical ? r.top : r.left) + area->Offset(vertical);
    int64_t far = origin;
    if (!LongListFarEdge(*area, vertical, origin, far))
        for (const Area* child : area->children)
            if (IsPlaced(*child)) far = std::max<int64_t>(far, vertical ? child->Rect().bottom : child->Rect().right);
    extent.content = static_cast<int>(std::clamp<int64_t>(far - origin, 0, INT32_MAX));
    int visible = vertical ? r.GetHeight() : r.GetWidth();
    if (const Control* other = ShownBar(area, !vertical)) visible -= vertical ? other->rect.GetHeight() : other->rect.GetWidth();
    extent.visible = std::max(visible, 0);
    return extent;
}

Control* ShownBar(const Area* area, bool vertical) {
    Control* bar = FindControl(vertical ? area->Extras().verBar : area->Extras().horBar);
    return bar && bar->visible ? bar : nullptr;
}

void SetDisplacement(Area* area, bool vertical, int value, bool layoutNow) {
    if (!area || !area->owner) return;
    const int current = area->Offset(vertical);
    if (current == value) return;
    const int step = static_cast<int>(std::clamp<int64_t>(int64_t(value) - current, INT32_MIN, INT32_MAX));
    area->SetOffset(vertical, value);
    const ORV::ORVJSObject areaHandle = area->handle;
    Control* control = area->owner;
    const ORV::ORVJSObject controlHandle = control->handle;
    if (SkinWindow* window = WindowOf(control)) window->needDraw = true;
    // A layout still to come places the children at the new displacement; otherwise they move
    // where they stand, without a layout (the content keeps its extent, so the bars keep theirs).
    if (!LayoutPending(control)) {
        LayoutChanges changes;
        MoveContent(area, vertical ? 0 : step, vertical ? step : 0, &changes);
        SendResizeEvents(changes);
    } else if (layoutNow) {
        SettleLayoutOf(control);
    }
    // Rows made on demand follow the view: those that come into it are made or filled now.
    if (vertical) RefreshVirtualRows(FindArea(areaHandle));
    if ((control = FindControl(controlHandle))) RaiseScrolled(control, vertical, value);
    EchoToBar(areaHandle, vertical, value);
}

void WheelScroll(Area* area, int delta) {
    if (!area || delta == 0) return;
    // The axis whose bar shows, vertical first (as desktop lists do); none without a bar.
    const bool vertical = ShownBar(area, true) != nullptr;
    if (!vertical && !ShownBar(area, false)) return;
    const int step = std::max<int>(kWheelStep, static_cast<int>(std::min<int64_t>(std::abs(int64_t(delta)) * kWheelStep / 120, INT32_MAX)));
    const ScrollExtent extent = ExtentOf(area, vertical);
    const int current = area->Offset(vertical);
    const int64_t target = int64_t(current) + (delta > 0 ? step : -int64_t(step));
    const int value = static_cast<int>(std::clamp<int64_t>(target, extent.Lowest(), 0));
    if (value != current) SetDisplacement(area, vertical, value, true);
}

void SyncScrollBars(const std::vector<ORV::ORVJSObject>& areas, LayoutChanges* changes) {
    std::vector<ORV::ORVJSObject> relayout;
    struct Clamped {
        ORV::ORVJSObject control;
        bool vertical;
        int value;
    };
    std::vector<Clamped> clamped;
    ++g_syncDepth;
    for (const ORV::ORVJSObject& handle : areas) {
        for (bool vertical : {true, false}) {
            Area* area = FindArea(handle);
            if (!area || !area->owner || !IsShown(area)) break;
            Control* bar = FindControl(vertical ? area->Extras().verBar : area->Extras().horBar);
            if (!bar) continue;
            const ScrollExtent extent = ExtentOf(area, vertical);
            int* reported = vertical ? area->OwnExtras().reportedVer : area->OwnExtras().reportedHor;
            if (reported[0] == extent.content && reported[1] == extent.visible) continue;
            reported[0] = extent.content;
            reported[1] = extent.visible;
            const int displacement = area->Offset(vertical);
            const int kept = std::clamp(displacement, extent.Lowest(), 0);
            const ORV::ORVJSObject controlHandle = area->owner->handle;
            if (kept != displacement) {
                area->SetOffset(vertical, kept);
                clamped.push_back({controlHandle, vertical, kept});
                relayout.push_back(controlHandle);
            }
            const bool wasShown = bar->visible;
            const ORV::ORVJSObject barHandle = bar->handle;
            bar->CallScript("SetScrollInfo", {CORVValue(extent.content), CORVValue(extent.visible), CORVValue(kept)});
            bar = FindControl(barHandle);
            if (bar && bar->visible != wasShown) relayout.push_back(controlHandle);
        }
    }
    // One more layout of each control whose bars changed the room of its content; the bars are
    // told again of what that changed, without a further layout.
    if (g_syncDepth == 1) {
        std::sort(relayout.begin(), relayout.end(), [](auto& a, auto& b) { return a.GetId() < b.GetId(); });
        relayout.erase(std::unique(relayout.begin(), relayout.end()), relayout.end());
        for (const ORV::ORVJSObject& handle : relayout)
            if (Control* control = FindControl(handle)) {
                ++control->layoutVersion;  // the room of its areas changed
                RelayoutControl(control, changes);
            }
    }
    --g_syncDepth;
    for (const Clamped& change : clamped)
        if (Control* control = FindControl(change.control)) RaiseScrolled(control, change.vertical, change.value);
}

}  // namespace orvengine
