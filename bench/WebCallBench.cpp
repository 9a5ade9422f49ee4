// Script calls of a browser-drawn control: a typical five-argument method (a text, an int, a bool,
// a double and an image path) from the call until the script has run in the page (in its own
// process), and its parts on their own: building the script's text, and the page running the
// finished script; a method with a text result; and a new window with a small page loaded.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "WebProbe.h"
#include "frame/WEQHost.h"
#include "frame/WEQScriptCall.h"
#include "frame/WEQWindow.h"
#include "orvengine/Inspect.h"
#include "weq/weq.h"

namespace {

const ORV::StrWrapper kName("销量 \"Q3\"");
const ORV::StrWrapper kIcon("icons/series.png");

// A browser window control with one probe in an offscreen skin window. The probe's control page
// accepts the calls and keeps nothing, so that the page's work stays the same call after call.
struct Page {
    Page() {
        if (!orvengine::LoadPlugIn(ORV_WEB_PLUGIN) || !orvengine::LoadPlugIn(ORV_WEB_TEST_PLUGIN)) std::abort();
        std::filesystem::create_directories(folder / "WEQProbe");
        std::ofstream(folder / "WEQProbe" / "WEQProbe.js")
            << "function WEQProbe(name, parent) {\n"
               "  var last = null;\n"
               "  this.SetSeries = function (name, index, shown, ratio, icon) { last = name; };\n"
               "  this.Echo = function (text) { return text; };\n"
               "}\n";
        InitWEQ();
        SetWEQCtrlPath(folder.c_str());
        SetWEQCtrlImagePath("D:/images");
        window = orvengine::CreateTestWindow(800, 600);
        const ORV::ORVJSObject web = orvengine::AddControl(window, {}, "ORVWEQWindow", "web");
        control = orvengine::AddControl(window, web, "ORVWEQProbe", "probe");
        probe.emplace(ORV::CCtrlBase(control));
        id = probe->WindowId();
        element = probe->ElementName().ToStdString();
        if (id == -1 || element.empty()) std::abort();
    }

    ~Page() { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orv_bench_web_ctrls_" + std::to_string(::getpid()));
    ORV::ORVJSObject window, control;
    std::optional<CORVWEQProbe> probe;
    int id = -1;
    std::string element;
};

Page& ThePage() {
    static Page page;
    return page;
}

// The text of the five-argument call as the control writes it: for its own element, with the
// image folder the library has now.
std::string SeriesScript(const std::string& element, const ORV::StrWrapper& folder, int index) {
    ORV::WEQScriptCall call("SetSeries");
    call.AddText(std::string_view(kName.GetText(), kName.GetLength()));
    call.AddInt(index);
    call.AddBool(true);
    call.AddDouble(0.5);
    call.AddImagePath(std::string_view(folder.GetText(), folder.GetLength()),
                      std::string_view(kIcon.GetText(), kIcon.GetLength()));
    call.Finish();
    return ORV::ControlScript(call.Prefix(), element, call.Call());
}

// A call without a result returns once its script is queued for the page, which runs it in its
// own process meanwhile. So that a figure covers the page's run too, such calls are timed in
// batches, each ended by a call that waits for the page (every script queued before it has run
// then): the time is a batch's, items per second are calls.
constexpr int kBatch = 1000;

template <class Call>
void TimeQueuedCalls(benchmark::State& state, Call call) {
    Page& page = ThePage();
    int index = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) call(page, ++index);
        WEQValue value = WEQ_Value_CreateNull();
        ExecuteJavaScript(page.id, "0", true, &value);
        WEQ_Value_DeleteValue(value);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}

// Calls per second: the method, from the call to the script having run in the page.
void BM_FiveArgumentCallToThePage(benchmark::State& state) {
    TimeQueuedCalls(state, [](Page& page, int index) { page.probe->SetSeries(kName, index, true, 0.5, kIcon); });
}
BENCHMARK(BM_FiveArgumentCallToThePage)->UseRealTime();  // the page works in its own process

// Calls per second with the page's run excluded: only the script's text is built, as each call
// builds it: the probe's element name and the image folder read for the call.
void BM_FiveArgumentCallText(benchmark::State& state) {
    Page& page = ThePage();
    int index = 0;
    for (auto _ : state) {
        const std::string element = page.probe->ElementName().ToStdString();
        benchmark::DoNotOptimize(SeriesScript(element, CORVWEQWindow::GetImageDir(), ++index));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FiveArgumentCallText);

// The page's part alone: the finished script run in the window without waiting.
void BM_FiveArgumentCallPageRun(benchmark::State& state) {
    const std::string script = SeriesScript(ThePage().element, CORVWEQWindow::GetImageDir(), 7);
    TimeQueuedCalls(state, [&script](Page& page, int) { ExecuteJavaScript(page.id, script.c_str(), false, nullptr); });
}
BENCHMARK(BM_FiveArgumentCallPageRun)->UseRealTime();

// A method with a text result: waits for the page and reads the text back.
void BM_TextResultCall(benchmark::State& state) {
    Page& page = ThePage();
    for (auto _ : state) benchmark::DoNotOptimize(page.probe->Echo(kName));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextResultCall);

// A browser window's start as the front end makes it: a new window with its widget, a small page
// loaded into it (LoadURL returns once its scripts have run), then the window closed with its
// native window.
void BM_NewWindowAndLoad(benchmark::State& state) {
    const std::filesystem::path page = ThePage().folder / "small.html";
    std::ofstream(page) << "<html><body><script>var answer = 6 * 7;</script></body></html>";
    int native = 0;
    const WEQWindowProc procedure = GetWindowProc(&native, nullptr);
    for (auto _ : state) {
        const int id = NewWEQWindowID();
        const CWEQRect rect(WEQ_Rect_Create(0, 0, 200, 100));
        CreateWEQWidget(id, rect.Get(), &native, true, false, 0, true);
        if (!LoadURL(id, page.c_str())) state.SkipWithError("the page did not load");
        procedure(&native, 0x0002, 0, 0);  // WM_DESTROY: the window and its page go
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewWindowAndLoad)->UseRealTime();  // the pages start in processes of their own

}  // namespace

BENCHMARK_MAIN();
