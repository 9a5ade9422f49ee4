// Pictures of the outlook bar and the two line charts, compared with reviewed references; and a
// noisy 20,000-point series recorded per pixel column against the same series drawn segment by
// segment.
#include <gtest/gtest.h>

#include <random>

#include "ControlShot.h"
#include "charts/DragFoldLine.h"
#include "charts/ZoomBrokenLine.h"
#include "containers/OutLookBar.h"

namespace {

using ORV::StrWrapper;
using skintest::OneControlWindow;
using snapshottest::ControlShot;

// Runs first in each setup: the new size is written to the layout, then ReSize(true) and Work()
// apply it, so later mouse coordinates refer to the final size.
void Resize(OneControlWindow& ui, int width, int height) {
    CRelativeLayout* layout = ui.Ctrl().GetLayout();
    layout->SetWidthValue(width);
    layout->SetHeightValue(height);
    ui.Ctrl().ReSize(true);
    ui.Work();
}

void OpenGroupOne(OneControlWindow& ui) {
    Resize(ui, 200, 300);
    CORVOutLookBar(ui.Ctrl()).SetGroupExpandByIndex(1);
}

void DragChartWithTip(OneControlWindow& ui) {
    Resize(ui, 600, 300);
    CORVDragFoldLine chart(ui.Ctrl());
    chart.AddData(1, 0, 1200.0);
    // Slots run 1, 61, ... 841, 15 points. AddData fills the slots in between with the previous
    // value, so slots 2 to 60 repeat 1201.5 as fillers.
    for (int slot = 1; slot <= 900; slot += 60) chart.AddData(1, slot, 1200.0 + 1.5 * slot);
    // AddLine names a line that AddData has already created; for an index without a line it does
    // nothing, so the data must come first.
    chart.AddLine(1, StrWrapper("Feed"), StrWrapper("A"), ORV::Color(230, 160, 40), 2);
    chart.SetXLabelCount(6);
    chart.ReSize();
    ui.Work();
    ui.MoveTo(160, 120);
}

void DragChartBands(OneControlWindow& ui) {
    Resize(ui, 600, 300);
    CORVDragFoldLine chart(ui.Ctrl());
    chart.IsYValueNum(false);
    chart.AddLineLF(0, 1500, 6);
    chart.SetXLabelCount(6);
    chart.ReSize();
}

void ZoomChart(OneControlWindow& ui) {
    Resize(ui, 600, 400);
    ui.Ctrl().SetPropValue(StrWrapper("sTitleText"),
                           CORVValue("Load;微软雅黑;14;0xffffffff;center;middle;false;false;0;0;false;false;false;false;"), true);
    CORVZoomBrokenLine chart(ui.Ctrl());
    chart.IsShowBrokenLineInfo(true);
    for (int slot = 0; slot < 24; ++slot) {
        chart.AddData(0, slot, 200.0 + 40.0 * (slot % 7));
        chart.AddData(1, slot, 900.0 - 25.0 * slot);
    }
    chart.AddLine(0, StrWrapper("Inlet"), StrWrapper("kPa"), ORV::Color(90, 200, 120), 2);
    chart.AddLine(1, StrWrapper("Outlet"), StrWrapper("kPa"), ORV::Color(240, 120, 80), 2);
    chart.SetYLabelCount(10);
    chart.ReSize();
    ui.Work();
    // The button stays down on purpose: a release would delete the points between the two x
    // positions, such as slots 7 to 9 at x 315, 350 and 385.
    ui.Press(420, 200);  // a selection under way: band and cursor
    ui.MoveTo(300, 200);
}

class ChartSnapshotTest : public ::testing::TestWithParam<ControlShot> {};

TEST_P(ChartSnapshotTest, MatchesReference) { snapshottest::DrawAndCompare(GetParam()); }

// Each shot's size repeats what its setup passes to Resize; change both together.
INSTANTIATE_TEST_SUITE_P(Shots, ChartSnapshotTest,
                         ::testing::Values(ControlShot{"outlookbar_open", "ORVOutLookBar", 200, 300, OpenGroupOne},
                                           ControlShot{"dragchart_tip", "ORVDragFoldLine", 600, 300, DragChartWithTip},
                                           ControlShot{"dragchart_band", "ORVDragFoldLine", 600, 300, DragChartBands},
                                           ControlShot{"zoomchart", "ORVZoomBrokenLine", 600, 400, ZoomChart}),
                         snapshottest::ShotName);

// 20,000 noisy points over a 500-pixel plot (40 a column): the recording per column paints
// what drawing every segment paints, within the snapshot tolerance.
TEST(LineChartColumns, ColumnRecordingMatchesEverySegment) {
    std::filesystem::create_directories(ORV_SNAPSHOT_DIR);
    const std::filesystem::path columns = std::filesystem::path(ORV_SNAPSHOT_DIR) / "dragchart_columns.png";
    const std::filesystem::path segments = std::filesystem::path(ORV_SNAPSHOT_DIR) / "dragchart_segments.png";
    OneControlWindow ui("ORVDragFoldLine", 600, 300);
    Resize(ui, 600, 300);
    CORVDragFoldLine chart(ui.Ctrl());
    // Drops the demo line a new chart holds, which would otherwise be drawn into both pictures.
    chart.RemoveAll();
    // The data is generated once and serves both pictures, so the comparison does not depend on
    // how a standard library implements normal_distribution.
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 250.0);
    for (int slot = 0; slot < 20000; ++slot) chart.AddData(0, slot, 1500.0 + noise(random) + 0.05 * slot);
    chart.AddLine(0, StrWrapper("noise"), StrWrapper(""), ORV::Color(120, 220, 255), 1);
    chart.SetXLabelCount(10);
    // Integer division gives 33 + 1 = 34 minutes a label; ten gaps span 20,400 seconds and hold
    // all 20,000 slots, where 33 would end at 19,800.
    chart.SetXGapTime(20000 / 60 / 10 + 1);
    chart.ReSize();
    for (const bool every : {false, true}) {
        linechart::DrawEverySegment(every);
        // Must follow the switch: the offset stays 0, but setting it rebuilds the recording in the
        // chosen mode before the redraw.
        chart.SetHorOffset(0);  // records anew
        ui.Ctrl().ReDraw();
        ui.Work();
        ASSERT_TRUE(orvengine::WriteSnapshot(ui.window, (every ? segments : columns).c_str()));
    }
    // The loop ends with the switch on; later tests in this process need it off again.
    linechart::DrawEverySegment(false);
    const snapshottest::Comparison result = snapshottest::Compare(columns, segments);
    // A negative count would slip under the upper bound below, so it has to stop the test here.
    ASSERT_GE(result.differing, 0);
    // The fixed floor governs sparse pictures, the share of drawn pixels dense ones.
    EXPECT_LE(result.differing, std::max(snapshottest::kDifferingFloor, result.drawn / snapshottest::kDifferingDivisor))
        << result.differing << " of " << result.drawn;
}

}  // namespace
