// Throughput of the framework's text conversions beside iconv doing the same conversion, on
// 1 KiB and 1 MiB of input. The UTF conversions get ASCII, Chinese and emoji; the code-page ones
// ASCII and Chinese (what code page 936 can represent). Bytes are counted on the input side.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cstdlib>
#include <string>

#include "orv/StrWrapper.h"
#include "win/Crt.h"

namespace {

const std::u16string kUtfSample = u"Skin 皮肤 loaded, 控件 ready 😀 ";
const std::u16string kGbkSample = u"Skin 皮肤读取失败！ control 控件 ";

void UseChsLocale() {
    if (!win::setlocale(LC_ALL, "chs")) std::abort();
}

// The sample repeated until the text has at least the wanted size in UTF-16 bytes.
std::u16string Repeat(const std::u16string& sample, size_t bytes) {
    std::u16string text;
    while (text.size() * sizeof(char16_t) < bytes) text += sample;
    return text;
}

// A text of at least `bytes` bytes in the encoding a conversion reads.
std::u16string Utf16Input(size_t bytes) { return Repeat(kUtfSample, bytes); }
std::string Utf8Input(size_t bytes) {
    std::string text;
    const std::string sample = ORV::Utf16ToUtf8(kUtfSample);
    while (text.size() < bytes) text += sample;
    return text;
}
std::u16string GbkWideInput(size_t bytes) { return Repeat(kGbkSample, bytes); }
std::string GbkInput(size_t bytes) {
    UseChsLocale();
    std::string text;
    const std::string sample = ORV::WideToAnsi(kGbkSample);
    if (sample.empty()) std::abort();
    while (text.size() < bytes) text += sample;
    return text;
}

// iconv as a function returning a new string, as the framework's conversions do.
class Iconv {
public:
    Iconv(const char* from, const char* to) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) std::abort();
    }
    ~Iconv() { iconv_close(m_cd); }

    std::string operator()(const char* in, size_t inBytes, size_t maxOutBytes) const {
        std::string out(maxOutBytes, '\0');
        char* inPos = const_cast<char*>(in);
        char* outPos = out.data();
        size_t outLeft = out.size();
        if (iconv(m_cd, &inPos, &inBytes, &outPos, &outLeft) == static_cast<size_t>(-1)) std::abort();
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t m_cd;
};

template <typename Text>
size_t ByteSize(const Text& text) {
    return text.size() * sizeof(typename Text::value_type);
}

template <typename Text>
void Count(benchmark::State& state, const Text& input) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ByteSize(input)));
}

void BM_Utf16ToUtf8(benchmark::State& state) {
    const std::u16string input = Utf16Input(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ORV::Utf16ToUtf8(input));
    Count(state, input);
}

void BM_Utf16ToUtf8_Iconv(benchmark::State& state) {
    const std::u16string input = Utf16Input(state.range(0));
    const Iconv iconv("UTF-16LE", "UTF-8");
    for (auto _ : state)
        benchmark::DoNotOptimize(iconv(reinterpret_cast<const char*>(input.data()), ByteSize(input), input.size() * 4));
    Count(state, input);
}

void BM_Utf8ToUtf16(benchmark::State& state) {
    const std::string input = Utf8Input(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ORV::Utf8ToUtf16(input));
    Count(state, input);
}

void BM_Utf8ToUtf16_Iconv(benchmark::State& state) {
    const std::string input = Utf8Input(state.range(0));
    const Iconv iconv("UTF-8", "UTF-16LE");
    for (auto _ : state) benchmark::DoNotOptimize(iconv(input.data(), input.size(), input.size() * 2));
    Count(state, input);
}

void BM_AnsiToUtf8(benchmark::State& state) {
    UseChsLocale();
    const std::string input = GbkInput(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ORV::AnsiToUtf8(input));
    Count(state, input);
}

void BM_AnsiToUtf8_Iconv(benchmark::State& state) {
    const std::string input = GbkInput(state.range(0));
    const Iconv iconv("CP936", "UTF-8");
    for (auto _ : state) benchmark::DoNotOptimize(iconv(input.data(), input.size(), input.size() * 3));
    Count(state, input);
}

void BM_WideToAnsi(benchmark::State& state) {
    UseChsLocale();
    const std::u16string input = GbkWideInput(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ORV::WideToAnsi(input));
    Count(state, input);
}

void BM_WideToAnsi_Iconv(benchmark::State& state) {
    const std::u16string input = GbkWideInput(state.range(0));
    const Iconv iconv("UTF-16LE", "CP936");
    for (auto _ : state)
        benchmark::DoNotOptimize(iconv(reinterpret_cast<const char*>(input.data()), ByteSize(input), input.size() * 4));
    Count(state, input);
}

constexpr int64_t kKiB = 1 << 10;
constexpr int64_t kMiB = 1 << 20;

BENCHMARK(BM_Utf16ToUtf8)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_Utf16ToUtf8_Iconv)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_Utf8ToUtf16)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_Utf8ToUtf16_Iconv)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_AnsiToUtf8)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_AnsiToUtf8_Iconv)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_WideToAnsi)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_WideToAnsi_Iconv)->Arg(kKiB)->Arg(kMiB);

}  // namespace

BENCHMARK_MAIN();
