// PlayerPrefs: committed writes per second (goal: at least 5,000) and reads
// served from memory.
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

constexpr int keyCount = 10000;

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
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

private:
    fs::path path_;
};

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    keys.reserve(keyCount);
    for (int i = 0; i < keyCount; ++i) keys.push_back("key_" + std::to_string(i));
    return keys;
}

void BM_CommittedIntWrites(benchmark::State& state) {
    TemporaryDataFolder folder;
    const std::vector<std::string> keys = makeKeys();
    int round = 0;
    for (auto _ : state) {
        for (const std::string& key : keys) PlayerPrefs::SetInt(key, round);
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(BM_CommittedIntWrites)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CommittedStringWrites(benchmark::State& state) {
    TemporaryDataFolder folder;
    const std::vector<std::string> keys = makeKeys();
    const std::string value(200, 'v');
    for (auto _ : state) {
        for (const std::string& key : keys) PlayerPrefs::SetString(key, value);
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(BM_CommittedStringWrites)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadsFromMemory(benchmark::State& state) {
    TemporaryDataFolder folder;
    const std::vector<std::string> keys = makeKeys();
    for (int i = 0; i < keyCount; ++i) PlayerPrefs::SetInt(keys[static_cast<std::size_t>(i)], i);
    PlayerPrefs::Reset();
    PlayerPrefs::HasKey(keys.front()); // open and load outside the timing
    for (auto _ : state) {
        long long sum = 0;
        for (const std::string& key : keys) sum += PlayerPrefs::GetInt(key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
}
BENCHMARK(BM_ReadsFromMemory)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
