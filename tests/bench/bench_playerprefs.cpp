// PlayerPrefs: committed writes per second (goal: at least 5,000) beside the same writes made
// straight through SQLite (one prepared upsert, the same journal settings), and reads served
// from memory beside a plain hash map. Sizes: keys written or read per iteration.
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A fresh data folder for one benchmark run, removed afterwards.
class TemporaryDataFolder {
public:
    TemporaryDataFolder() {
        std::string pattern = (fs::temp_directory_path() / "brickyard-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
        engine::Application::SetPersistentDataPath(path_.string());
        PlayerPrefs::Reset();
    }
    ~TemporaryDataFolder() {
        PlayerPrefs::Reset();
        fs::remove_all(path_);
    }
    const fs::path& path() const { return path_; }
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

private:
    fs::path path_;
};

std::vector<std::string> makeKeys(const benchmark::State& state) {
    std::vector<std::string> keys;
    for (int i = 0; i < state.range(0); ++i) keys.push_back("key_" + std::to_string(i));
    return keys;
}

// A 200-character value that differs from the one written in the round before.
std::string stringValue(int round) { return std::string(190, 'v') + std::to_string(1000000000 + round); }

void BM_CommittedIntWrites(benchmark::State& state) {
    TemporaryDataFolder folder;
    const std::vector<std::string> keys = makeKeys(state);
    int round = 0;
    for (auto _ : state) {
        for (const std::string& key : keys) PlayerPrefs::SetInt(key, round);
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommittedIntWrites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every round writes new values (a value equal to the stored one is not written again).
void BM_CommittedStringWrites(benchmark::State& state) {
    TemporaryDataFolder folder;
    const std::vector<std::string> keys = makeKeys(state);
    int round = 0;
    for (auto _ : state) {
        const std::string value = stringValue(round++);
        for (const std::string& key : keys) PlayerPrefs::SetString(key, value);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommittedStringWrites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The baseline: the same committed string writes through one prepared SQLite upsert.
void BM_PlainSqliteCommittedWrites(benchmark::State& state) {
    TemporaryDataFolder folder;
    const std::vector<std::string> keys = makeKeys(state);
    sqlite3* db = nullptr;
    if (sqlite3_open((folder.path() / "plain.db").string().c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &upsert, nullptr);
    int round = 0;
    for (auto _ : state) {
        const std::string value = stringValue(round++);
        for (const std::string& key : keys) {
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, 2);
            sqlite3_bind_text(upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            if (sqlite3_step(upsert) != SQLITE_DONE) std::abort();
            sqlite3_reset(upsert);
        }
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainSqliteCommittedWrites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadsFromMemory(benchmark::State& state) {
    TemporaryDataFolder folder;
    const std::vector<std::string> keys = makeKeys(state);
    for (std::size_t i = 0; i < keys.size(); ++i) PlayerPrefs::SetInt(keys[i], static_cast<int>(i));
    PlayerPrefs::Reset();
    PlayerPrefs::HasKey(keys.front()); // open and load outside the timing
    for (auto _ : state) {
        long long sum = 0;
        for (const std::string& key : keys) sum += PlayerPrefs::GetInt(key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadsFromMemory)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline: the same reads from a plain hash map of the values.
void BM_PlainHashMapReads(benchmark::State& state) {
    const std::vector<std::string> keys = makeKeys(state);
    std::unordered_map<std::string, int> values;
    for (std::size_t i = 0; i < keys.size(); ++i) values[keys[i]] = static_cast<int>(i);
    for (auto _ : state) {
        long long sum = 0;
        for (const std::string& key : keys) sum += values.find(key)->second;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainHashMapReads)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
