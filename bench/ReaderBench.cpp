// The readers of outside data, each at n and 10 n units of input, with the time per unit beside
// the time per read: a reader whose time is linear in its input shows the same time per unit at
// both sizes, so the ratio of the two tells a reader that grows faster (docs/benchmarks.md,
// "Readers"). Each argument counts units:
// - BM_OpenSkin: members of a skin's "forms" object, the skin opened as the application opens it;
// - BM_ReadTemplate: properties of a control template, read by the engine's template reader;
// - BM_MergeJson: members of each of the two documents merged (the same names in both);
// - BM_LoadPage: elements of a page loaded into a browser window, half of them script elements
//   of a type that is no script language (read, not run);
// - BM_DecodeGif: 1 x 1 frames of a GIF; BM_DecodePng: pixels of a PNG (1,000 to a row), each
//   decoded by the engine's picture loader.
// The inputs are written into a folder of this process's own, which goes when the program ends.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../tests/support/TempFolder.h"
#include "Images.h"
#include "Template.h"
#include "orv/Platform.h"
#include "orv/Skin.h"
#include "orvengine/Inspect.h"
#include "weq/weq.h"

namespace {

constexpr int kPngRowPixels = 1000;

const testing_support::TempFolder& Inputs() {
    static const testing_support::TempFolder folder;
    return folder;
}

std::string InputPath(const std::string& name) { return (Inputs().Path() / name).string(); }

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out) std::abort();
}

// The time per unit read, in seconds (Google Benchmark prints it with a prefix: "1.2u" is 1.2 µs).
void CountUnits(benchmark::State& state, int64_t units) {
    state.counters["per_unit"] =
        benchmark::Counter(static_cast<double>(units), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// "k0":value,"k1":value,... : count members, the names of a JSON object's members.
std::string Members(int64_t count, const std::string& value) {
    std::string text;
    for (int64_t i = 0; i < count; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + value;
    return text;
}

// ---- JSON: skins, templates, merged documents ----

void BM_OpenSkin(benchmark::State& state) {
    const int64_t members = state.range(0);
    const std::string path = InputPath("skin_" + std::to_string(members) + ".orv");
    Write(path, "{\"forms\": {" + Members(members, "0") + "}}");
    for (auto _ : state) {
        if (!OpenSkin(ORV::StrWrapper(path), 0)) std::abort();
        state.PauseTiming();
        orvengine::CloseAllSkins();  // the document goes with the skin
        state.ResumeTiming();
    }
    CountUnits(state, members);
}
BENCHMARK(BM_OpenSkin)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadTemplate(benchmark::State& state) {
    const int64_t properties = state.range(0);
    std::string props;
    for (int64_t i = 0; i < properties; ++i)
        props += (i ? ",\"p" : "\"p") + std::to_string(i) + "\": {\"type\": \"Int\", \"title\": \"P\", \"value\": " +
                 std::to_string(i) + "}";
    const std::string text = "{\"type\": \"ORVBench\", \"Control\": {\"Props\": {" + props + "}}}";
    std::string error;
    for (auto _ : state) {
        std::unique_ptr<orvengine::ControlTemplate> read = orvengine::ParseTemplate("ORVBench", text, "bench.json", &error);
        if (!read || read->properties.size() != static_cast<size_t>(properties)) std::abort();
        state.PauseTiming();
        read.reset();
        state.ResumeTiming();
    }
    CountUnits(state, properties);
}
BENCHMARK(BM_ReadTemplate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MergeJson(benchmark::State& state) {
    const int64_t members = state.range(0);
    const ORV::StrWrapper base("{" + Members(members, "0") + "}");
    const ORV::StrWrapper further("{" + Members(members, "1") + "}");
    for (auto _ : state) benchmark::DoNotOptimize(ORV::MergeJson(base, further));
    CountUnits(state, members);
}
BENCHMARK(BM_MergeJson)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- pages ----

// A browser window of the library, with an empty page until a page is loaded.
int PageWindow() {
    static const int id = [] {
        SetSubprocessPath("");
        if (!InitializeWEQ(nullptr, nullptr)) std::abort();
        return NewWEQWindowID();
    }();
    return id;
}

// Each load reads the file, starts the window's page process and waits until the page has read
// its text and taken its script elements.
void BM_LoadPage(benchmark::State& state) {
    const int64_t elements = state.range(0);
    std::string body;
    for (int64_t i = 0; i < elements; ++i) {
        const std::string n = std::to_string(i);
        body += i % 2 ? "<script type=\"text/x-template\" id=\"t" + n + "\"><b>" + n + "</b></script>\n"
                      : "<div id=\"d" + n + "\" title=\"a &amp; b\">" + n + "</div>\n";
    }
    const std::string path = InputPath("page_" + std::to_string(elements) + ".html");
    Write(path, "<!DOCTYPE html>\n<html><head><title>Bench</title></head><body>\n" + body + "</body></html>\n");
    const int window = PageWindow();
    for (auto _ : state)
        if (!LoadURL(window, path.c_str())) std::abort();
    CountUnits(state, elements);
}
BENCHMARK(BM_LoadPage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- pictures ----

// A GIF of frames 1 x 1 frames of one colour, each shown for 20 ms.
std::string GifOfFrames(int64_t frames) {
    // Header, a 1 x 1 logical screen with a global table of two colours (black, white).
    std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
    // Loop for ever (the application extension browsers know).
    gif += std::string("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    // Per frame: a graphic control extension (20 ms), an image descriptor of 1 x 1 at 0, 0, and
    // its pixel: LZW with 2-bit codes, a clear code, colour 0 and the end code in one sub-block.
    const std::string frame("\x21\xf9\x04\x00\x02\x00\x00\x00"
                            "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                            "\x02\x02\x44\x01\x00",
                            23);
    for (int64_t i = 0; i < frames; ++i) gif += frame;
    return gif + ';';
}

void BM_DecodeGif(benchmark::State& state) {
    const int64_t frames = state.range(0);
    const std::string path = InputPath("frames_" + std::to_string(frames) + ".gif");
    Write(path, GifOfFrames(frames));
    int decoded = 0;
    for (auto _ : state) {
        decoded = static_cast<int>(orvengine::LoadAnimation(path).frames.size());
        if (decoded == 0) std::abort();
        state.PauseTiming();
        orvengine::ClearImageCache();
        state.ResumeTiming();
    }
    CountUnits(state, frames);
    state.counters["frames_decoded"] = decoded;
}
BENCHMARK(BM_DecodeGif)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A PNG of pixels pixels, kPngRowPixels to a row, in colours that change along rows and columns.
void WritePng(const std::string& path, int64_t pixels) {
    const int height = static_cast<int>(pixels / kPngRowPixels);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPngRowPixels, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < kPngRowPixels; ++x) row[x] = 0xff000000u | (x * 7u & 0xff) << 16 | (y * 3u & 0xff) << 8 | ((x ^ y) & 0xff);
    }
    cairo_surface_mark_dirty(surface);
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS) std::abort();
    cairo_surface_destroy(surface);
}

void BM_DecodePng(benchmark::State& state) {
    const int64_t pixels = state.range(0);
    const std::string path = InputPath("pixels_" + std::to_string(pixels) + ".png");
    WritePng(path, pixels);
    for (auto _ : state) {
        if (!orvengine::LoadImage(path)) std::abort();
        state.PauseTiming();
        orvengine::ClearImageCache();
        state.ResumeTiming();
    }
    CountUnits(state, pixels);
}
BENCHMARK(BM_DecodePng)->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
