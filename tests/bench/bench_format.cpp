#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int Count = 1'000'000;

// One million numbers through each kind of format the game shows.
template <class Make>
void FormatMillion(benchmark::State& state, const char* format, Make make) {
    for (auto _ : state) {
        std::size_t length = 0;
        for (int i = 0; i < Count; ++i) length += engine::Format(format, make(i)).size();
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

void IntegerDefault(benchmark::State& state) {
    FormatMillion(state, "{0}", [](int i) { return std::int64_t{i} * 7919; });
}
void IntegerPadded(benchmark::State& state) {
    FormatMillion(state, "{0:00}:{0:D2}", [](int i) { return i % 60; });
}
void IntegerGrouped(benchmark::State& state) {
    FormatMillion(state, "{0:N0}", [](int i) { return std::int64_t{i} * 7919; });
}
void DoubleFixed(benchmark::State& state) {
    FormatMillion(state, "{0:f2}", [](int i) { return i * 0.001; });
}
void DoubleDefault(benchmark::State& state) {
    FormatMillion(state, "{0}", [](int i) { return i / 3.0; });
}
void FloatDefault(benchmark::State& state) {
    FormatMillion(state, "{0}", [](int i) { return i * 0.1f; });
}
void DoubleCustom(benchmark::State& state) {
    FormatMillion(state, "{0:0.00}kb", [](int i) { return i / 1024.0; });
}

void ParseMillion(benchmark::State& state) {
    std::vector<std::string> texts;
    for (int i = 0; i < 1000; ++i) texts.push_back(std::to_string(i * 0.37));
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < Count; ++i) sum += engine::ParseDouble(texts[i % texts.size()]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

BENCHMARK(IntegerDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegerPadded)->Unit(benchmark::kMillisecond);
BENCHMARK(IntegerGrouped)->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleFixed)->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(FloatDefault)->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleCustom)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseMillion)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
