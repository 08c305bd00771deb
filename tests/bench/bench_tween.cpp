// One frame of running tweens at growing counts (goal: 10,000 under 2 ms; per-tween cost at
// 100k within 2x of 1k), beside a plain loop easing as many positions.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

benchmark::Counter PerTween(const benchmark::State& state, int count) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * count,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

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
    state.counters["ns_per_tween"] = PerTween(state, count);
}

BENCHMARK(BM_TweensPerFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The baseline: as many looping yoyo moves with the same ease, kept in one array, each writing
// a position held by a separately allocated object.
void BM_PlainEasedMoves(benchmark::State& state) {
    struct Move {
        engine::Vector3 from, to;
        float elapsed = 0.0f;
        engine::Vector3* target = nullptr;
    };
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<engine::Vector3>> targets;
    std::vector<Move> moves;
    for (int i = 0; i < count; ++i) {
        targets.push_back(std::make_unique<engine::Vector3>(0.0f));
        moves.push_back({{0, 0, 0}, {10.0f, static_cast<float>(i), 0.0f}, 0.0f, targets.back().get()});
    }
    const float duration = 5.0f, step = 1.0f / 60.0f;
    for (auto _ : state)
        for (Move& move : moves) {
            move.elapsed += step;
            const float cycle = std::fmod(move.elapsed, 2 * duration);
            const float t = cycle < duration ? cycle / duration : 2 - cycle / duration;
            const float eased = t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
            *move.target = move.from + (move.to - move.from) * eased;
        }
    benchmark::DoNotOptimize(targets.front()->x);
    state.counters["ns_per_tween"] = PerTween(state, count);
}

BENCHMARK(BM_PlainEasedMoves)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
