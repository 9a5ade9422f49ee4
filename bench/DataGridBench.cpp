// The data grid at scale, in a skin window: filling cells (10 columns; InsertRow, then
// SetItemText for each cell of the row), and one wheel step with its layout and paint over a
// short and a long grid. The fill reports the engine objects it made per cell.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "grid/DataGrid.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

constexpr int kColumns = 10;

struct GridWindow {
    GridWindow() {
        static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
        if (!loaded) std::abort();
        window = orvengine::CreateTestWindow(800, 600, ORV_SKIN_FOLDER);
        control = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVDataGrid", "grid");
        orvengine::RunWindowWork(window);
        grid = ORV::CCtrlBase(control);
        for (int c = 0; c < kColumns; ++c) grid.InsertColumn(-1, ORV::StrWrapper("c" + std::to_string(c)), 60, 0);
    }
    ~GridWindow() { orvengine::DestroyWindow(window); }

    void Fill(int rows) {
        const ORV::StrWrapper none("");
        for (int r = 0; r < rows; ++r) {
            grid.InsertRow(-1, ORV::StrWrapper(std::to_string(r)), false);
            for (int c = 0; c < kColumns; ++c) grid.SetItemText(r, c, ORV::StrWrapper(std::to_string(c)), none);
        }
        orvengine::RunWindowWork(window);
    }

    ORV::ORVJSObject window, control;
    CORVDataGrid grid;
};

void FillCells(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0)) / kColumns;
    size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* ui = new GridWindow;
        const size_t before = orvengine::LiveObjects();
        state.ResumeTiming();
        ui->Fill(rows);
        state.PauseTiming();
        objects = orvengine::LiveObjects() - before;
        delete ui;
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["objects/cell"] = static_cast<double>(objects) / static_cast<double>(state.range(0));
}
BENCHMARK(FillCells)->Arg(10000)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void WheelStep(benchmark::State& state) {
    GridWindow ui;
    ui.Fill(static_cast<int>(state.range(0)));
    const ORV::Rect content = orvengine::AreaRect(ui.control, "content");
    const int x = (content.left + content.right) / 2, y = (content.top + content.bottom) / 2;
    int delta = -120;
    for (auto _ : state) {
        orvengine::InjectWheel(ui.window, x, y, delta);
        orvengine::RunWindowWork(ui.window);
        delta = -delta;
    }
}
BENCHMARK(WheelStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
