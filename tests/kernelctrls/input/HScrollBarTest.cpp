// The horizontal scroll bar through the engine: the thumb's length and place, SetScrollPos
// reaching the owners through 272 and 273, button steps converted from content pixels (kept on
// the track, at least one pixel), pages by the thumb's width, the drag, and the owner area's room.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "frame/CtrlAccess.h"
#include "input/HScrollBar.h"
#include "orvengine/Inspect.h"

namespace {

using skintest::CallbackLog;
using skintest::OneControlWindow;
using ORV::StrWrapper;
using Events = std::vector<std::pair<int, int>>;

class HScrollBarTest : public ::testing::Test {
protected:
    HScrollBarTest() { ui.Ctrl().SetCustomEvent_c(&log, CallbackLog::Record); }

    int Offset() { return ORV::Truncated(ORV::AreaOf(bar, "Thumb").GetLayout(ui.control, true)->GetHorValue()); }
    int Length() { return ui.AreaRect("Thumb").GetWidth(); }
    Events Take() { return std::exchange(log.events, {}); }
    void Info(int doc, int vis, int pos) {
        bar.SetScrollInfo(doc, vis, pos);
        ui.Work();
        Take();
    }

    OneControlWindow ui{"ORVHScrollBar", 700, 100};
    CORVHScrollBar bar{ui.Ctrl()};
    CallbackLog log;
};

TEST_F(HScrollBarTest, FreshBarIsLaidOutByItsTemplate) {
    EXPECT_EQ(bar.GetTypeName().ToStdString(), "ORVHScrollBar");
    EXPECT_EQ(bar.GetPreStyleType(), 7);
    EXPECT_EQ(ui.AreaRect("ButtonLeft"), ORV::Rect(0, 0, 16, 16));
    EXPECT_EQ(ui.AreaRect("ButtonRight"), ORV::Rect(584, 0, 600, 16));
    EXPECT_EQ(bar.GetThumbX(), 16);
    EXPECT_EQ(bar.GetThumbWidth(), 60);
    EXPECT_EQ(bar.GetRightButtonX(), 584);
    EXPECT_EQ(bar.GetLeftButtonWidth(), 16);
}

TEST_F(HScrollBarTest, ScrollInfoSizesThenPlacesTheThumb) {
    const struct {
        int doc, vis, pos;
        int offset, length;
    } cases[] = {
        {1000, 200, 0, 16, 113},     // track 568 x 0.2
        {1000, 200, -800, 471, 113}, // touching the right button
        {1000, 200, -400, 243, 113},
        {1000000, 600, 0, 16, 15},
        {1000000, 600, -999400, 569, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.doc) + "/" + std::to_string(c.vis) + " at " + std::to_string(c.pos));
        Info(c.doc, c.vis, c.pos);
        EXPECT_TRUE(ui.Ctrl().IsVisible());
        EXPECT_EQ(Offset(), c.offset);
        EXPECT_EQ(Length(), c.length);
    }
    bar.SetScrollInfo(200, 200, 0);
    EXPECT_FALSE(ui.Ctrl().IsVisible());
    EXPECT_EQ(bar.GetDocWidth(), 1000000);
    EXPECT_EQ(bar.GetVisibleWidth(), 600);
}

// A displacement set from outside comes back to the owners: 272 with the thumb's offset, then
// 273 with the content offset. Without a range nothing moves or is raised.
TEST_F(HScrollBarTest, ScrollPosRaisesTheThumbAndTheContentOffset) {
    Info(1000, 200, 0);
    bar.SetScrollPos(-400);
    EXPECT_EQ(Offset(), 243);
    EXPECT_EQ(Take(), (Events{{272, 243}, {273, 399}}));
    bar.SetVisibleWidth(1000);
    bar.SetScrollPos(-100);
    EXPECT_EQ(Offset(), 243);
    EXPECT_TRUE(Take().empty());
}

// A button step is iStep content pixels in thumb pixels (the bar's width as the visible length):
// 455 x 20 / 400 = 22.75 here.
TEST_F(HScrollBarTest, ButtonStepsConvertContentPixels) {
    Info(1000, 200, 0);
    bar.SetScrollPos(-400);
    Take();
    ui.Press(ui.CentreX("ButtonLeft"), 5);
    ui.Release(ui.CentreX("ButtonLeft"), 5);
    EXPECT_EQ(Offset(), 220);
    EXPECT_EQ(Take(), (Events{{272, 220}, {273, 358}}));
    bar.SetScrollPos(-400);
    Take();
    ui.Press(ui.CentreX("ButtonRight"), 5);
    ui.Release(ui.CentreX("ButtonRight"), 5);
    EXPECT_EQ(Offset(), 265);
    EXPECT_EQ(Take(), (Events{{272, 265}, {273, 437}}));
}

// Content just wider than the bar converts a step into more than the gap to the button: the
// thumb stops at the button, and the content offset at its end.
TEST_F(HScrollBarTest, LargeStepsStayOnTheTrack) {
    Info(650, 200, 0);  // thumb 174, run 394, a step 157.6 px
    std::vector<int> offsets;
    for (int i = 0; i < 4; ++i) {
        bar.OnScrollRightTimer(false);
        offsets.push_back(Offset());
    }
    EXPECT_EQ(offsets, (std::vector<int>{173, 330, 410, 410}));
    EXPECT_EQ(Take().back(), (std::pair{273, 450}));
    for (int i = 0; i < 3; ++i) bar.OnScrollLeftTimer(false);
    EXPECT_EQ(Offset(), 16);
    EXPECT_EQ(Take().back(), (std::pair{273, 0}));
}

// On very long content a step still moves one pixel, and a page moves the thumb's width.
TEST_F(HScrollBarTest, StepsOnLongContentStillMove) {
    Info(1000000, 600, 0);
    ui.Press(ui.CentreX("ButtonRight"), 5);
    ui.Release(ui.CentreX("ButtonRight"), 5);
    EXPECT_EQ(Offset(), 17);
    EXPECT_EQ(Take(), (Events{{272, 17}, {273, 1807}}));

    Info(10000, 600, 0);  // thumb 34
    ui.Press(300, 5);
    ui.Release(300, 5);
    EXPECT_EQ(Offset(), 50);
}

// A track press pages until the thumb covers the press point, on the engine clock.
TEST_F(HScrollBarTest, TrackPressRepeatsPages) {
    Info(10000, 600, 0);
    ui.Press(140, 5);
    EXPECT_EQ(Offset(), 50);
    orvengine::AdvanceEngineClock(1600);
    EXPECT_EQ(Offset(), 118);  // 50, 84, 118: then 140 lies on the thumb (118 to 152)
    ui.Release(140, 5);
    orvengine::AdvanceEngineClock(1600);
    EXPECT_EQ(Offset(), 118);
}

TEST_F(HScrollBarTest, ThumbDragRaisesTheNewOffset) {
    Info(1000, 200, 0);
    bar.SetScrollPos(-400);
    Take();
    ui.Press(290, 5);
    ui.MoveTo(290 - 23, 5);
    EXPECT_EQ(Offset(), 220);
    EXPECT_EQ(Take(), (Events{{272, 220}, {273, 358}}));
    ui.MoveTo(900, 5);
    EXPECT_EQ(Offset(), 471);
    EXPECT_EQ(Take(), (Events{{272, 471}, {273, 800}}));
    ui.Release(900, 5);
}

// The owner area's layout keeps room for a bar outside it; an inside bar leaves it alone, also
// when it hides.
TEST_F(HScrollBarTest, OwnerAreaRoomFollowsTheInsideFlag) {
    ORV::CArea owner = ORV::AreaOf(bar, "Background");  // any area with a layout serves
    CRelativeLayout* layout = owner.GetLayout(ui.control, true);
    bar.SetOwnerArea(owner);
    bar.SetScrollInfo(1000, 200, 0);
    EXPECT_EQ(layout->GetHeightValue(), 15);
    bar.SetScrollInfo(200, 200, 0);
    EXPECT_EQ(layout->GetHeightValue(), 0);
    layout->SetHeightValue(100);
    bar.SetInsideCtrl(true);
    bar.SetScrollInfo(1000, 200, 0);
    bar.SetScrollInfo(200, 200, 0);
    EXPECT_EQ(layout->GetHeightValue(), 100);
}

}  // namespace
