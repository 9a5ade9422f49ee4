// The kernel list with many items, through the real plug-in in a skin window: appending N items
// (which must cost O(N) in all), into fresh memory and into memory a list of as many items held
// before, and the frame after one wheel notch (which must not grow with N). Reported per item:
// the engine objects, allocator blocks and heap bytes an item keeps.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "lists/List.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

struct ListWindow {
    ListWindow() {
        static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
        if (!loaded) std::abort();
        window = orvengine::CreateTestWindow(400, 500, ORV_SKIN_FOLDER);
        control = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVList", "list");
        orvengine::RunWindowWork(window);
    }
    ~ListWindow() { orvengine::DestroyWindow(window); }
    void Fill(CORVList& list, int count) {
        for (int i = 0; i < count; ++i) list.AppendItem(i, ORV::StrWrapper("item" + std::to_string(i)), ORV::StrWrapper(""));
    }
    ORV::ORVJSObject window, control;
};

// A list filled and drawn once per process before the first measurement, so that what the
// process sets up on its first frame of text (fonts, caches) is charged to no size.
void WarmUpOnce() {
    static const bool warm = [] {
        ListWindow ui;
        CORVList list{ORV::CCtrlBase(ui.control)};
        ui.Fill(list, 100);
        orvengine::RunWindowWork(ui.window);
        return true;
    }();
    (void)warm;
}

void AppendItems(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    WarmUpOnce();
    double objects = 0, blocks = 0, bytes = 0, filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            ListWindow ui;
            CORVList list{ORV::CCtrlBase(ui.control)};
            const size_t objectsBefore = orvengine::LiveObjects();
            const long blocksBefore = orvengine::LiveAllocations();
            const size_t bytesBefore = orvengine::HeapBytesInUse();
            state.ResumeTiming();
            ui.Fill(list, count);
            state.PauseTiming();
            filled = (double(orvengine::HeapBytesInUse()) - double(bytesBefore)) / count;
            state.ResumeTiming();
            orvengine::RunWindowWork(ui.window);  // the layout and the first frame of all items
            state.PauseTiming();
            objects = double(orvengine::LiveObjects() - objectsBefore) / count;
            blocks = double(orvengine::LiveAllocations() - blocksBefore) / count;
            bytes = (double(orvengine::HeapBytesInUse()) - double(bytesBefore)) / count;
        }
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
    state.counters["objects_per_item"] = objects;
    state.counters["blocks_per_item"] = blocks;
    state.counters["bytes_per_item"] = bytes;
    state.counters["bytes_per_item_before_layout"] = filled;
}
BENCHMARK(AppendItems)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)->Iterations(1);

// The same fill into memory the process holds: a list of as many items filled and freed first,
// as a program that fills a list again does.
void AppendItemsHeld(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    WarmUpOnce();
    for (auto _ : state) {
        state.PauseTiming();
        {
            ListWindow earlier;
            CORVList list{ORV::CCtrlBase(earlier.control)};
            earlier.Fill(list, count);
        }
        {
            ListWindow ui;
            CORVList list{ORV::CCtrlBase(ui.control)};
            state.ResumeTiming();
            ui.Fill(list, count);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(AppendItemsHeld)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void FrameAfterWheel(benchmark::State& state) {
    ListWindow ui;
    CORVList list{ORV::CCtrlBase(ui.control)};
    ui.Fill(list, static_cast<int>(state.range(0)));
    orvengine::RunWindowWork(ui.window);
    const ORV::Rect rect = list.GetRect();
    const int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
    int direction = -120;
    for (auto _ : state) {
        orvengine::InjectWheel(ui.window, x, y, direction);
        orvengine::RunWindowWork(ui.window);
        direction = -direction;
    }
}
BENCHMARK(FrameAfterWheel)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
