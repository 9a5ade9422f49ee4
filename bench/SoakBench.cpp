// A long session: what each round of creating, driving and destroying controls leaves behind.
// Rounds: every kernel control type (31) made, clicked, typed into, wheeled, drawn and destroyed;
// every browser-drawn type the same inside a browser window control; the sample form opened,
// drawn, clicked and closed; one browser window's page redrawn. After a warm-up the counters give,
// per round, the heap bytes (orvengine::HeapBytesInUse), the resident bytes and the engine
// objects (orvengine::LiveObjects) gained, and the factory objects alive; "peak_rss_MB" is the
// most resident memory seen during the rounds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "SoakRounds.h"

namespace {

constexpr int kWarmUp = 20;

soak::Session& TheSession() {
    static soak::Session session(ORV_KERNEL_PLUGIN, ORV_WEB_PLUGIN, ORV_SKIN_FOLDER, ORV_SAMPLE_SKIN);
    if (!session.Ready()) std::abort();
    return session;
}

template <void (soak::Session::*Round)()>
void Soak(benchmark::State& state) {
    soak::Session& session = TheSession();
    for (int i = 0; i < kWarmUp; ++i) (session.*Round)();
    const soak::Held before = soak::Held::Now();
    size_t peak = before.residentBytes;
    for (auto _ : state) {
        (session.*Round)();
        peak = std::max(peak, soak::ResidentBytes());
    }
    const soak::Held after = soak::Held::Now();
    const double rounds = static_cast<double>(state.iterations());
    auto perRound = [&](size_t a, size_t b) { return (static_cast<double>(b) - static_cast<double>(a)) / rounds; };
    state.counters["heap_B_per_round"] = perRound(before.heapBytes, after.heapBytes);
    state.counters["rss_B_per_round"] = perRound(before.residentBytes, after.residentBytes);
    state.counters["objects_per_round"] = perRound(before.engineObjects, after.engineObjects);
    state.counters["factory_objects"] = static_cast<double>(after.factoryObjects);
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

void SoakKernelTypes(benchmark::State& state) { Soak<&soak::Session::KernelRound>(state); }
void SoakBrowserDrawnTypes(benchmark::State& state) { Soak<&soak::Session::WebRound>(state); }
void SoakSampleForm(benchmark::State& state) { Soak<&soak::Session::FormRound>(state); }
void SoakBrowserWindowRedraw(benchmark::State& state) { Soak<&soak::Session::RedrawRound>(state); }

BENCHMARK(SoakKernelTypes)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(SoakBrowserDrawnTypes)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(SoakSampleForm)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(SoakBrowserWindowRedraw)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
