// The kernel combo box with many items, through the real plug-in in a skin window: the first
// opening of its popup (the popup list made and filled) and a reopening of the same items, each
// with the popup's first frame, openings of two combo boxes on one popup in turn, and a wheel
// step over the shown popup with its frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "lists/ComboBox.h"
#include "orv/JsCppAPIs.h"
#include "orv/Objects.h"
#include "orvengine/Inspect.h"

namespace {

struct ComboWindow {
    // The popup's name is the window's own, so that every window opens a popup list of its own.
    explicit ComboWindow(int items) : name("benchCombo" + std::to_string(++s_made)) {
        static const bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
        if (!loaded) std::abort();
        window = orvengine::CreateTestWindow(400, 500, ORV_SKIN_FOLDER);
        control = orvengine::AddControl(window, ORV::ORVJSObject(), "ORVComboBox", "combo");
        combo = ORV::CCtrlBase(control);
        combo.SetPopListName(ORV::StrWrapper(name));
        for (int i = 0; i < items; ++i) combo.AppendItem(ORV::StrWrapper("item" + std::to_string(i)), ORV::StrWrapper(""));
        orvengine::RunWindowWork(window);
    }
    ~ComboWindow() {
        Close();
        orvengine::DestroyWindow(window);
    }
    void Open() {
        combo.ShowPopuList(ORV::CArea());
        orvengine::RunWindowWork(orvengine::PopupOf(name.c_str(), 1).window);
    }
    void Close() {
        const orvengine::PopupInfo popup = orvengine::PopupOf(name.c_str(), 1);
        if (!popup.control.IsNull()) ORV::CJsCppAPIs::HidePopupList(popup.control, ORV::StrWrapper(name), 1);
    }

    static inline int s_made = 0;
    std::string name;
    ORV::ORVJSObject window, control;
    CORVComboBox combo;
};

// The first opening of a combo box's popup, with its frame.
void FirstOpening(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* ui = new ComboWindow(items);
        state.ResumeTiming();
        ui->Open();
        state.PauseTiming();
        delete ui;
        state.ResumeTiming();
    }
    state.SetComplexityN(items);
}
BENCHMARK(FirstOpening)->Arg(1000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening the popup again with the same items, with its frame.
void Reopening(benchmark::State& state) {
    ComboWindow ui(static_cast<int>(state.range(0)));
    ui.Open();
    for (auto _ : state) {
        state.PauseTiming();
        ui.Close();
        state.ResumeTiming();
        ui.Open();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Reopening)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Two combo boxes on one popup name, opened in turn (each opening the other's popup after its
// own), with their frames: what an opening costs when another control opened the popup last.
void OpeningAfterAnother(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    ComboWindow first(items), second(items);
    second.name = first.name;
    second.combo.SetPopListName(ORV::StrWrapper(first.name));
    for (auto _ : state) {
        first.Open();
        state.PauseTiming();
        first.Close();
        state.ResumeTiming();
        second.Open();
        state.PauseTiming();
        second.Close();
        state.ResumeTiming();
    }
    state.SetComplexityN(items);
}
BENCHMARK(OpeningAfterAnother)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A wheel notch over the shown popup (down, then up, and so on), with its frame.
void WheelStep(benchmark::State& state) {
    ComboWindow ui(static_cast<int>(state.range(0)));
    ui.Open();
    const ORV::Rect bg = orvengine::AreaRect(ui.control, "BgArea");
    const orvengine::PopupInfo popup = orvengine::PopupOf(ui.name.c_str(), 1);
    const ORV::ORVJSObject popupWindow = popup.window;
    // The point is over the list: a notch scrolls it.
    orvengine::InjectWheel(ui.window, bg.left + 20, bg.bottom + 40, -120);
    const ORV::CArea list = ORV::CCtrlBase(popup.control).GetArea(ORV::StrWrapper("ListArea"), 6);
    if (list.GetVerOffset(popup.control) != -30) state.SkipWithError("the wheel does not scroll the popup");
    orvengine::InjectWheel(ui.window, bg.left + 20, bg.bottom + 40, 120);
    int delta = -120;
    for (auto _ : state) {
        orvengine::InjectWheel(ui.window, bg.left + 20, bg.bottom + 40, delta);
        orvengine::RunWindowWork(popupWindow);
        delta = -delta;
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(WheelStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
