// One frame of running tweens at growing counts (goal: 10,000 under 2 ms; per-tween cost at
// 100k within 2x of 1k).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TweensPerFrame(benchmark::State& state) {
    engine::testing::TestEngine testEngine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::Transform* t = engine::GameObject::Create("Tweened")->transform();
        auto tween = engine::tween::Move(t, {10.0f, static_cast<float>(i), 0.0f}, 5.0f);
        tween->SetLoops(-1, engine::tween::LoopType::Yoyo).SetEase(engine::tween::Ease::InOutCubic);
    }
    engine::Engine::Frame(1.0f / 60.0f);
    for (auto _ : state) {
        engine::tween::TweenManager::Update();
    }
    state.counters["tweens"] = static_cast<double>(engine::tween::TweenManager::Count());
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_TweensPerFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
