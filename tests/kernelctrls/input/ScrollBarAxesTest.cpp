// The vertical and the horizontal scroll bar side by side, given the same geometry (a 600-px
// bar with 16-px buttons): they place and size the thumb alike, page alike on a track press, end
// a press alike wherever it is released, drag alike and make room in their owner area alike.
// Their button steps are where they differ: thumb pixels for the vertical bar, content pixels
// converted into thumb pixels for the horizontal one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "frame/CtrlAccess.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "orvengine/Inspect.h"

namespace {

using skintest::CallbackLog;
using skintest::OneControlWindow;
using Events = std::vector<std::pair<int, int>>;

// One bar in its own window, read along its axis: "along" is y for the vertical bar and x for
// the horizontal one, "across" the other coordinate.
template <class Bar>
class Probe {
public:
    static constexpr bool kVertical = Bar::kVertical;

    Probe() : ui(kVertical ? "ORVScrollBar" : "ORVHScrollBar", kVertical ? 100 : 700, kVertical ? 700 : 100) {
        ui.Ctrl().SetCustomEvent_c(&log, CallbackLog::Record);
        if constexpr (kVertical) {  // the horizontal template's 16-px buttons
            bar.SetUpButtonHeight(16);
            bar.SetDownButtonHeight(16);
        }
        ui.Work();
    }

    int Offset() {
        CRelativeLayout* layout = ORV::AreaOf(bar, "Thumb").GetLayout(ui.control, true);
        return ORV::Truncated(kVertical ? layout->GetVerValue() : layout->GetHorValue());
    }
    int Length() {
        const ORV::Rect thumb = ui.AreaRect("Thumb");
        return kVertical ? thumb.GetHeight() : thumb.GetWidth();
    }
    // The thumb event's and the content event's first values, told apart by position in the pair.
    Events Take() {
        Events taken = std::exchange(log.events, {});
        for (auto& event : taken) event.first = event.first == Bar::kThumbEvent ? 0 : 1;
        return taken;
    }
    void Info(int doc, int visible, int pos) {
        bar.SetScrollInfo(doc, visible, pos);
        ui.Work();
    }
    // The thumb at 243 over 1000 px of content, 200 of them visible, nothing recorded.
    void MidTrack() {
        Info(1000, 200, -400);
        Take();
    }
    void Press(int along) { kVertical ? ui.Press(7, along) : ui.Press(along, 7); }
    void Release(int along) { kVertical ? ui.Release(7, along) : ui.Release(along, 7); }
    void MoveTo(int along) { kVertical ? ui.MoveTo(7, along) : ui.MoveTo(along, 7); }
    void StepFar() {
        if constexpr (kVertical)
            bar.OnScrollDownTimer(false);
        else
            bar.OnScrollRightTimer(false);
    }
    void StepNear() {
        if constexpr (kVertical)
            bar.OnScrollUpTimer(false);
        else
            bar.OnScrollLeftTimer(false);
    }

    OneControlWindow ui;
    Bar bar{ui.Ctrl()};
    CallbackLog log;
};

using VerticalProbe = Probe<CORVScrollBar>;
using HorizontalProbe = Probe<CORVHScrollBar>;

struct Placement {
    int offset, length;
    bool operator==(const Placement&) const = default;
};

template <class P>
std::vector<Placement> PlacementsOf(P& probe) {
    const struct {
        int doc, visible, pos;
    } cases[] = {
        {1000, 200, 0}, {1000, 200, -800}, {1000, 200, -400}, {1000, 200, -5000}, {1000, 200, 300},
        {1000000, 600, 0}, {1000000, 600, -999400}, {601, 600, -1},
    };
    std::vector<Placement> placements;
    for (const auto& c : cases) {
        probe.Info(c.doc, c.visible, c.pos);
        placements.push_back({probe.Offset(), probe.Length()});
    }
    return placements;
}

TEST(ScrollBarAxesTest, ThumbPlacementAgrees) {
    VerticalProbe vertical;
    HorizontalProbe horizontal;
    const std::vector<Placement> expected{
        {16, 113}, {471, 113}, {243, 113}, {471, 113}, {16, 113}, {16, 15}, {569, 15}, {17, 567},
    };
    EXPECT_EQ(PlacementsOf(vertical), expected);
    EXPECT_EQ(PlacementsOf(horizontal), expected);
}

// A track press pages by the thumb's length at once and every 400 ms, raising the thumb event at
// each tick, until the thumb covers the press point or touches the far button, and the release
// ends it; above the thumb it pages toward the near button.
template <class P>
std::vector<int> PagesOf(P& probe) {
    probe.MidTrack();
    std::vector<int> offsets;
    probe.Press(520);
    offsets.push_back(probe.Offset());
    orvengine::AdvanceEngineClock(400);
    offsets.push_back(probe.Offset());
    probe.Release(520);
    orvengine::AdvanceEngineClock(1200);
    offsets.push_back(probe.Offset());
    probe.Press(100);
    offsets.push_back(probe.Offset());
    probe.Release(100);
    return offsets;
}

TEST(ScrollBarAxesTest, TrackPagesAgree) {
    VerticalProbe vertical;
    HorizontalProbe horizontal;
    const std::vector<int> expected{356, 469, 469, 356};
    EXPECT_EQ(PagesOf(vertical), expected);
    EXPECT_EQ(PagesOf(horizontal), expected);
    const Events afterRelease = vertical.Take();
    EXPECT_EQ(afterRelease, horizontal.Take());
    EXPECT_FALSE(afterRelease.empty());
}

// Each move of a dragged thumb that changed its offset raises the thumb event with it, and the
// content event follows with the mapped content offset.
template <class P>
Events DragOf(P& probe) {
    probe.MidTrack();
    probe.Press(250);
    probe.MoveTo(300);
    probe.MoveTo(300);
    probe.MoveTo(150);
    probe.Release(150);
    return probe.Take();
}

TEST(ScrollBarAxesTest, ThumbDragAgrees) {
    VerticalProbe vertical;
    HorizontalProbe horizontal;
    const Events drag = DragOf(vertical);
    EXPECT_EQ(drag, DragOf(horizontal));
    ASSERT_EQ(drag.size(), 4u);
    EXPECT_EQ(drag[0], (std::pair<int, int>(0, 293)));
    EXPECT_EQ(drag[2], (std::pair<int, int>(0, 143)));
}

// The bars differ in their button steps: "iStep" (20) thumb pixels for the vertical bar, 20
// content pixels as thumb pixels for the horizontal one (455 px of run over 400 px of range:
// 22.75, truncated where the thumb lands).
TEST(ScrollBarAxesTest, ButtonStepsFollowEachBarsUnit) {
    VerticalProbe vertical;
    HorizontalProbe horizontal;
    vertical.MidTrack();
    horizontal.MidTrack();
    vertical.StepFar();
    horizontal.StepFar();
    EXPECT_EQ(vertical.Offset(), 263);
    EXPECT_EQ(horizontal.Offset(), 265);
    vertical.StepNear();
    horizontal.StepNear();
    EXPECT_EQ(vertical.Offset(), 243);
    EXPECT_EQ(horizontal.Offset(), 242);
}

// The owner area, the owner control and the inside flag are kept alike; an outside bar makes
// room for its thickness in the owner area's layout while it shows.
template <class P>
std::vector<int> OwnerOf(P& probe) {
    std::vector<int> seen;
    ORV::CArea owner = ORV::AreaOf(probe.bar, "Background");
    probe.bar.SetOwnerArea(owner);
    seen.push_back(probe.bar.GetOwnerArea().GetJSObject() == owner.GetJSObject());
    probe.bar.SetOwnerCtrl(probe.ui.Ctrl());
    seen.push_back(probe.bar.GetOwnerCtrl()->GetJSObject() == probe.ui.control);
    seen.push_back(probe.bar.IsInsideCtrl());
    probe.bar.SetInsideCtrl(true);
    seen.push_back(probe.bar.IsInsideCtrl());
    probe.bar.SetInsideCtrl(false);
    seen.push_back(probe.bar.IsInsideCtrl());
    return seen;
}

TEST(ScrollBarAxesTest, OwnerAndInsideFlagAgree) {
    VerticalProbe vertical;
    HorizontalProbe horizontal;
    const std::vector<int> expected{1, 1, 0, 1, 0};
    EXPECT_EQ(OwnerOf(vertical), expected);
    EXPECT_EQ(OwnerOf(horizontal), expected);
}

}  // namespace
