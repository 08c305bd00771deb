// Reading and writing JSON: save-file-like records of growing size and the game's own files
// (model templates, material descriptions, manifests, settings), each read beside rapidjson
// reading the same text into its own document (goal: within 1.5x).
#include "engine/text/Json.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef BRICKYARD_CONTENT_DIR
// Used when the build passes no path of its own; being relative, it is looked up from the folder
// the benchmark is started in.
#define BRICKYARD_CONTENT_DIR "content"
#endif

namespace {

// About `kilobytes` KB of save-file-like records: integers, longs, doubles, texts, flags and short arrays.
engine::Json MakeDocument(std::size_t kilobytes) {
    engine::Json records = engine::Json::array();
    std::size_t size = 0;
    // The count of records is not fixed: the loop ends once the summed texts reach the asked size.
    // For 64 that is 65536 bytes, and the last record may run past it.
    for (int i = 0; size < kilobytes * 1024; ++i) {
        engine::Json record = engine::Json::object();
        record["modelID"] = i;
        record["stageID"] = i % 97;
        // Too large for 32 bits, so the readers have to take the 64-bit integer path.
        record["getTime"] = std::int64_t{1700000000000} + i;
        record["rate"] = i * 0.125;
        // The escapes are one three-byte UTF-8 character, so each name holds text outside ASCII.
        record["name"] = "stage \xe7\xa0\x96 " + std::to_string(i);
        record["is_unlock"] = i % 3 == 0;
        record["rewardPosList"] = engine::Json::array({i, i + 1, i + 2});
        // Measured before the push below, which moves the record away. Only the record's own text
        // counts, not the separators or the enclosing object.
        size += engine::WriteJson(record).size();
        records.push_back(std::move(record));
    }
    engine::Json document = engine::Json::object();
    document["stage_datas"] = std::move(records);
    return document;
}

// Each size is built once and kept, since the library may call a benchmark function several times
// while it settles on an iteration count. Map entries stay put when others are added, so a
// returned reference remains valid.
const std::string& RecordsText(std::size_t kilobytes) {
    static std::map<std::size_t, std::string> texts;
    auto found = texts.find(kilobytes);
    if (found == texts.end()) found = texts.emplace(kilobytes, engine::WriteJson(MakeDocument(kilobytes))).first;
    return found->second;
}

// Every .json file shipped under content/, read once.
const std::vector<std::string>& GameFiles() {
    // The folder is walked on the first call only; a missing folder makes the iterator throw.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(BRICKYARD_CONTENT_DIR)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            texts.push_back(text.str());
        }
        return texts;
    }();
    return files;
}

std::size_t Bytes(const std::vector<std::string>& texts) {
    std::size_t bytes = 0;
    for (const auto& text : texts) bytes += text.size();
    return bytes;
}

// Aborts on a failed parse, because an early error return would otherwise be timed as a quick
// read. The parsed value dies at the end of the call, so freeing it is part of the figure.
void Parse(const std::string& text) {
    auto parsed = engine::ParseJson(text);
    if (!parsed.IsOk()) std::abort();
    benchmark::DoNotOptimize(parsed);
}

void ParseWithRapidjson(const std::string& text) {
    rapidjson::Document document;
    // By default rapidjson rounds doubles less exactly and does not check UTF-8; these flags ask
    // for both.
    document.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag>(text.data(),
                                                                                               text.size());
    if (document.HasParseError()) std::abort();
    benchmark::DoNotOptimize(document);
}

template <void (*Read)(const std::string&)>
void BM_ReadRecords(benchmark::State& state) {
    const std::string& text = RecordsText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) Read(text);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

// Size: how many times the set of shipped files is read per iteration.
template <void (*Read)(const std::string&)>
void BM_ReadGameFiles(benchmark::State& state) {
    const auto& files = GameFiles();
    for (auto _ : state)
        for (int round = 0; round < state.range(0); ++round)
            for (const std::string& text : files) Read(text);
    state.counters["files"] = static_cast<double>(files.size());
    // One iteration reads the whole set range(0) times: with Arg(10), 3 iterations count 30 times
    // the set's bytes.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * state.range(0)) *
                            static_cast<std::int64_t>(Bytes(files)));
}

// Writing keeps members in order; no baseline: the goal is on reading.
void BM_WriteRecords(benchmark::State& state) {
    const std::string& text = RecordsText(static_cast<std::size_t>(state.range(0)));
    // Parsed once ahead of the loop, so only the writing is timed.
    const engine::Json document = engine::ParseJson(text).Value();
    for (auto _ : state) {
        std::string written = engine::WriteJson(document);
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

} // namespace

BENCHMARK(BM_ReadRecords<Parse>)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecords<ParseWithRapidjson>)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGameFiles<Parse>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGameFiles<ParseWithRapidjson>)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRecords)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
