// Conversion of a long report text between CP932 and UTF-8.
#include "platform/text.h"

#include <benchmark/benchmark.h>

static void BM_Cp932ToUtf8(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "│耐力壁 ﾃﾞｰﾀ 1.234 ┼─┤\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(platform::cp932_to_utf8(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Cp932ToUtf8);
