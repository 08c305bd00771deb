// One frame of the home scene with the main screen open, headless on the null renderer: the
// modules' ticks, the home logic, the main screen's counters, badges and entrances, and the
// UI layout (goal: under 1 ms). The size is the number of models the player owns, which the
// badge recount walks. The baseline is a frame of an engine holding nothing.
#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/UISystem.h"
#include "game/save/PlayerMgr.h"
#include "tests/bench/BootToHome.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace Game;

constexpr float kFrame = 1.0f / 60.0f;

bool OwnModels(int count) {
    PlayerData* data = PlayerMgr::Instance() ? PlayerMgr::Instance()->GetPlayerData() : nullptr;
    if (!data) return false;
    for (int i = 0; i < count; ++i) {
        auto stage = std::make_unique<StageData>();
        stage->modelID = 50000 + i;
        stage->isLight = true;
        const int id = stage->modelID;
        data->stageDatas.Set(id, std::move(stage));
    }
    return true;
}

void BM_HomeFrame(benchmark::State& state) {
    engine::testing::TestEngine engine;
    if (!BenchHome::BootToHome(engine) || !OwnModels(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the main screen did not open");
        return;
    }
    engine.StepSeconds(1.0); // the hint, the music and the start-up pop-ups settle
    for (auto _ : state) engine::Engine::Frame(kFrame);
    BenchHome::RestoreServers();
}
BENCHMARK(BM_HomeFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The baseline: a frame of an engine with nothing in it.
void BM_EmptyEngineFrame(benchmark::State& state) {
    engine::testing::TestEngine engine;
    for (auto _ : state) engine::Engine::Frame(kFrame);
}
BENCHMARK(BM_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
