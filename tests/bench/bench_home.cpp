// One frame of the home scene with the main screen open, headless on the null renderer: the
// modules' ticks, the home logic, the main screen's counters, badges and entrances, and the
// UI layout (goal: under 1 ms). The size is the number of models the player owns, each seen but
// not finished. A quiet frame iterates none of them; a frame after a stored value (the store marks
// the player module dirty, and its tick recounts the red dots) walks them all for the new-set tip.
// The recount is also timed alone. Baselines in the same run: the quiet frame beside the frame
// after a store, a plain walk of as many records beside the recount, and a frame of an engine
// holding nothing.
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/UISystem.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/RedTipsMgr.h"
#include "tests/bench/BootToHome.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Game;

constexpr float kFrame = 1.0f / 60.0f;

// Adds `count` models to the player's and marks every owned model seen: the new-set count stops
// at the first unseen one, so only then does it look at them all.
bool OwnModels(int count) {
    PlayerData* data = PlayerMgr::Instance() ? PlayerMgr::Instance()->GetPlayerData() : nullptr;
    if (!data) return false;
    for (int i = 0; i < count; ++i) {
        auto stage = std::make_unique<StageData>();
        stage->modelID = 50000 + i;
        const int id = stage->modelID;
        data->stageDatas.Set(id, std::move(stage));
    }
    for (const auto& [id, stage] : data->stageDatas)
        if (stage) stage->isLight = true;
    return true;
}

// Home open with the state's number of owned models; false (the state skipped) when it did not open.
bool OpenHome(engine::testing::TestEngine& engine, benchmark::State& state) {
    if (!BenchHome::BootToHome(engine) || !OwnModels(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the main screen did not open");
        return false;
    }
    engine.StepSeconds(1.0); // the hint, the music and the start-up pop-ups settle
    state.counters["models"] = static_cast<double>(state.range(0));
    return true;
}

void BM_HomeFrame(benchmark::State& state) {
    engine::testing::TestEngine engine;
    if (!OpenHome(engine, state)) return;
    for (auto _ : state) engine::Engine::Frame(kFrame);
    BenchHome::RestoreServers();
}
BENCHMARK(BM_HomeFrame)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame after a value was stored, as after any write of the store: the player module's tick
// recounts every red dot and updates the badges.
void BM_HomeFrameAfterStore(benchmark::State& state) {
    engine::testing::TestEngine engine;
    if (!OpenHome(engine, state)) return;
    for (auto _ : state) {
        PlayerMgr::Instance()->MarkDirty(SyncDataKind::None);
        engine::Engine::Frame(kFrame);
    }
    BenchHome::RestoreServers();
}
BENCHMARK(BM_HomeFrameAfterStore)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The recount alone, as the player module's tick runs it after a store: every red-dot kind
// counted (the new-set tip over every owned model) and the badges updated.
void BM_HomeRedDotRecount(benchmark::State& state) {
    engine::testing::TestEngine engine;
    if (!OpenHome(engine, state) || !RedTipsMgr::Instance()) return;
    for (auto _ : state) RedTipsMgr::Instance()->Refresh();
    BenchHome::RestoreServers();
}
BENCHMARK(BM_HomeRedDotRecount)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline of the walk: as many records in a plain array, counted as the new-set tip counts them.
void BM_PlainWalkOfOwnedModels(benchmark::State& state) {
    std::vector<StageData> stages(static_cast<std::size_t>(state.range(0)));
    for (StageData& stage : stages) stage.isLight = true;
    for (auto _ : state) {
        int unseen = 0;
        for (const StageData& stage : stages) unseen += !stage.finish && !stage.isLight;
        benchmark::DoNotOptimize(unseen);
    }
}
BENCHMARK(BM_PlainWalkOfOwnedModels)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The baseline: a frame of an engine with nothing in it.
void BM_EmptyEngineFrame(benchmark::State& state) {
    engine::testing::TestEngine engine;
    for (auto _ : state) engine::Engine::Frame(kFrame);
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
