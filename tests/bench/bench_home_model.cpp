// Rebuilding and baking a model on the home screen, headless on the null renderer: every brick
// placeholder replaced by its brick and coloured, the parts split into built and unbuilt, and both
// bakes (goal: under 50 ms for 300 bricks). The size is the brick count, spread over three parts
// of which the first is built. The baseline copies the same placeholder tree without bricks.
// Then a frame of home showing the rebuilt model (goal: under 1 ms and 50 allocations for 300
// bricks), beside the same frame with no model (size 0).
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/testing/TestEngine.h"
#include "game/build/Bricks.h"
#include "game/build/ModelInfo.h"
#include "game/build/StageRoot.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/collection/ModelBricks.h"
#include "game/content/ResourceMgr.h"
#include "tests/bench/AllocationCounter.h"
#include "tests/bench/BootToHome.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using namespace Game;

constexpr int kParts = 3;
constexpr int kRow = 10;
constexpr int kColours[] = {1, 21, 194};
constexpr float kFrame = 1.0f / 60.0f;

// A model template of `bricks` 2x4 bricks in three colours, in layers of ten by ten, split into three parts.
engine::GameObject* ModelTemplate(int bricks) {
    engine::GameObject* root = engine::GameObject::Create("BenchModel");
    root->AddComponent<ModelInfo>();
    const int perPart = (bricks + kParts - 1) / kParts;
    for (int part = 0; part < kParts; ++part) {
        engine::GameObject* stage = engine::GameObject::Create("Stage" + std::to_string(part + 1), root->transform());
        stage->AddComponent<StageRoot>()->stageID = part + 1;
        for (int i = part * perPart; i < std::min(bricks, (part + 1) * perPart); ++i) {
            engine::GameObject* brick = engine::GameObject::Create("3001", stage->transform());
            brick->transform()->SetLocalPosition({static_cast<float>(i % kRow) * 2.0f,
                                                  static_cast<float>(i / (kRow * kRow)) * 1.2f,
                                                  static_cast<float>((i / kRow) % kRow) * 4.0f});
            brick->AddComponent<Bricks>()->matID = kColours[i % 3];
        }
    }
    root->SetActive(false);
    return root;
}

class HomeBench {
public:
    // Home with the model template of the state's size; false (the state skipped) when home did not open.
    bool Start(benchmark::State& state) {
        if (BenchHome::BootToHome(engine_)) {
            engine::Debug::SetLogEnabled(false);
            engine_.StepSeconds(1.0);
            home = engine::Object::FindObjectOfType<UI::HomeSceneRoot>();
        }
        if (!home) {
            state.SkipWithError("the home scene did not open");
            return false;
        }
        model_ = ModelTemplate(static_cast<int>(state.range(0)));
        return true;
    }
    // The model copied, rebuilt and baked as home shows it.
    engine::GameObject* Rebuild() const {
        engine::GameObject* copy = Copy();
        ModelBricks::ApplyModelInfo(*copy);
        ModelBricks::ReplacePlaceholders(*copy, ModelBricks::MaterialList::KeepShared);
        home->ApplyPartVisibility(copy->GetComponentsInChildren<StageRoot>(true), 1, true);
        home->BakeBuiltBricks();
        home->BakeUnbuiltBricks();
        return copy;
    }
    engine::GameObject* Copy() const {
        engine::GameObject* copy = engine::Instantiate(model_, home->modelRoot.get());
        copy->SetActive(true);
        return copy;
    }
    ~HomeBench() { BenchHome::RestoreServers(); }

    UI::HomeSceneRoot* home = nullptr;

private:
    engine::testing::TestEngine engine_;
    engine::GameObject* model_ = nullptr;
};

void BM_HomeModelRebuildAndBake(benchmark::State& state) {
    HomeBench bench;
    if (!bench.Start(state)) return;
    for (auto _ : state) {
        engine::GameObject* copy = bench.Rebuild();
        state.PauseTiming();
        Game::ResourceMgr::Instance()->DestroyInstance(copy, true);
        for (engine::GameObject* mesh : {bench.home->builtMesh(), bench.home->unbuiltMesh()})
            if (mesh) engine::Object::DestroyImmediate(mesh);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HomeModelRebuildAndBake)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// The baseline: a copy of the same placeholder tree, nothing rebuilt.
void BM_PlaceholderTreeCopy(benchmark::State& state) {
    HomeBench bench;
    if (!bench.Start(state)) return;
    for (auto _ : state) {
        engine::GameObject* copy = bench.Copy();
        state.PauseTiming();
        Game::ResourceMgr::Instance()->DestroyInstance(copy, true);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceholderTreeCopy)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// A frame of home once the model is rebuilt and the physics settled; size 0 shows no model.
void BM_HomeModelFrame(benchmark::State& state) {
    HomeBench bench;
    if (!bench.Start(state)) return;
    if (state.range(0) > 0) bench.Rebuild();
    for (int i = 0; i < 120; ++i) engine::Engine::Frame(kFrame);
    const long before = AllocationCounter::Count();
    for (auto _ : state) engine::Engine::Frame(kFrame);
    state.counters["allocations_per_frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HomeModelFrame)->Arg(0)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
