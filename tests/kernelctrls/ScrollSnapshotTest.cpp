// What the scroll bars and the sliders look like with the Tarnby sample skin: each bar with its
// thumb in the middle of the track, each slider at 50, drawn into a PNG file in the build tree and
// compared with its reviewed reference in tests/kernelctrls/reference/ (SnapshotCompare.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "OneControlWindow.h"
#include "SnapshotCompare.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "input/SliderBar.h"
#include "input/VerSliderBar.h"

namespace {

using skintest::OneControlWindow;

struct Shot {
    friend void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

    const char* name;
    const char* type;
    int width, height;
    std::function<void(OneControlWindow&)> prepare;
};

std::vector<Shot> AllShots() {
    return {
        {"scrollbar_mid", "ORVScrollBar", 15, 600,
         [](OneControlWindow& ui) { CORVScrollBar(ui.Ctrl()).SetScrollInfo(1000, 200, -400); }},
        {"hscrollbar_mid", "ORVHScrollBar", 600, 15,
         [](OneControlWindow& ui) { CORVHScrollBar(ui.Ctrl()).SetScrollInfo(1000, 200, -400); }},
        {"sliderbar_50", "ORVSliderBar", 100, 70, [](OneControlWindow& ui) { CORVSliderBar(ui.Ctrl()).CurPos(); }},
        {"versliderbar_50", "ORVVerSliderBar", 100, 70,
         [](OneControlWindow& ui) { CORVVerSliderBar(ui.Ctrl()).VerCurPos(); }},
    };
}

class ScrollSnapshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(ScrollSnapshotTest, MatchesItsReference) {
    const Shot& shot = GetParam();
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path snapshot = std::filesystem::path(ORV_SNAPSHOT_DIR) / (std::string(shot.name) + ".png");
    {
        OneControlWindow ui(shot.type, shot.width, shot.height);
        ASSERT_FALSE(ui.control.IsNull());
        shot.prepare(ui);
        ui.Ctrl().ReDraw();
        ui.Work();
        ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, snapshot.c_str()));
    }
    snapshottest::ExpectMatchesReference(snapshot, std::filesystem::path(ORV_REFERENCE_DIR) / (std::string(shot.name) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(ScrollControls, ScrollSnapshotTest, ::testing::ValuesIn(AllShots()),
                         [](const ::testing::TestParamInfo<Shot>& info) { return std::string(info.param.name); });

}  // namespace
