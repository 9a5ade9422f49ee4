// The upright slider through the engine: slider and pass fill placed from the stored double value
// (fractions kept, a range without span at the bottom), clicks and drags that raise 560 without
// storing the value.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OneControlWindow.h"
#include "frame/CtrlAccess.h"
#include "input/VerSliderBar.h"
#include "orvengine/Inspect.h"

namespace {

using skintest::CallbackLog;
using skintest::OneControlWindow;
using Events = std::vector<std::pair<int, int>>;

class VerSliderBarTest : public ::testing::Test {
protected:
    VerSliderBarTest() { ui.Ctrl().SetCustomEvent_c(&log, CallbackLog::Record); }

    CRelativeLayout* Layout(const char* area) { return ORV::AreaOf(slider, area).GetLayout(ui.control, true); }
    double SliderOffset() { return Layout("VerSlider")->GetVerValue(); }
    double Fill() { return Layout("VerForeground")->GetHeightValue(); }
    Events Take() { return std::exchange(log.events, {}); }

    OneControlWindow ui{"ORVVerSliderBar", 200, 100};
    CORVVerSliderBar slider{ui.Ctrl()};
    CallbackLog log;
};

TEST_F(VerSliderBarTest, FreshSliderTakesItsValuesFromTheProperties) {
    EXPECT_EQ(slider.GetTypeName().ToStdString(), "ORVVerSliderBar");
    EXPECT_EQ(slider.GetGap(), 10);
    EXPECT_EQ(slider.GetCurPos(), 50.0);
    EXPECT_EQ(slider.GetMaxRange(), 100);
    EXPECT_EQ(ui.AreaRect("VerSlideSlot").GetHeight(), 50);
}

// A 50-px slot (70-px control, gap 10), slider 12 px high.
TEST_F(VerSliderBarTest, VerCurPosPlacesSliderAndFillFromTheStoredValue) {
    const struct {
        int start, end;
        double value, fill, offset;
    } cases[] = {
        {0, 100, 50, 25, 29},
        {0, 100, 0, 0, 54},
        {0, 100, 100, 50, 4},
        {0, 100, 33.3, 16.65, 37.35},
        {0, 100, 150, 50, 4},
        {0, 100, -3, 0, 54},
        {40, 40, 40, 0, 54},  // no span: the range's start
        {40, 40, 90, 0, 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " to " + std::to_string(c.end) + ", " + std::to_string(c.value));
        slider.SetRange(c.start, c.end);
        slider.SetCurPos(c.value);
        EXPECT_EQ(slider.GetCurPos(), c.value);
        slider.VerCurPos();
        EXPECT_NEAR(Fill(), c.fill, 1e-9);
        EXPECT_NEAR(SliderOffset(), c.offset, 1e-9);
    }
    EXPECT_TRUE(Take().empty());
}

TEST_F(VerSliderBarTest, ClicksRaiseTheValueWithoutStoringIt) {
    slider.VerCurPos();
    ui.Click(50, 50);  // 10 px above the slot's bottom
    slider.VerMoveToCurrent(ORV::AreaOf(slider, "VerSlideSlot"), 50, 50);  // the slider now covers that point
    EXPECT_EQ(Take(), (Events{{560, 20}, {560, 20}}));
    EXPECT_EQ(slider.GetCurPos(), 50.0);
    EXPECT_EQ(Fill(), 10);
    slider.SetRange(10, 20);
    slider.VerMoveToCurrent(ORV::AreaOf(slider, "VerSlideSlot"), 50, 35);
    EXPECT_EQ(Take(), (Events{{560, 15}}));
    slider.VerCurPos();  // back to the stored value
    EXPECT_EQ(Fill(), 50);
}

TEST_F(VerSliderBarTest, DraggingRaisesOnEveryMoveAndStopsAtTheEnds) {
    slider.VerCurPos();
    ui.Work();
    const int x = 50, y = ui.CentreY("VerSlider");
    ui.MoveTo(x, y + 3);  // no press: nothing
    ui.Press(x, y);
    ui.MoveTo(x, 90);
    EXPECT_EQ(Fill(), 0);
    ui.MoveTo(x, 0);
    EXPECT_EQ(Fill(), 50);
    ui.MoveTo(x, 40);
    ui.Release(x, 40);
    ui.MoveTo(x, 45);
    EXPECT_EQ(Take(), (Events{{560, 0}, {560, 100}, {560, 40}}));
    EXPECT_EQ(slider.GetCurPos(), 50.0);
}

}  // namespace
