// Loading the first N shipped tables through the game's resource manager beside splitting their
// texts by tab, and synthetic tables of 1,000 to 400,000 rows compared with a
// plain split-by-tab loop over the same text (goal: within 2.5x of it at every size).
#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResourceLoader.h"
#include "game/tables/Model_TableItem.h"
#include "game/tables/Table.h"
#include "game/tables/TableMgr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The text of a models table with `rows` rows; made once per size.
const std::string& syntheticModels(int rows) {
    static std::map<int, std::string> texts;
    auto found = texts.find(rows);
    if (found != texts.end()) return found->second;
    const std::string text = [rows] {
        std::string t =
            "id\ttid_name\ttid_desc\tmodel\tcover\tfinishPic\tcount\tstep\tscaleMap\tscaleTile\tpackCount\ttheme\ttag\n"
            "int\tstring\tstring\tstring\tstring\tstring\tint\tint\tfloat\tfloat\tint\tint\tint\n"
            "n\tn\tn\tn\tn\tn\tn\tn\tn\tn\tn\tn\tn\n";
        for (int id = 1; id <= rows; ++id) {
            std::string s = std::to_string(id);
            t += s + "\tmodel_name_" + s + "\tmodel_desc_" + s + "\tModels/Model_" + s + "\tCovers/Cover_" + s +
                 "\tFinish/Finish_" + s + "\t" + std::to_string(id % 60) + "\t9\t1.25\t0.5\t3\t" +
                 std::to_string(id % 7) + "\t2\n";
        }
        return t;
    }();
    return texts.emplace(rows, text).first->second;
}

void SetRowCounters(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["us_per_1k_rows"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) / 1000.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The resource manager the game reads its tables through, kept for the whole run.
struct Resources {
    engine::testing::TestEngine harness;
    Game::ResLoadMgr loads;
    Game::ResourceLoader resources;
};
Resources& SharedResources() {
    static Resources shared;
    return shared;
}

// The first `count` tables of the game's list.
std::vector<Game::TableEntry> FirstTables(Game::TableMgr& tables, int count) {
    std::vector<Game::TableEntry> entries = tables.GetTableList();
    entries.resize(std::min(entries.size(), static_cast<std::size_t>(count)));
    return entries;
}

// The first range(0) shipped tables read through the resource manager into typed rows.
void BM_LoadShippedTables(benchmark::State& state) {
    SharedResources();
    engine::Debug::SetLogEnabled(false);
    std::size_t failed = 0, loaded = 0;
    for (auto _ : state) {
        Game::TableMgr tables;
        const std::vector<Game::TableEntry> entries = FirstTables(tables, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(tables.LoadTables(entries));
        failed = tables.failedTables.size();
        loaded = entries.size();
    }
    state.counters["tables"] = static_cast<double>(loaded);
    if (failed > 0)
        state.SkipWithError((std::to_string(failed) + " shipped tables were not found or not read").c_str());
}
BENCHMARK(BM_LoadShippedTables)->Arg(10)->Arg(51)->Unit(benchmark::kMillisecond);

// Lines split into cells, no types, no rows. Room for the lines and for each line's cells is
// made up front, from the line count and the first line's cells, as the engine's reader does.
std::size_t SplitByTab(const std::string& text) {
    const auto firstLine = text.begin() + static_cast<std::ptrdiff_t>(std::min(text.find('\n'), text.size()));
    const auto columns = static_cast<std::size_t>(std::count(text.begin(), firstLine, '\t') + 1);
    std::vector<std::vector<std::string>> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    std::vector<std::string> cells;
    cells.reserve(columns);
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\t' || text[i] == '\n') {
            cells.emplace_back(text, start, i - start);
            start = i + 1;
            if (text[i] == '\n') {
                lines.push_back(std::move(cells));
                cells = {};
                cells.reserve(columns);
            }
        }
    }
    return lines.size();
}

// Baseline: the same tables' texts from the same resource manager, split by tab.
void BM_PlainSplitShippedTables(benchmark::State& state) {
    SharedResources();
    Game::TableMgr tables;
    const std::vector<Game::TableEntry> entries = FirstTables(tables, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (const Game::TableEntry& entry : entries)
            benchmark::DoNotOptimize(SplitByTab(Game::TableLoader::LoadTxt(entry.path)));
    }
}
BENCHMARK(BM_PlainSplitShippedTables)->Arg(10)->Arg(51)->Unit(benchmark::kMillisecond);

void BM_LoadSyntheticTable(benchmark::State& state) {
    const std::string& text = syntheticModels(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Game::Table<Game::Model_TableItem> table;
        benchmark::DoNotOptimize(table.ReadFromString("Table/Synthetic", text, false));
        benchmark::DoNotOptimize(table.ItemCount());
    }
    SetRowCounters(state, text);
}
BENCHMARK(BM_LoadSyntheticTable)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

// The baseline: lines split into cells, no types, no rows.
void BM_PlainSplitByTab(benchmark::State& state) {
    const std::string& text = syntheticModels(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SplitByTab(text));
    SetRowCounters(state, text);
}
BENCHMARK(BM_PlainSplitByTab)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
