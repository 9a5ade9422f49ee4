// The data grid at scale, in a skin window. Every argument counts rows (10 cells each), never cells.
// FillRows / FillRowsIntoHeldMemory: N rows appended (InsertRow, then SetItemText for each of the
// row's 10 cells), into fresh memory and into memory the process holds; counters per row and per
// cell: the engine objects made and the heap bytes kept. FillRowsPeakHeap: the most heap bytes in
// use while N rows are filled. WheelStep: one wheel step with its layout and paint over N rows.
// SortClick: one click on the sort column's header over N rows (random, sorted and all-equal
// keys), with the layout and frame after it. CheckExistInColumn: a search of a whole column of N
// rows. AlignRowHeaders(FromCold): aligning the row headers of N rows (the grid in the caches,
// and from cold).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SortKeys.h"
#include "grid/DataGrid.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

constexpr int kColumns = 10;

struct GridWindow {
    explicit GridWindow(int columns = kColumns) {
        static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
        if (!loaded) std::abort();
        window = orvengine::CreateTestWindow(800, 600, ORV_SKIN_FOLDER);
        control = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVDataGrid", "grid");
        orvengine::RunWindowWork(window);
        grid = ORV::CCtrlBase(control);
        for (int c = 0; c < columns; ++c) grid.InsertColumn(-1, ORV::StrWrapper("c" + std::to_string(c)), 60, 0);
        this->columns = columns;
    }
    ~GridWindow() { orvengine::DestroyWindow(window); }

    void Fill(int rows) {
        const ORV::StrWrapper none("");
        for (int r = 0; r < rows; ++r) {
            grid.InsertRow(-1, ORV::StrWrapper(std::to_string(r)), false);
            for (int c = 0; c < columns; ++c) grid.SetItemText(r, c, ORV::StrWrapper(std::to_string(c)), none);
        }
        orvengine::RunWindowWork(window);
    }

    // Column kSortColumn holds keys of the kind (bench::SortKeys).
    void FillSortKeys(int rows, bench::KeyKind kind) {
        const ORV::StrWrapper none("");
        const std::vector<std::string> keys = bench::SortKeys(rows, kind);
        for (int r = 0; r < rows; ++r) grid.SetItemText(r, kSortColumn, ORV::StrWrapper(keys[r]), none);
        orvengine::RunWindowWork(window);
    }

    static constexpr int kSortColumn = 3;

    ORV::ORVJSObject window, control;
    CORVDataGrid grid;
    int columns = kColumns;
};

// Fills a grid of state.range(0) rows and reports what the fill kept, per row and per cell. With
// heldMemory, a grid of as many rows is filled and destroyed first (outside the timing), so the
// fill takes blocks the process already holds: the figure is the engine's own work, without the
// system's first touch of fresh pages (which costs about as much again on a virtual machine that
// backs its memory on first use).
void FillRowsOf(benchmark::State& state, bool heldMemory) {
    const int rows = static_cast<int>(state.range(0));
    size_t objects = 0;
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (heldMemory) {
            GridWindow earlier;
            earlier.Fill(rows);
        }
        auto* ui = new GridWindow;
        const size_t before = orvengine::LiveObjects();
        const size_t bytesBefore = orvengine::HeapBytesInUse();
        state.ResumeTiming();
        ui->Fill(rows);
        state.PauseTiming();
        objects = orvengine::LiveObjects() - before;
        bytes = double(orvengine::HeapBytesInUse()) - double(bytesBefore);
        delete ui;
        state.ResumeTiming();
    }
    const double cells = double(rows) * kColumns;
    state.SetComplexityN(state.range(0));
    state.counters["objects/row"] = static_cast<double>(objects) / rows;
    state.counters["objects/cell"] = static_cast<double>(objects) / cells;
    state.counters["bytes/row"] = bytes / rows;
    state.counters["bytes/cell"] = bytes / cells;
}

void FillRows(benchmark::State& state) { FillRowsOf(state, false); }
BENCHMARK(FillRows)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void FillRowsIntoHeldMemory(benchmark::State& state) { FillRowsOf(state, true); }
BENCHMARK(FillRowsIntoHeldMemory)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// A grid of 1,000 or 1,000,000 rows of 10 cells filled (one iteration), laid out and drawn: the
// most heap bytes in use while it is filled (sampled every 1,024 rows and at the end) must stay
// within 6 GiB. The fill stops with an error once they pass it, so that the run never takes
// more of the machine than the goal allows.
void FillRowsPeakHeap(benchmark::State& state) {
    constexpr double kLimit = 6.0 * 1024 * 1024 * 1024;
    const int rows = static_cast<int>(state.range(0));
    double peak = 0;
    for (auto _ : state) {
        GridWindow ui;
        const double before = double(orvengine::HeapBytesInUse());
        const ORV::StrWrapper none("");
        for (int r = 0; r < rows; ++r) {
            ui.grid.InsertRow(-1, ORV::StrWrapper(std::to_string(r)), false);
            for (int c = 0; c < kColumns; ++c) ui.grid.SetItemText(r, c, ORV::StrWrapper(std::to_string(c)), none);
            if ((r & 1023) == 0) peak = std::max(peak, double(orvengine::HeapBytesInUse()) - before);
            if (peak > kLimit) break;
        }
        if (peak <= kLimit) orvengine::RunWindowWork(ui.window);
        peak = std::max(peak, double(orvengine::HeapBytesInUse()) - before);
        if (peak > kLimit) state.SkipWithError("the grid's heap passed 6 GiB");
    }
    state.counters["peak_heap_GiB"] = peak / (1024.0 * 1024 * 1024);
    state.counters["peak_bytes/cell"] = peak / (double(rows) * kColumns);
}
BENCHMARK(FillRowsPeakHeap)->Arg(1000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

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

// One click on the sort column's header: the rows ordered, their headers aligned, laid out and
// drawn. Arguments: rows, key kind (0 random, 1 sorted, 2 all equal: bench::KeyKind).
void SortClick(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* ui = new GridWindow;
        ui->Fill(rows);
        ui->FillSortKeys(rows, static_cast<bench::KeyKind>(state.range(1)));
        ui->grid.SetSortColByIndex(GridWindow::kSortColumn);
        const ORV::CArea header =
            ui->grid.GetArea(ORV::StrWrapper("header"), 6).GetChildAreaByIndex(ui->control, GridWindow::kSortColumn, 3);
        state.ResumeTiming();
        ui->grid.HeaderUnitMouseUp(header, 0, 0);
        orvengine::RunWindowWork(ui->window);
        state.PauseTiming();
        delete ui;
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(SortClick)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

// CheckExist over a whole column of 1,000 or 100,000 rows, for a text that no row holds (every
// row is read).
void CheckExistInColumn(benchmark::State& state) {
    GridWindow ui;
    ui.Fill(static_cast<int>(state.range(0)));
    const ORV::StrWrapper absent("absent");
    for (auto _ : state) benchmark::DoNotOptimize(ui.grid.CheckExist(-1, GridWindow::kSortColumn, absent));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(CheckExistInColumn)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Aligning the row headers with rows in reverse order (one column: the cells do not take part).
// Reversing the rows, and freeing the lists that did it, stays out of the time. From cold: the
// caches hold none of the grid when the alignment starts (as after other work), so that short
// and long grids pay the same per row for reaching their areas.
void AlignRowHeadersAfter(benchmark::State& state, bool cold) {
    const int rows = static_cast<int>(state.range(0));
    GridWindow ui(1);
    ui.Fill(rows);
    ORV::CArea content = ui.grid.GetArea(ORV::StrWrapper("content"), 6);
    std::vector<char> other(cold ? size_t(64) << 20 : 0);
    for (auto _ : state) {
        state.PauseTiming();
        {
            const CORVValue items = content.GetChildAreaItems(ui.control, 6);
            ORV::ORVArray reversed;
            for (int i = items.AsArray()->GetCount() - 1; i >= 0; --i) reversed.push_back((*items.AsArray())[i]);
            content.SetChildAreaOrder(ui.control, reversed);
        }
        for (size_t i = 0; i < other.size(); i += 64) ++other[i];
        benchmark::ClobberMemory();
        state.ResumeTiming();
        ui.grid.fixColSortByContent();
    }
    state.SetComplexityN(state.range(0));
}
void AlignRowHeaders(benchmark::State& state) { AlignRowHeadersAfter(state, false); }
void AlignRowHeadersFromCold(benchmark::State& state) { AlignRowHeadersAfter(state, true); }
BENCHMARK(AlignRowHeaders)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(AlignRowHeadersFromCold)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
