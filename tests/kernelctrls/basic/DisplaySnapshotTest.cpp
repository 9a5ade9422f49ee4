// What the LED, the progress bar and the round picture look like with the Tarnby sample skin:
// each is drawn into a PNG file in the build tree and compared with its reviewed reference in
// tests/kernelctrls/reference/ within a tolerance (SnapshotCompare.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ControlShot.h"
#include "OneControlWindow.h"
#include "basic/Led.h"
#include "basic/ProgressBar.h"
#include "orv/Objects.h"

namespace {

using skintest::OneControlWindow;
using ORV::StrWrapper;

using Shot = snapshottest::ControlShot;

// The control fills the window.
void FillWindow(OneControlWindow& ui, int width, int height) {
    CRelativeLayout* layout = ui.Ctrl().GetLayout();
    layout->SetWidthValue(width);
    layout->SetHeightValue(height);
    ui.Ctrl().ReSize(true);
}

// "12:30" centred on a dark background.
void Clock(OneControlWindow& ui) {
    FillWindow(ui, 160, 60);
    CORVLed led;
    led = ui.Ctrl();
    led.SetPropValue(StrWrapper("sTextHorAlign"), CORVValue("center"), true);
    led.SetPropValue(StrWrapper("sTextVerAlign"), CORVValue("middle"), true);
    led.OnFinishCreate();
    led.SetLEDText(StrWrapper("12:30"));
    led.SetBgColor(ORV::Color(0xff202428u));
    led.SetDrawColor(true);
}

std::function<void(OneControlWindow&)> Progress(int value) {
    return [value](OneControlWindow& ui) {
        CORVProgressBar bar;
        bar = ui.Ctrl();
        bar.SetProgress(value);
    };
}

std::vector<Shot> DisplayShots() {
    return {
        {"led", "ORVLed", 160, 60, Clock},
        {"progressbar_0", "ORVProgressBar", 300, 15, Progress(0)},
        {"progressbar_50", "ORVProgressBar", 300, 15, Progress(50)},
        {"progressbar_100", "ORVProgressBar", 300, 15, Progress(100)},
        // The template's picture clipped to the circle of radius 50 in the middle.
        {"roundpicture", "ORVRoundPicture", 300, 100, [](OneControlWindow&) {}},
    };
}

class DisplaySnapshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(DisplaySnapshotTest, MatchesItsReference) { snapshottest::DrawAndCompare(GetParam()); }

INSTANTIATE_TEST_SUITE_P(DisplayControls, DisplaySnapshotTest, ::testing::ValuesIn(DisplayShots()), snapshottest::ShotName);

}  // namespace
