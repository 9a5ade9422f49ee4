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

#include "ControlShot.h"
#include "OneControlWindow.h"
#include "input/HScrollBar.h"
#include "input/ScrollBar.h"
#include "input/ScrollContainer.h"
#include "input/SliderBar.h"
#include "input/SplitterBar.h"
#include "input/VerSliderBar.h"

namespace {

using skintest::OneControlWindow;

using Shot = snapshottest::ControlShot;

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

std::vector<Shot> ScrollShots() {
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

TEST_P(ScrollSnapshotTest, MatchesItsReference) { snapshottest::DrawAndCompare(GetParam()); }

INSTANTIATE_TEST_SUITE_P(ScrollControls, ScrollSnapshotTest, ::testing::ValuesIn(ScrollShots()), snapshottest::ShotName);

}  // namespace
