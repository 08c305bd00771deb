// One frame of 10,000 running tweens (goal: under 2 ms per frame).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TenThousandTweensPerFrame(benchmark::State& state) {
    engine::testing::TestEngine testEngine;
    constexpr int kTweens = 10000;
    for (int i = 0; i < kTweens; ++i) {
        engine::Transform* t = engine::GameObject::Create("Tweened")->transform();
        auto tween = engine::tween::Move(t, {10.0f, static_cast<float>(i), 0.0f}, 5.0f);
        tween->SetLoops(-1, engine::tween::LoopType::Yoyo).SetEase(engine::tween::Ease::InOutCubic);
    }
    engine::Engine::Frame(1.0f / 60.0f);
    for (auto _ : state) {
        engine::tween::TweenManager::Update();
    }
    state.counters["tweens"] = static_cast<double>(engine::tween::TweenManager::Count());
}

BENCHMARK(BM_TenThousandTweensPerFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
