// Building controls from their template into one skin window, laying them out and drawing a frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "orv/Skin.h"
#include "orvengine/Inspect.h"

namespace {

constexpr int kControls = 1000;

void LoadTestPlugIn() {
    static bool loaded = orvengine::LoadPlugIn(ORV_TEST_PLUGIN);
    if (!loaded) std::abort();
}

// A skin file with one form of 1,000 test controls in a grid.
IORVResource* OpenBenchSkin() {
    std::string path = (std::filesystem::temp_directory_path() / "orv_bench_skin.orv").string();
    std::ofstream out(path);
    out << R"({"forms": {"Grid": {"width": 1600, "height": 1200, "controls": [)";
    for (int i = 0; i < kControls; ++i)
        out << (i ? "," : "") << R"({"type": "ORVProbe", "name": "p)" << i << R"(", "layout": {"horValue": )"
            << (i % 40) * 40 << R"(, "verValue": )" << (i / 40) * 48 << "}}";
    out << "]}}}";
    out.close();
    IORVResource* skin = OpenSkin(ORV::StrWrapper(path), 0);
    std::filesystem::remove(path);
    if (!skin) std::abort();
    skin->PrepareSkin(0);
    return skin;
}

// Controls per second: a form of 1,000 test controls built from their template, laid out and
// completed in one skin window.
void BM_BuildControls(benchmark::State& state) {
    LoadTestPlugIn();
    static IORVResource* skin = OpenBenchSkin();
    for (auto _ : state) {
        ORV::CORVWindow* window = skin->CreateSkinWindow(ORV::StrWrapper("Grid"), nullptr, 0);
        state.PauseTiming();
        orvengine::DestroyWindow(window->GetJSObject());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kControls);
    state.counters["controls_per_second"] = benchmark::Counter(state.iterations() * kControls, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildControls)->Unit(benchmark::kMillisecond);

// One frame of a window holding 1,000 controls: layout and drawing.
void BM_DrawFrame(benchmark::State& state) {
    LoadTestPlugIn();
    static IORVResource* skin = OpenBenchSkin();
    ORV::ORVJSObject window = skin->CreateSkinWindow(ORV::StrWrapper("Grid"), nullptr, 0)->GetJSObject();
    ORV::ORVJSObject root = orvengine::WindowRoot(window);
    for (auto _ : state) {
        ORV::CCtrlBase(root).ReSize(true);
        ORV::CCtrlBase(root).ReDraw();
        orvengine::RunWindowWork(window);
    }
    orvengine::DestroyWindow(window);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
