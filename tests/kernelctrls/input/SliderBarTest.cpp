// The horizontal slider through the engine: the slider placed from the value (clamped, in 64
// bits, at the slot's start for a range without span), values from clicks and drags with event
// 560, the gap, and the colour and picture switches.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "frame/CtrlAccess.h"
#include "input/SliderBar.h"
#include "orvengine/Inspect.h"

namespace {

using skintest::CallbackLog;
using skintest::OneControlWindow;
using ORV::StrWrapper;
using Events = std::vector<std::pair<int, int>>;

class SliderBarTest : public ::testing::Test {
protected:
    SliderBarTest() { ui.Ctrl().SetCustomEvent_c(&log, CallbackLog::Record); }

    int SliderOffset() { return ORV::Truncated(ORV::AreaOf(slider, "Slider").GetLayout(ui.control, true)->GetHorValue()); }
    Events Take() { return std::exchange(log.events, {}); }

    OneControlWindow ui{"ORVSliderBar", 200, 100};
    CORVSliderBar slider{ui.Ctrl()};
    CallbackLog log;
};

TEST_F(SliderBarTest, FreshSliderTakesRangeAndGapFromItsProperties) {
    EXPECT_EQ(slider.GetTypeName().ToStdString(), "ORVSliderBar");
    EXPECT_EQ(slider.GetPreStyleType(), 6);
    EXPECT_EQ(slider.GetMinRange(), 0);
    EXPECT_EQ(slider.GetMaxRange(), 100);
    EXPECT_EQ(slider.GetGap(), 15);
    EXPECT_EQ(slider.GetCurPos(), 50);
    EXPECT_EQ(ui.AreaRect("SlideSlot").GetWidth(), 70);
    EXPECT_EQ(ui.AreaRect("Foreground").GetWidth(), 35);  // the pass fill: the value as a percentage
    EXPECT_EQ(ui.AreaRect("Download").GetWidth(), 63);
}

// The slider's centre is on the value's point of the 70-px slot (gap 15, slider 12).
TEST_F(SliderBarTest, SetCurPosClampsAndPlacesTheSlider) {
    const struct {
        int start, end, value;
        int stored, offset;
    } cases[] = {
        {0, 100, 50, 50, 44},
        {0, 100, 100, 100, 79},
        {0, 100, -5, 0, 9},
        {0, 100, 150, 100, 79},
        {0, 100000000, 50000000, 50000000, 44},  // 70 x 5e7 needs 64 bits
        {INT_MIN, INT_MAX, 0, 0, 44},
        {30, 30, 40, 30, 9},                     // no span: the slot's start
        {30, 30, 10, 30, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end) + ", " + std::to_string(c.value));
        slider.SetRange(c.start, c.end);
        slider.SetCurPos(c.value);
        EXPECT_EQ(slider.GetCurPos(), c.stored);
        EXPECT_EQ(SliderOffset(), c.offset);
        slider.CurPos();
        EXPECT_EQ(SliderOffset(), c.offset);
    }
    EXPECT_TRUE(Take().empty());
}

TEST_F(SliderBarTest, CurPosPutsAValueOutsideTheRangeAtTheNearerEnd) {
    slider.SetRange(0, 10);  // "iCurPos" stays 50
    slider.CurPos();
    EXPECT_EQ(slider.GetCurPos(), 50);
    EXPECT_EQ(SliderOffset(), 79);
    slider.SetRange(60, 70);
    slider.CurPos();
    EXPECT_EQ(SliderOffset(), 9);
}

// A click centres the slider on it; the value changes (and 560 is raised) only when it differs.
TEST_F(SliderBarTest, ClickIntoTheSlotPicksTheValue) {
    ui.Click(50, ui.CentreY("SlideSlot"));
    EXPECT_EQ(SliderOffset(), 44);
    EXPECT_TRUE(Take().empty());  // already 50
    ui.Click(30, ui.CentreY("SlideSlot"));
    EXPECT_EQ(slider.GetCurPos(), 21);
    EXPECT_EQ(SliderOffset(), 24);
    EXPECT_EQ(Take(), (Events{{560, 21}}));
    ui.Click(15, ui.CentreY("SlideSlot"));
    EXPECT_EQ(slider.GetCurPos(), 0);
    slider.SetRange(10, 20);
    ORV::CArea slot = ORV::AreaOf(slider, "SlideSlot");
    ui.Ctrl().GetLayout()->SetWidthValue(130);  // a 100-px slot
    ui.Work();
    slider.MoveToCurrent(slot, 65, 0);
    EXPECT_EQ(slider.GetCurPos(), 15);
    slider.SetRange(40, 40);
    slider.MoveToCurrent(slot, 90, 0);
    EXPECT_EQ(slider.GetCurPos(), 40);
}

// Every move of the pressed slider raises 560, also without a change; past the ends the value is
// the range's end.
TEST_F(SliderBarTest, DraggingTheSliderRaisesTheValueOnEveryMove) {
    slider.CurPos();
    ui.Work();
    const int y = ui.CentreY("Slider");
    ui.Press(50, y);
    ui.MoveTo(64, y);
    ui.MoveTo(64, y + 1);
    ui.MoveTo(5, y);
    ui.MoveTo(180, y);
    ui.Release(180, y);
    ui.MoveTo(60, y);
    EXPECT_EQ(Take(), (Events{{560, 70}, {560, 70}, {560, 0}, {560, 100}}));
    EXPECT_EQ(slider.GetCurPos(), 100);
    EXPECT_EQ(ui.AreaRect("Slider").left, 79);  // held at the slot's end by the drag limit
}

TEST_F(SliderBarTest, GapInsetsTheSlotAndMovesTheSliderToItsStart) {
    slider.SetGap(20);
    EXPECT_EQ(slider.GetGap(), 20);
    EXPECT_EQ(SliderOffset(), 14);
    ui.Ctrl().ReSize(true);
    EXPECT_EQ(ui.AreaRect("SlideSlot"), ORV::Rect(20, ui.AreaRect("SlideSlot").top, 80, ui.AreaRect("SlideSlot").bottom));
}

TEST_F(SliderBarTest, ColourAndPictureSettersSwitchTheirAreas) {
    slider.SetSliderColor(ORV::UISTATE_HOT, ORV::Color(0xff123456u));
    EXPECT_TRUE(ORV::AreaOf(slider, "Slider").IsDrawColor(ui.control));
    EXPECT_EQ(slider.GetSliderColor(ORV::UISTATE_HOT).ToORVColor(), 0xff123456u);
    EXPECT_EQ(slider.GetSliderColor(ORV::UISTATE_NORMAL).ToORVColor(), 0xff00ff00u);
    slider.SetSliderImage(ORV::UISTATE_HOT, StrWrapper("hot.png"));
    EXPECT_EQ(slider.GetSliderImage(ORV::UISTATE_HOT).ToStdString(), "hot.png");
    EXPECT_NE(slider.GetSliderImage(ORV::UISTATE_NORMAL).ToStdString(), "hot.png");
    slider.SetPassColor(ORV::Color(0xff00ff00u));
    EXPECT_TRUE(ORV::AreaOf(slider, "Foreground").IsDrawColor(ui.control));
    slider.SetForeImage(StrWrapper("pass.png"));
    EXPECT_FALSE(ORV::AreaOf(slider, "Foreground").IsDrawColor(ui.control));
    EXPECT_EQ(slider.GetForeImage().ToStdString(), "pass.png");
}

}  // namespace
