// The vertical scroll bar through the engine: the thumb's length and place for the owner's
// lengths and displacement, the mapping from thumb to content offset, the buttons' auto-repeat on
// the engine clock, paging on the track, dragging the thumb, and hidden buttons.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "frame/CtrlAccess.h"
#include "input/ScrollBar.h"
#include "orvengine/Inspect.h"

namespace {

using skintest::CallbackLog;
using skintest::OneControlWindow;
using ORV::StrWrapper;
using Events = std::vector<std::pair<int, int>>;

class ScrollBarTest : public ::testing::Test {
protected:
    ScrollBarTest() {
        ui.Ctrl().SetCustomEvent_c(&log, CallbackLog::Record);
    }

    int Offset() { return ORV::Truncated(ORV::AreaOf(bar, "Thumb").GetLayout(ui.control, true)->GetVerValue()); }
    int Length() { return ui.AreaRect("Thumb").GetHeight(); }
    // 544 and 545 with their first values since the last call.
    Events Take() { return std::exchange(log.events, {}); }
    // The thumb at 243 of a 600-px bar over 1000 px of content, 200 of them visible.
    void MidTrack() {
        bar.SetScrollInfo(1000, 200, 0);
        bar.SetScrollPos(-400);
        ui.Work();
        Take();
    }

    OneControlWindow ui{"ORVScrollBar", 100, 700};
    CORVScrollBar bar{ui.Ctrl()};
    CallbackLog log;
};

TEST_F(ScrollBarTest, FreshBarIsLaidOutByItsTemplate) {
    EXPECT_EQ(bar.GetTypeName().ToStdString(), "ORVScrollBar");
    EXPECT_EQ(bar.GetPreStyleType(), 7);
    EXPECT_EQ(ui.AreaRect("Background"), ORV::Rect(0, 0, 15, 600));
    EXPECT_EQ(ui.AreaRect("ButtonUp"), ORV::Rect(0, 0, 15, 17));
    EXPECT_EQ(ui.AreaRect("ButtonDown"), ORV::Rect(0, 583, 15, 600));
    EXPECT_EQ(ui.AreaRect("Thumb"), ORV::Rect(0, 17, 15, 77));
    EXPECT_EQ(bar.GetThumbY(), 17);
    EXPECT_EQ(bar.GetThumbHeight(), 60);
    EXPECT_EQ(bar.GetDocHeight(), -1);
    EXPECT_EQ(bar.GetUpButtonHeight(), 17);
    EXPECT_EQ(bar.GetDownButtonY(), 583);
}

// The thumb is sized first (at least 15 px) and then placed as SetScrollPos places it, so even a
// thumb at its minimum length ends at the down button for the last displacement.
TEST_F(ScrollBarTest, ScrollInfoSizesThenPlacesTheThumb) {
    const struct {
        int doc, vis, pos;
        int offset, length;
    } cases[] = {
        {1000, 200, 0, 17, 113},     // track 566 x 0.2
        {100000, 200, 0, 17, 15},    // the shortest thumb
        {1000, 200, -800, 470, 113}, // the end of the run: touching the down button
        {1000, 200, -400, 243, 113},
        {100000, 200, -99800, 568, 15},
        {100000, 200, -49900, 292, 15},
        {1000, 200, 300, 17, 113},   // a displacement past the start
        {1000, 200, -5000, 470, 113},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.doc) + "/" + std::to_string(c.vis) + " at " + std::to_string(c.pos));
        bar.SetScrollInfo(c.doc, c.vis, c.pos);
        ui.Work();
        EXPECT_TRUE(ui.Ctrl().IsVisible());
        EXPECT_EQ(Offset(), c.offset);
        EXPECT_EQ(Length(), c.length);
        EXPECT_EQ(ui.AreaRect("Thumb").top, c.offset);
        EXPECT_EQ(bar.GetDocHeight(), c.doc);
        EXPECT_EQ(bar.GetVisibleHeight(), c.vis);
    }
    EXPECT_TRUE(Take().empty());
}

TEST_F(ScrollBarTest, ContentThatFitsHidesTheBarAndKeepsTheLengths) {
    bar.SetScrollInfo(1000, 200, 0);
    bar.SetScrollInfo(200, 200, 0);
    EXPECT_FALSE(ui.Ctrl().IsVisible());
    EXPECT_EQ(bar.GetDocHeight(), 1000);
    EXPECT_EQ(bar.GetVisibleHeight(), 200);
    bar.SetScrollInfo(0, -5, 0);  // fractions of a zero length are 0
    EXPECT_TRUE(ui.Ctrl().IsVisible());
    EXPECT_EQ(Offset(), 17);
}

TEST_F(ScrollBarTest, ScrollPosPlacesTheThumbAndRaisesNothing) {
    bar.SetScrollInfo(1000, 200, 0);
    ui.Work();
    bar.SetScrollPos(-400);
    EXPECT_EQ(Offset(), 243);
    bar.SetScrollPos(-800);
    EXPECT_EQ(Offset(), 470);
    bar.SetScrollPos(100);
    EXPECT_EQ(Offset(), 17);
    bar.SetDocHeight(200);  // moves nothing; doc = vis puts the thumb at the top
    EXPECT_EQ(Offset(), 17);
    bar.SetScrollPos(-400);
    EXPECT_EQ(Offset(), 17);
    EXPECT_TRUE(Take().empty());
}

// Every pixel of the run maps to the content, clamped to [0, doc - vis]: the last pixels before
// the down button are not all the end of the content.
TEST_F(ScrollBarTest, ThumbOffsetMapsOntoTheWholeContent) {
    bar.SetScrollInfo(1000, 200, 0);
    ui.Work();
    Take();
    const std::pair<int, int> cases[] = {{17, 0}, {243, 399}, {460, 782}, {469, 798}, {470, 800},
                                         {600, 800}, {0, 0}, {-50, 0}};
    for (auto [thumb, content] : cases) {
        SCOPED_TRACE(thumb);
        ORV::ORVArray values;
        values.push_back(CORVValue(CORVScrollBar::kThumbEvent));
        values.push_back(CORVValue(thumb));
        bar.HandleScroll(ui.Ctrl(), values);
        EXPECT_EQ(Take(), (Events{{545, content}}));
    }
    ORV::ORVArray shortValues;
    shortValues.push_back(CORVValue(544));
    bar.HandleScroll(ui.Ctrl(), shortValues);
    bar.SetScrollInfo(10, 20, 0);  // hidden: the bar ignores its thumb
    ORV::ORVArray values;
    values.push_back(CORVValue(544));
    values.push_back(CORVValue(243));
    bar.HandleScroll(ui.Ctrl(), values);
    EXPECT_TRUE(Take().empty());
}

// A held button steps at once and every 400 ms; each step goes through 544 to 545. A release
// anywhere, also outside the window, ends the repeat.
TEST_F(ScrollBarTest, HeldButtonRepeatsUntilReleasedAnywhere) {
    MidTrack();
    ui.Press(ui.CentreX("ButtonDown"), ui.CentreY("ButtonDown"));
    orvengine::AdvanceEngineClock(1200);
    EXPECT_EQ(Offset(), 323);
    EXPECT_EQ(Take(), (Events{{544, 263}, {545, 434}, {544, 283}, {545, 469}, {544, 303}, {545, 505},
                              {544, 323}, {545, 540}}));
    ui.Release(400, 900);
    orvengine::AdvanceEngineClock(2000);
    EXPECT_EQ(Offset(), 323);
    EXPECT_TRUE(Take().empty());
}

// Within one step of a button the thumb moves to touch it; at the end every step still raises
// 544, without moving.
TEST_F(ScrollBarTest, StepsStopAtTheButtons) {
    MidTrack();
    bar.SetScrollPos(-790);  // 464: 6 px from the down button
    bar.OnScrollDownTimer(false);
    EXPECT_EQ(Offset(), 470);
    bar.OnScrollDownTimer(false);
    EXPECT_EQ(Offset(), 470);
    EXPECT_EQ(Take(), (Events{{544, 470}, {545, 800}, {544, 470}, {545, 800}}));
    bar.SetScrollPos(-20);  // 28: 11 px from the up button
    bar.OnScrollUpTimer(false);
    EXPECT_EQ(Offset(), 17);
    bar.OnScrollUpTimer(false);
    EXPECT_EQ(Offset(), 17);
    EXPECT_EQ(Take(), (Events{{544, 17}, {545, 0}, {544, 17}, {545, 0}}));
}

// A press on the track below the thumb pages by the thumb's length at once and every 400 ms,
// until the thumb covers the press point; later ticks raise 544 without moving.
TEST_F(ScrollBarTest, TrackPressPagesUpToThePressPoint) {
    MidTrack();
    ui.Press(7, 520);
    EXPECT_EQ(Offset(), 356);
    orvengine::AdvanceEngineClock(400);
    EXPECT_EQ(Offset(), 469);
    orvengine::AdvanceEngineClock(800);
    EXPECT_EQ(Offset(), 469);
    EXPECT_EQ(Take(), (Events{{544, 356}, {545, 598}, {544, 356}, {545, 598},
                              {544, 469}, {545, 798}, {544, 469}, {545, 798},
                              {544, 469}, {545, 798}, {544, 469}, {545, 798}}));
    EXPECT_TRUE(orvengine::CaptureOf(ui.window).IsNull());  // the track press does not capture
    ui.Release(7, 520);
    orvengine::AdvanceEngineClock(1200);
    EXPECT_TRUE(Take().empty());
    // Above the thumb it pages up.
    ui.Press(7, 100);
    EXPECT_EQ(Offset(), 356);
    ui.Release(7, 100);
}

TEST_F(ScrollBarTest, ThumbDragRaisesTheNewOffsetOnEveryMove) {
    MidTrack();
    const int x = 7, y = 243 + 50;
    ui.Press(x, y);
    EXPECT_TRUE(Take().empty());  // a press on the thumb starts no paging
    ui.MoveTo(x, y + 217);
    EXPECT_EQ(Offset(), 460);
    EXPECT_EQ(Take(), (Events{{544, 460}, {545, 782}}));
    ui.MoveTo(x + 30, y + 217);  // no vertical change, no event
    EXPECT_TRUE(Take().empty());
    ui.MoveTo(x, y + 400);  // held at the down button
    EXPECT_EQ(Offset(), 470);
    EXPECT_EQ(Take(), (Events{{544, 470}, {545, 800}}));
    ui.MoveTo(x, 0);  // and at the up button
    EXPECT_EQ(Offset(), 17);
    EXPECT_EQ(Take(), (Events{{544, 17}, {545, 0}}));
    ui.Release(x, 0);
    ui.MoveTo(x, 300);
    EXPECT_TRUE(Take().empty());
}

// Without its buttons the track and the drag limits reach the bar's ends.
TEST_F(ScrollBarTest, HiddenButtonsGiveTheirRoomToTheTrack) {
    ui.Ctrl().SetPropValue(StrWrapper("bUpBtnVisible"), CORVValue(false), true);
    ui.Ctrl().SetPropValue(StrWrapper("bDownBtnVisible"), CORVValue(false), true);
    ui.Work();
    bar.SetScrollInfo(1000, 200, 0);
    ui.Work();
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Length(), 120);  // track 600 x 0.2
    bar.SetScrollPos(-800);
    EXPECT_EQ(Offset(), 480);
    bar.OnScrollDownTimer(false);  // already at the bar's bottom
    EXPECT_EQ(Offset(), 480);
    bar.SetScrollPos(-10);
    bar.OnScrollUpTimer(false);  // 6 px from the top: touches it
    EXPECT_EQ(Offset(), 0);
    bar.OnScrollUpTimer(false);
    EXPECT_EQ(Offset(), 0);
    Take();
    ui.Press(7, 30);
    ui.MoveTo(7, -100);
    EXPECT_EQ(ui.AreaRect("Thumb").top, 0);
    ui.MoveTo(7, 800);
    EXPECT_EQ(ui.AreaRect("Thumb").top, 480);
    EXPECT_EQ(Take(), (Events{{544, 480}, {545, 800}}));
    ui.Release(7, 800);
}

// Picture setters reach the graphics of their parts; the colour mode is the inverse of
// "bDrawColor".
TEST_F(ScrollBarTest, AppearanceSettersReachTheirGraphics) {
    bar.SetBgDrawImgMode(false);
    EXPECT_TRUE(ui.Ctrl().GetPropValue(StrWrapper("bDrawColor")).AsBool());
    EXPECT_FALSE(bar.IsBgDrawImgMode());
    bar.SetThumbImgPath(ORV::UISTATE_HOT, StrWrapper("a/hot.png"));
    const ORV::CImageGraphic hot = ORV::GraphicOf<ORV::CImageGraphic>(bar, "Thumb", "ThumbImg", ORV::UISTATE_HOT);
    EXPECT_EQ(hot.GetPicturePath(ui.control).ToStdString(), "a/hot.png");
    bar.SetUpBtnImgPath(ORV::UISTATE_PRESS, StrWrapper("a/up.png"));
    EXPECT_EQ(ORV::GraphicOf<ORV::CImageGraphic>(bar, "ButtonUp", "upBtnImg", ORV::UISTATE_PRESS)
                  .GetPicturePath(ui.control)
                  .ToStdString(),
              "a/up.png");
    bar.SetDownButtonHeight(30);
    ui.Work();
    EXPECT_EQ(ui.AreaRect("ButtonDown"), ORV::Rect(0, 570, 15, 600));
}

}  // namespace
