// The text list through the engine. Appending rows of 7 cells with their texts must grow linearly
// with the count; the frame after one wheel notch (800 x 600, about 30 rows visible) must cost
// the same for 1,000 and 100,000 rows, since painting finds the visible rows by binary search.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "OrvelleKernelCtrls.h"
#include "orv/Components.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

struct ListWindow {
    ListWindow() {
        static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
        if (!loaded) std::abort();
        window = orvengine::CreateTestWindow(800, 600, ORV_SKIN_FOLDER);
        control = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVTextList", "list");
        CRelativeLayout* layout = ORV::CCtrlBase(control).GetLayout();
        layout->SetWidthValue(800);
        layout->SetHeightValue(600);
        orvengine::RunWindowWork(window);
        list = TextList_New(const_cast<ORV::ORVJSObject*>(ORV::CObjectBase().GetHandleObject(control)));
        for (int i = 0; i < 7; ++i) {
            const std::string title = "Column " + std::to_string(i);
            const ORVStrRecord text = {title.c_str(), 0};
            TextList_InsertColumn(list, &text, 110);
        }
    }
    ~ListWindow() {
        TextList_Delete(list);
        orvengine::DestroyWindow(window);
    }
    // Appends rows and writes the text of each of their 7 cells.
    void AppendRows(int rows) {
        TextList_AppendRows(list, static_cast<uint64_t>(rows));
        for (int r = 0; r < rows; ++r)
            for (uint64_t k = 0; k < 7; ++k) {
                const std::string value = std::to_string(r * 7 + static_cast<int>(k));
                const ORVStrRecord text = {value.c_str(), 0};
                TextList_SetCellText(list, static_cast<uint64_t>(r), k, &text, nullptr);
            }
    }
    void Fill(int rows) {
        AppendRows(rows);
        TextList_ReSize(list);
        orvengine::RunWindowWork(window);
    }

    ORV::ORVJSObject window, control;
    CORVTextList* list = nullptr;
};

void AppendRows(benchmark::State& state) {
    ListWindow ui;
    for (auto _ : state) {
        state.PauseTiming();
        TextList_RemoveAllItems(ui.list);
        state.ResumeTiming();
        ui.AppendRows(static_cast<int>(state.range(0)));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(AppendRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Rows of 7 cells, each cell given its text, laid out and drawn: the heap bytes a row keeps.
void FillRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            ListWindow ui;
            const size_t before = orvengine::HeapBytesInUse();
            state.ResumeTiming();
            ui.Fill(rows);
            state.PauseTiming();
            bytes = (double(orvengine::HeapBytesInUse()) - double(before)) / rows;
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
    state.counters["bytes_per_row"] = bytes;
}
BENCHMARK(FillRows)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One notch down or up, then the frame it marks drawn.
void FrameAfterWheel(benchmark::State& state) {
    ListWindow ui;
    ui.Fill(static_cast<int>(state.range(0)));
    int delta = -120;
    for (int i = 0; i < 10; ++i) orvengine::InjectWheel(ui.window, 100, 300, delta);  // away from the top
    for (auto _ : state) {
        delta = -delta;
        orvengine::InjectWheel(ui.window, 100, 300, delta);
        benchmark::DoNotOptimize(orvengine::SnapshotPixel(ui.window, 100, 300));
    }
}
BENCHMARK(FrameAfterWheel)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
