// Throughput of the framework's text conversions beside iconv (and, for the UTF forms, ICU)
// doing the same conversion, on 1 KiB and 1 MiB of input. The UTF conversions get mixed text
// (ASCII, Chinese and an emoji), pure ASCII and pure Chinese; the code-page ones ASCII and Chinese
// (what code page 936 can represent). Bytes are counted on the input side. Every conversion is a
// function returning a new string, as the framework's are.
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <unicode/ustring.h>

#include <array>
#include <cstdlib>
#include <string>

#include "orv/StrWrapper.h"
#include "win/Crt.h"

namespace {

// The kinds of text of the UTF benchmarks, by their first argument.
enum TextKind : int64_t { kMixed, kAscii, kChinese };
const std::array<std::u16string, 3> kUtfSamples = {
    u"Skin 皮肤 loaded, 控件 ready 😀 ",
    u"Skin loaded, control ready; the list holds 42 rows. ",
    u"皮肤读取失败控件准备就绪列表共有四十二行",
};
const char* const kKindNames[] = {"mixed", "ascii", "chinese"};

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

// A text of at least `bytes` bytes in the encoding a conversion reads; the kind and the size are
// the benchmark's two arguments.
std::u16string Utf16Input(benchmark::State& state) {
    state.SetLabel(kKindNames[state.range(0)]);
    return Repeat(kUtfSamples[state.range(0)], state.range(1));
}
std::string Utf8Input(benchmark::State& state) {
    state.SetLabel(kKindNames[state.range(0)]);
    std::string text;
    const std::string sample = ORV::Utf16ToUtf8(kUtfSamples[state.range(0)]);
    while (text.size() < static_cast<size_t>(state.range(1))) text += sample;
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

// iconv into a result sized for the worst case and cut to what was written.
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

// ICU the same way: the worst case, then cut.
std::string IcuToUtf8(const std::u16string& text) {
    std::string out(text.size() * 3, '\0');
    int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &length, text.data(), static_cast<int32_t>(text.size()),
                &error);
    if (U_FAILURE(error)) std::abort();
    out.resize(length);
    return out;
}

std::u16string IcuToUtf16(const std::string& text) {
    std::u16string out(text.size(), u'\0');
    int32_t length = 0;
    UErrorCode error = U_ZERO_ERROR;
    u_strFromUTF8(out.data(), static_cast<int32_t>(out.size()), &length, text.data(), static_cast<int32_t>(text.size()),
                  &error);
    if (U_FAILURE(error)) std::abort();
    out.resize(length);
    return out;
}

template <typename Text>
size_t ByteSize(const Text& text) {
    return text.size() * sizeof(typename Text::value_type);
}

template <typename Text>
void Count(benchmark::State& state, const Text& input) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ByteSize(input)));
}

void BM_Utf16ToUtf8(benchmark::State& state) {
    const std::u16string input = Utf16Input(state);
    for (auto _ : state) benchmark::DoNotOptimize(ORV::Utf16ToUtf8(input));
    Count(state, input);
}

void BM_Utf16ToUtf8_Iconv(benchmark::State& state) {
    const std::u16string input = Utf16Input(state);
    const Iconv iconv("UTF-16LE", "UTF-8");
    for (auto _ : state)
        benchmark::DoNotOptimize(iconv(reinterpret_cast<const char*>(input.data()), ByteSize(input), input.size() * 3));
    Count(state, input);
}

void BM_Utf16ToUtf8_Icu(benchmark::State& state) {
    const std::u16string input = Utf16Input(state);
    for (auto _ : state) benchmark::DoNotOptimize(IcuToUtf8(input));
    Count(state, input);
}

void BM_Utf8ToUtf16(benchmark::State& state) {
    const std::string input = Utf8Input(state);
    for (auto _ : state) benchmark::DoNotOptimize(ORV::Utf8ToUtf16(input));
    Count(state, input);
}

void BM_Utf8ToUtf16_Iconv(benchmark::State& state) {
    const std::string input = Utf8Input(state);
    const Iconv iconv("UTF-8", "UTF-16LE");
    for (auto _ : state) benchmark::DoNotOptimize(iconv(input.data(), input.size(), input.size() * 2));
    Count(state, input);
}

void BM_Utf8ToUtf16_Icu(benchmark::State& state) {
    const std::string input = Utf8Input(state);
    for (auto _ : state) benchmark::DoNotOptimize(IcuToUtf16(input));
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

// The UTF benchmarks: every kind of text at both sizes.
void UtfArgs(benchmark::internal::Benchmark* b) { b->ArgsProduct({{kMixed, kAscii, kChinese}, {kKiB, kMiB}}); }

BENCHMARK(BM_Utf16ToUtf8)->Apply(UtfArgs);
BENCHMARK(BM_Utf16ToUtf8_Iconv)->Apply(UtfArgs);
BENCHMARK(BM_Utf16ToUtf8_Icu)->Apply(UtfArgs);
BENCHMARK(BM_Utf8ToUtf16)->Apply(UtfArgs);
BENCHMARK(BM_Utf8ToUtf16_Iconv)->Apply(UtfArgs);
BENCHMARK(BM_Utf8ToUtf16_Icu)->Apply(UtfArgs);
BENCHMARK(BM_AnsiToUtf8)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_AnsiToUtf8_Iconv)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_WideToAnsi)->Arg(kKiB)->Arg(kMiB);
BENCHMARK(BM_WideToAnsi_Iconv)->Arg(kKiB)->Arg(kMiB);

}  // namespace

BENCHMARK_MAIN();
