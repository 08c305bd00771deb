#include "engine/text/Json.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// About 1 MB of save-file-like records: integers, longs, doubles, texts, flags and short arrays.
engine::Json MakeDocument() {
    engine::Json records = engine::Json::array();
    std::size_t size = 0;
    for (int i = 0; size < 1024 * 1024; ++i) {
        engine::Json record = engine::Json::object();
        record["modelID"] = i;
        record["stageID"] = i % 97;
        record["getTime"] = std::int64_t{1700000000000} + i;
        record["rate"] = i * 0.125;
        record["name"] = "stage \xe7\xa0\x96 " + std::to_string(i);
        record["is_unlock"] = i % 3 == 0;
        record["rewardPosList"] = engine::Json::array({i, i + 1, i + 2});
        size += engine::WriteJson(record).size();
        records.push_back(std::move(record));
    }
    engine::Json document = engine::Json::object();
    document["stage_datas"] = std::move(records);
    return document;
}

const std::string& DocumentText() {
    static const std::string text = engine::WriteJson(MakeDocument());
    return text;
}

void ParseJson1MB(benchmark::State& state) {
    const std::string& text = DocumentText();
    for (auto _ : state) {
        auto parsed = engine::ParseJson(text);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void WriteJson1MB(benchmark::State& state) {
    const engine::Json document = engine::ParseJson(DocumentText()).Value();
    for (auto _ : state) {
        std::string text = engine::WriteJson(document);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(DocumentText().size()));
}

} // namespace

BENCHMARK(ParseJson1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteJson1MB)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
