// What the scroll bars, the sliders, the splitter bar and the scroll container look like with the
// Tarnby sample skin: each bar with its thumb in the middle of the track, each slider at 50, the
// splitter, the container scrolling a content larger than itself with both bars, drawn into a PNG
// file in the build tree and compared with its reviewed reference in tests/kernelctrls/reference/
// (SnapshotCompare.h).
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
#include "input/ScrollContainer.h"
#include "input/SliderBar.h"
#include "input/SplitterBar.h"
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

// A content twice the container's size, with a label's default picture, and both bars.
void FillContainer(OneControlWindow& ui) {
    const auto add = [&](const char* type, const char* name, int width, int height) {
        const ORV::ORVJSObject child = orvengine::AddControl(ui.window, ui.control, type, name);
        ORV::CCtrlBase(child).SetReLayout(ORV::ORVReLayout{0, 0, 0, width, 0, 0, 0, height});
    };
    add("ORVLabel", "content", 660, 900);
    add("ORVScrollBar", "vbar", 15, 100);
    add("ORVHScrollBar", "hbar", 100, 15);
    CORVScrollContainer container(ui.Ctrl());
    container.SetContainerForm(ORV::StrWrapper("content"));
    container.SetVScrollBarName(ORV::StrWrapper("vbar"));
    container.SetHScrollBarName(ORV::StrWrapper("hbar"));
    container.OnFinishCreate();
    container.SetContainerFormVerOffset(200);
}

std::vector<Shot> AllShots() {
    return {
        {"scrollbar_mid", "ORVScrollBar", 15, 600,
         [](OneControlWindow& ui) { CORVScrollBar(ui.Ctrl()).SetScrollInfo(1000, 200, -400); }},
        {"hscrollbar_mid", "ORVHScrollBar", 600, 15,
         [](OneControlWindow& ui) { CORVHScrollBar(ui.Ctrl()).SetScrollInfo(1000, 200, -400); }},
        {"sliderbar_50", "ORVSliderBar", 100, 70, [](OneControlWindow& ui) { CORVSliderBar(ui.Ctrl()).CurPos(); }},
        {"versliderbar_50", "ORVVerSliderBar", 100, 70,
         [](OneControlWindow& ui) { CORVVerSliderBar(ui.Ctrl()).VerCurPos(); }},
        {"splitterbar", "ORVSplitterBar", 5, 200, [](OneControlWindow&) {}},
        {"scrollcontainer_bars", "ORVScrollContainer", 330, 450, FillContainer},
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
