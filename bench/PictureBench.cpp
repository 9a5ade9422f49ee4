// Decoding picture files that declare more than the engine reads, through its loader
// (LoadAnimation, then LoadImage, on a file written once; the caches emptied at every iteration).
// GifFrames/N: a GIF of N 1 x 1 frames (23 bytes each): the decoder is given the first 4,096.
// GifSubBlocks/N: a GIF of 4,096 frames on a 1 x 1 screen, each frame N data sub-blocks of
// 255 bytes (only clear codes): the decoder's parse of a GIF taken whole moved the rest of the
// file at every sub-block. Refused/0: an SVG with blur filters; Refused/1: an XPM declaring
// 32767 x 32767; Refused/2: a PNG declaring 30000 x 30000 (each refused from its first bytes).
// Counters: frames (read), bytes (of the file).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "../tests/support/TempFolder.h"
#include "Images.h"
#include "orvengine/Inspect.h"

namespace {

const std::string kGifHead = std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + std::string("\xff\x00\x00\x00\x00\xff", 6);

std::string GifOfFrames(int frames) {
    const std::string frame("\x21\xf9\x04\x00\x0a\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 23);
    std::string gif = kGifHead;
    for (int i = 0; i < frames; ++i) gif += frame;
    return gif + ';';
}

// Clear codes of 3 bits (code size 2: the clear code is 4, bits 001 from the lowest up) fill a
// sub-block; each frame ends with the end code (5).
std::string GifOfSubBlocks(int subBlocks) {
    std::string clears;
    for (int i = 0; i < 85; ++i) clears += std::string("\x24\x49\x92", 3);  // eight clear codes in 3 bytes
    const std::string subBlock = std::string(1, '\xff') + clears;
    std::string frame("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02", 11);
    for (int i = 0; i < subBlocks; ++i) frame += subBlock;
    frame += std::string("\x01\x05\x00", 3);
    std::string gif = kGifHead;
    for (int i = 0; i < 4096; ++i) gif += frame;
    return gif + ';';
}

std::string Refused(int64_t kind) {
    switch (kind) {
        case 0: {
            std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4000\" height=\"4000\"><defs>";
            for (int i = 0; i < 12; ++i)
                svg += "<filter id=\"f" + std::to_string(i) + "\"><feGaussianBlur stdDeviation=\"400\"/></filter>";
            svg += "</defs>";
            for (int i = 0; i < 12; ++i)
                svg += "<rect width=\"4000\" height=\"4000\" fill=\"red\" filter=\"url(#f" + std::to_string(i) + ")\"/>";
            return svg + "</svg>";
        }
        case 1: return "/* XPM */\nstatic char *p[] = {\n\"32767 32767 1 1\",\n\"a c #000000\",\n\"a\"};\n";
        default:
            return std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x75\x30\x00\x00\x75\x30\x08\x06\x00\x00\x00", 29) +
                   std::string(4, '\0');
    }
}

void Decode(benchmark::State& state, const std::string& bytes) {
    orvengine::EchoReports(false);
    const testing_support::TempFolder folder;
    const std::string path = (folder.Path() / "picture").string();
    std::ofstream(path, std::ios::binary) << bytes;
    int frames = 0;
    for (auto _ : state) {
        orvengine::ClearImageCache();
        frames = orvengine::AnimationFrameCount(path);
        benchmark::DoNotOptimize(orvengine::LoadImage(path));
    }
    orvengine::ClearImageCache();
    state.counters["frames"] = frames;
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_GifFrames(benchmark::State& state) { Decode(state, GifOfFrames(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_GifFrames)->Arg(4096)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_GifSubBlocks(benchmark::State& state) { Decode(state, GifOfSubBlocks(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_GifSubBlocks)->Arg(1)->Arg(16)->Arg(60)->Unit(benchmark::kMillisecond);

void BM_Refused(benchmark::State& state) { Decode(state, Refused(state.range(0))); }
BENCHMARK(BM_Refused)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
