// Building a form of kernel controls into one skin window, laying it out and drawing its frames;
// cloning, scrolling and drawing long lists of the test plug-in, laying out the kernel list;
// custom drawing of many cells; typing into an edit field; showing a long popup list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ScrollProbes.h"
#include "lists/List.h"
#include "orv/JsCppAPIs.h"
#include "orv/Objects.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"

namespace {

constexpr int kControls = 1000;

void LoadTestPlugIn() {
    static bool loaded = orvengine::LoadPlugIn(ORV_TEST_PLUGIN);
    if (!loaded) std::abort();
}

void LoadKernelPlugIn() {
    static bool loaded = orvengine::LoadPlugIn(ORV_KERNEL_PLUGIN);
    if (!loaded) std::abort();
}

// The folder of this process's bench skin, removed with what is in it when the program ends (the
// windows read their pictures from it until then).
struct SkinFolder {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orv_bench_kernel_form_" + std::to_string(::getpid()));
    ~SkinFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);  // the link goes, not what it points to
    }
};

// A skin file with one form of 500 kernel buttons and 500 kernel labels in a grid, each with a
// text. It is written beside a link to the sample skin's "module" folder, so that the templates'
// pictures ("module/images/button_bg.png", ...) are the sample's own.
IORVResource* OpenBenchSkin() {
    LoadKernelPlugIn();
    static const SkinFolder skinFolder;
    const std::filesystem::path& folder = skinFolder.path;
    std::filesystem::create_directories(folder);
    std::error_code ignored;
    if (!std::filesystem::exists(folder / "module"))
        std::filesystem::create_directory_symlink(std::filesystem::path(ORV_SKIN_FOLDER) / "module", folder / "module", ignored);
    const std::string path = (folder / "orv_bench_skin.orv").string();
    std::ofstream out(path);
    out << R"({"forms": {"Grid": {"width": 1600, "height": 1200, "controls": [)";
    for (int i = 0; i < kControls; ++i) {
        const bool button = i % 2 == 0;
        const std::string text = (button ? "B" : "L") + std::to_string(i) + ";Sans;12;0xff202020;center;middle;false;false;0;0;false;false;false;false;";
        out << (i ? "," : "") << R"({"type": ")" << (button ? "ORVButton" : "ORVLabel") << R"(", "name": "c)" << i
            << R"(", "layout": {"horAlign": "left", "verAlign": "top", "horSpaceType": "fastness", "verSpaceType": "fastness", "horValue": )"
            << (i % 40) * 40 << R"(, "verValue": )" << (i / 40) * 48 << R"(, "widthValue": 38, "heightValue": 30}, "props": {")"
            << (button ? "sBtnText" : "sTextContent") << R"(": ")" << text << R"("}})";
    }
    out << "]}}}";
    out.close();
    IORVResource* skin = OpenSkin(ORV::StrWrapper(path), 0);
    if (!skin) std::abort();
    skin->PrepareSkin(0);
    return skin;
}

// The bench skin, written and opened once for every benchmark that uses it.
IORVResource* BenchSkin() {
    static IORVResource* skin = OpenBenchSkin();
    return skin;
}

// Controls per second: a form of 500 kernel buttons and 500 kernel labels built from their
// templates, laid out and drawn (the window's first frame) in one skin window.
void BM_BuildControls(benchmark::State& state) {
    IORVResource* skin = BenchSkin();
    for (auto _ : state) {
        ORV::CORVWindow* window = skin->CreateSkinWindow(ORV::StrWrapper("Grid"), nullptr, 0);
        orvengine::RunWindowWork(window->GetJSObject());
        state.PauseTiming();
        orvengine::DestroyWindow(window->GetJSObject());
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kControls);
    state.counters["controls_per_second"] = benchmark::Counter(state.iterations() * kControls, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BuildControls)->Unit(benchmark::kMillisecond);

// One full frame of that window: the window's layout pass and every control drawn. Nothing in
// the controls changed, so each keeps its areas where they were placed (as in any frame).
void BM_DrawFrame(benchmark::State& state) {
    IORVResource* skin = BenchSkin();
    ORV::ORVJSObject window = skin->CreateSkinWindow(ORV::StrWrapper("Grid"), nullptr, 0)->GetJSObject();
    ORV::ORVJSObject root = orvengine::WindowRoot(window);
    orvengine::RunWindowWork(window);
    for (auto _ : state) {
        ORV::CCtrlBase(root).ReSize(true);
        ORV::CCtrlBase(root).ReDraw();
        orvengine::RunWindowWork(window);
    }
    orvengine::DestroyWindow(window);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

// A frame after every control of that window changed its size (alternately two pixels narrower
// and back): each control and its areas laid out again, and every control drawn.
void BM_RelayoutFrame(benchmark::State& state) {
    IORVResource* skin = BenchSkin();
    ORV::ORVJSObject window = skin->CreateSkinWindow(ORV::StrWrapper("Grid"), nullptr, 0)->GetJSObject();
    ORV::CCtrlBase root(orvengine::WindowRoot(window));
    orvengine::RunWindowWork(window);
    std::vector<ORV::CCtrlBase> controls;
    for (int i = 0; i < kControls; ++i) {
        controls.push_back(root.GetChildByName(ORV::StrWrapper("c" + std::to_string(i))));
        if (controls.back().GetJSObject().IsNull()) std::abort();
    }
    bool narrow = false;
    for (auto _ : state) {
        narrow = !narrow;
        for (int i = 0; i < kControls; ++i)
            controls[i].SetReLayout({CRelativeLayout::ALIGN_NEAR, (i % 40) * 40, CRelativeLayout::SPACE_FASTNESS, narrow ? 36 : 38,
                                     CRelativeLayout::ALIGN_NEAR, (i / 40) * 48, CRelativeLayout::SPACE_FASTNESS, 30});
        root.ReSize(true);
        root.ReDraw();
        orvengine::RunWindowWork(window);
    }
    orvengine::DestroyWindow(window);
}
BENCHMARK(BM_RelayoutFrame)->Unit(benchmark::kMillisecond);

// ---- long lists: the test plug-in's list, a 200 x 300 area of 50-pixel rows cloned from its
// template row, with the engine's scroll bar ----

struct ListWindow {
    explicit ListWindow(int rows) {
        LoadTestPlugIn();
        window = orvengine::CreateTestWindow(600, 500);
        handle = orvengine::AddControl(window, {}, "ORVProbeList", "list");
        ORV::CCtrlBase ctrl(handle);
        list = ctrl.GetArea(ORV::StrWrapper("List"), 6);
        row = ctrl.GetArea(ORV::StrWrapper("Row"), 6);
        AddRows(rows);
        orvengine::RunWindowWork(window);
    }
    ~ListWindow() { orvengine::DestroyWindow(window); }
    void AddRows(int rows) {
        for (int i = 0; i < rows; ++i) row.Clone(handle, ORV::StrWrapper("R" + std::to_string(i)), list, false, -1);
    }

    ORV::ORVJSObject window, handle;
    ORV::CArea list, row;
};

// Cloning N rows from the template (no layout runs per clone).
void BM_CloneRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto lists = std::make_unique<ListWindow>(0);
        state.ResumeTiming();
        lists->AddRows(rows);
        state.PauseTiming();
        lists.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(rows);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CloneRows)->RangeMultiplier(10)->Range(100, 10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// One wheel notch over the list (scrolling and laying it out at once), down and up in turn.
void BM_WheelStep(benchmark::State& state) {
    ListWindow lists(static_cast<int>(state.range(0)));
    int delta = -120;
    for (auto _ : state) {
        orvengine::InjectWheel(lists.window, 50, 50, delta);
        delta = -delta;
    }
}
BENCHMARK(BM_WheelStep)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// Laying the kernel list out again after a change of its width (100 or 10,000 items): every row
// is placed anew. ReSize asks for the layout, the rectangle read runs it.
void BM_ListLayout(benchmark::State& state) {
    LoadKernelPlugIn();
    const ORV::ORVJSObject window = orvengine::CreateTestWindow(600, 500, ORV_SKIN_FOLDER);
    const ORV::ORVJSObject handle = orvengine::AddControl(window, {}, "ORVList", "list");
    CORVList list{ORV::CCtrlBase(handle)};
    for (int i = 0; i < state.range(0); ++i) list.AppendItem(i, ORV::StrWrapper("item" + std::to_string(i)), ORV::StrWrapper(""));
    orvengine::RunWindowWork(window);
    ORV::CCtrlBase ctrl(handle);
    int width = 300;
    for (auto _ : state) {
        width = width == 300 ? 301 : 300;
        ctrl.GetLayout()->SetWidthValue(width);
        ctrl.ReSize(true);
        benchmark::DoNotOptimize(ctrl.GetRect(handle));
    }
    if (ctrl.GetRect(handle).GetWidth() != width) state.SkipWithError("the list was not laid out");
    orvengine::DestroyWindow(window);
}
BENCHMARK(BM_ListLayout)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// A whole frame of the window holding the list.
void BM_ListFrame(benchmark::State& state) {
    ListWindow lists(static_cast<int>(state.range(0)));
    ORV::CCtrlBase ctrl(lists.handle);
    for (auto _ : state) {
        ctrl.ReDraw();
        orvengine::RunWindowWork(lists.window);
    }
}
BENCHMARK(BM_ListFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// ---- custom drawing: 10,000 cells of a fill, a line and a text each ----

struct CanvasWindow {
    CanvasWindow() {
        LoadTestPlugIn();
        window = orvengine::CreateTestWindow(1000, 800);
        handle = orvengine::AddControl(window, {}, "ORVProbeCanvas", "canvas");
    }
    ~CanvasWindow() { orvengine::DestroyWindow(window); }
    double Frame() {
        const auto start = std::chrono::steady_clock::now();
        ORV::CCtrlBase(handle).ReDraw();
        orvengine::RunWindowWork(window);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    ORV::ORVJSObject window, handle;
};

// Warm frames; the first frame (every text laid out anew) is reported as a counter.
void BM_CustomDrawCells(benchmark::State& state) {
    CanvasWindow canvas;
    static const double first = canvas.Frame();  // the process's first: no text laid out yet
    canvas.Frame();
    for (auto _ : state) canvas.Frame();
    state.counters["first_frame_ms"] = first;
    state.counters["cells"] = 10000;
}
BENCHMARK(BM_CustomDrawCells)->Unit(benchmark::kMillisecond);

// Typing: N characters into an edit field, one WM_CHAR each (the text grows at the caret).
void BM_TypeCharacters(benchmark::State& state) {
    LoadTestPlugIn();
    ORV::ORVJSObject window = orvengine::CreateTestWindow(300, 40);
    ORV::ORVJSObject field = orvengine::AddControl(window, {}, "ORVProbeEdit", "field");
    orvengine::InjectMouseDown(window, 10, 10);
    orvengine::InjectMouseUp(window, 10, 10);
    ORV::CEditGraphic edit(ORV::CCtrlBase(field).GetGraphicByAreaAndName(ORV::StrWrapper("Background"),
                                                                        ORV::StrWrapper("edit"), 1, 6));
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        edit.SetText(field, ORV::StrWrapper(""));
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) orvengine::InjectKeyChar(window, 'a' + i % 26);
    }
    if (edit.GetText(field).ToStdString().size() != static_cast<size_t>(count)) state.SkipWithError("lost characters");
    state.SetComplexityN(count);
    orvengine::DestroyWindow(window);
}
BENCHMARK(BM_TypeCharacters)->RangeMultiplier(2)->Range(1000, 16000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Showing a popup list of 10,000 cloned rows: placing it, its layout and its first frame.
void BM_ShowPopupList(benchmark::State& state) {
    LoadTestPlugIn();
    static ORV::CCtrlBase popup = [] {
        ORV::CCtrlBase made = ORV::CJsCppAPIs::CreatePopList(ORV::StrWrapper("benchList"), 1);
        CProbePopupList(made).Fill(10000);
        return made;
    }();
    const ORV::ORVJSObject window = orvengine::PopupOf("benchList", 1).window;
    for (auto _ : state) {
        state.PauseTiming();
        ORV::CJsCppAPIs::HidePopupList(popup.GetJSObject(), ORV::StrWrapper("benchList"), 1);
        state.ResumeTiming();
        ORV::CJsCppAPIs::ShowPopList(popup, ORV::StrWrapper("benchList"), 100, 100, 200, 300, 1);
        orvengine::RunWindowWork(window);
    }
    state.counters["rows"] = 10000;
}
BENCHMARK(BM_ShowPopupList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
