// brickyard-tools steps on sample models of growing brick count (5001: 12 bricks, 2003: 27,
// 2004: 32, the largest), beside a plain load-and-save of the same template in the same run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/TemplateFile.h"
#include "engine/testing/TestEngine.h"
#include "game/build/Bricks.h"
#include "game/tools/StepsTool.h"
#include "game/tools/ToolModules.h"

namespace {

std::string Model(const benchmark::State& state) { return std::to_string(state.range(0)); }

// One tool session: the modules and tables, then `work`, then a clean engine.
template <class Work>
void Session(Work&& work) {
    Game::ToolModules::Boot();
    Game::ToolModules::LoadTables();
    work();
    Game::ToolModules::Shutdown();
    engine::Engine::Reset();
}

void BM_StepsCommand(benchmark::State& state) {
    engine::testing::TestEngine harness;
    engine::Application::SetIsPlaying(true);
    const std::string out = harness.dataPath() + "/steps";
    bool saved = false;
    for (auto _ : state) Session([&] { saved = Game::StepsTool::Run(Model(state), out).has_value(); });
    state.counters["saved"] = saved ? 1.0 : 0.0;
    engine::Application::SetIsPlaying(false);
}
BENCHMARK(BM_StepsCommand)->Arg(5001)->Arg(2003)->Arg(2004)->Unit(benchmark::kMillisecond)->Iterations(3);

// Baseline: the same template placed and saved without grouping.
void BM_PlainTemplateLoadAndSave(benchmark::State& state) {
    engine::testing::TestEngine harness;
    const std::string file = harness.dataPath() + "/plain.json";
    int bricks = 0;
    for (auto _ : state) {
        Session([&] {
            engine::GameObject* model = Game::StepsTool::PlaceModel(Model(state));
            bricks = model ? static_cast<int>(model->GetComponentsInChildren<Game::Bricks>(true).size()) : 0;
            if (model) engine::TemplateFile::Save(*model, file);
        });
    }
    state.counters["bricks"] = bricks;
}
BENCHMARK(BM_PlainTemplateLoadAndSave)->Arg(5001)->Arg(2003)->Arg(2004)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
