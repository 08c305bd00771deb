// Cached asset loads and instantiate/destroy pairs of a 20-object template through the
// resource manager, each beside the same calls made straight to the engine.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/testing/TestEngine.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResourceLoader.h"

namespace {

// Times two operations, each once through Game::ResourceLoader and once straight through the
// engine: repeated loads of one text asset, and creating then destroying a copy of a template
// registered in code. Each benchmark builds its own Loaders, does its setup outside the timed
// loop, then repeats the call range(0) times per iteration and reports items per second. The raw
// runs build the same Loaders, so both sides of a pair run in the same surroundings.
const std::string kTable = "Table/Theme";
const std::string kTemplate = "Bench/Cell20";

// A root with 19 descendants: four rows of four cells under it.
void RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        for (int row = 0; row < 4; ++row) {
            engine::GameObject* line = engine::GameObject::Create("Row" + std::to_string(row), root.transform());
            for (int cell = 0; cell < 4; ++cell)
                engine::GameObject::Create("Cell" + std::to_string(cell), line->transform());
        }
        // Three leaves directly under the root, beside the 4 rows and their 4 * 4 = 16 cells.
        for (int extra = 0; extra < 3; ++extra) engine::GameObject::Create("Extra", root.transform());
    });
}

// Members are built in this order and destroyed in reverse, so the harness exists before both
// managers and outlives them.
struct Loaders {
    engine::testing::TestEngine harness;
    Game::ResLoadMgr loads;
    Game::ResourceLoader resources;
};

void BM_ResourceMgrCachedLoad(benchmark::State& state) {
    Loaders loaders;
    // The first load happens here, untimed, so the loop measures repeats only.
    loaders.resources.LoadAsset<engine::TextAsset>(kTable);
    for (auto _ : state)
        for (int i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(loaders.resources.LoadAsset<engine::TextAsset>(kTable));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RawResourcesCachedLoad(benchmark::State& state) {
    Loaders loaders;
    engine::Resources::Load<engine::TextAsset>(kTable);
    for (auto _ : state)
        for (int i = 0; i < state.range(0); ++i)
            benchmark::DoNotOptimize(engine::Resources::Load<engine::TextAsset>(kTable));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ResourceMgrInstantiateDestroy(benchmark::State& state) {
    Loaders loaders;
    RegisterTemplate();
    for (auto _ : state)
        for (int i = 0; i < state.range(0); ++i)
            loaders.resources.DestroyInstance(loaders.resources.Instantiate(kTemplate), true);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RawInstantiateDestroy(benchmark::State& state) {
    Loaders loaders;
    RegisterTemplate();
    // Looked up once before the loop, so the timing leaves out the lookup by path; the manager's
    // run passes the path on each call.
    const auto* original = engine::Resources::Load<engine::GameObject>(kTemplate);
    for (auto _ : state)
        for (int i = 0; i < state.range(0); ++i) engine::Object::DestroyImmediate(engine::Instantiate(original));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ResourceMgrCachedLoad)->Arg(10000);
BENCHMARK(BM_RawResourcesCachedLoad)->Arg(10000);
BENCHMARK(BM_ResourceMgrInstantiateDestroy)->Arg(10000);
BENCHMARK(BM_RawInstantiateDestroy)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
