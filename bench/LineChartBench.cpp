// The drag chart through the engine with one noisy line of 10,000 to 1,000,000 points, its time
// axis set so that every point is in view of the 1,000-pixel plot (up to 1,000 points a pixel
// column). A frame that records the series, a pan step with its frame and a wheel step with its
// frame must each stay under 16 ms and cost about the same for every length: the recording walks
// pixel columns, not segments.
// Then the label axes: a frame of either chart with 1,000 and with 65,536 labels on both axes
// (only the labels in view are drawn, so both cost about the same); and lines grown by points
// that skip slots (the skipped slots are filled, the line growing geometrically).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

#include "OrvelleKernelCtrls.h"
#include "charts/DragFoldLine.h"
#include "charts/ZoomBrokenLine.h"
#include "orv/Components.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

constexpr int kPlotWidth = 1000;
constexpr int kWidth = kPlotWidth + 70 + 30, kHeight = 400;  // value strip 70, margin 30
constexpr int kLabels = 10;

struct ChartWindow {
    explicit ChartWindow(int points) {
        static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
        if (!loaded) std::abort();
        window = orvengine::CreateTestWindow(kWidth, kHeight, ORV_SKIN_FOLDER);
        control = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVDragFoldLine", "chart");
        CRelativeLayout* layout = ORV::CCtrlBase(control).GetLayout();
        layout->SetWidthValue(kWidth);
        layout->SetHeightValue(kHeight);
        orvengine::RunWindowWork(window);
        chart = DragFoldLine_New(const_cast<ORV::ORVJSObject*>(ORV::CObjectBase().GetHandleObject(control)));
        DragFoldLine_RemoveAll(chart);
        std::mt19937 random(7);
        std::normal_distribution<double> noise(0.0, 300.0);
        for (int slot = 0; slot < points; ++slot) DragFoldLine_AddData(chart, 0, slot, 1500.0 + noise(random));
        // kLabels labels a tenth of the series apart span the plot: all points are in view.
        DragFoldLine_SetXLabelCount(chart, kLabels);
        DragFoldLine_SetXGapTime(chart, points / 60 / kLabels + 1);
        DragFoldLine_ReSize(chart);
        orvengine::RunWindowWork(window);
    }
    ~ChartWindow() {
        DragFoldLine_Delete(chart);
        orvengine::DestroyWindow(window);
    }
    void Frame() {
        ORV::CCtrlBase(control).ReDraw();
        orvengine::RunWindowWork(window);
    }

    ORV::ORVJSObject window, control;
    CORVDragFoldLine* chart = nullptr;
};

void RecordFrame(benchmark::State& state) {
    ChartWindow ui(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        DragFoldLine_SetHorOffset(ui.chart, 0.0);  // the series is recorded anew
        ui.Frame();
    }
}
BENCHMARK(RecordFrame)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void PanStep(benchmark::State& state) {
    ChartWindow ui(static_cast<int>(state.range(0)));
    orvengine::InjectMouseMove(ui.window, 900, 200);
    orvengine::InjectMouseDown(ui.window, 900, 200);
    int x = 900;
    for (auto _ : state) {
        x = x == 900 ? 850 : 900;
        orvengine::InjectMouseMove(ui.window, x, 200);
        ui.Frame();
    }
    orvengine::InjectMouseUp(ui.window, x, 200);
}
BENCHMARK(PanStep)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void WheelStep(benchmark::State& state) {
    ChartWindow ui(static_cast<int>(state.range(0)));
    int delta = -120;
    for (auto _ : state) {
        delta = -delta;
        orvengine::InjectWheel(ui.window, 600, 200, delta);
        ui.Frame();
    }
}
BENCHMARK(WheelStep)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// One frame of a chart (0: drag chart, 1: zoom chart) whose axes hold range(1) labels each.
void LabelFrame(benchmark::State& state) {
    static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
    if (!loaded) std::abort();
    const bool zoom = state.range(0) == 1;
    const int labels = static_cast<int>(state.range(1));
    const ORV::ORVJSObject window = orvengine::CreateTestWindow(kWidth, kHeight, ORV_SKIN_FOLDER);
    const ORV::ORVJSObject control =
        orvengine::AddControl(window, ORV::ORVJSObject(), zoom ? "ORVZoomBrokenLine" : "ORVDragFoldLine", "chart");
    ORV::CCtrlBase ctrl(control);
    ctrl.GetLayout()->SetWidthValue(kWidth);
    ctrl.GetLayout()->SetHeightValue(kHeight);
    orvengine::RunWindowWork(window);
    ctrl.SetPropValue(ORV::StrWrapper("nXLabel"), CORVValue(labels), true);
    ctrl.SetPropValue(ORV::StrWrapper("nYLabel"), CORVValue(labels), true);
    const auto rebuild = [&](auto chart) {
        chart.SetXGapTime(ctrl.GetPropValue(ORV::StrWrapper("nGapTime")).AsInt());
        chart.ReSize();
    };
    if (zoom)
        rebuild(CORVZoomBrokenLine(ctrl));
    else
        rebuild(CORVDragFoldLine(ctrl));
    orvengine::RunWindowWork(window);
    for (auto _ : state) {
        ctrl.ReDraw();
        orvengine::RunWindowWork(window);
    }
    orvengine::DestroyWindow(window);
}
BENCHMARK(LabelFrame)->Args({0, 1000})->Args({0, 65536})->Args({1, 1000})->Args({1, 65536})->Unit(benchmark::kMillisecond);

// range(0) points added to one line of the drag chart, each 30 slots after the last.
void AddDataSkippingSlots(benchmark::State& state) {
    ChartWindow ui(1);
    const int points = static_cast<int>(state.range(0));
    for (auto _ : state) {
        DragFoldLine_RemoveAll(ui.chart);
        for (int k = 0; k < points; ++k) DragFoldLine_AddData(ui.chart, 0, 30 * k, 1.0 * k);
    }
}
BENCHMARK(AddDataSkippingSlots)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
