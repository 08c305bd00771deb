#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

class Host : public engine::MonoBehaviour {};

engine::Routine EveryFrame() {
    while (true) co_await engine::NextFrame();
}

// Per-frame cost of resuming routines that each wait one frame.
void BM_ResumeWaitingRoutines(benchmark::State& state) {
    engine::testing::TestEngine engine;
    const int count = static_cast<int>(state.range(0));
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    for (int i = 0; i < count; ++i) host->StartCoroutine(EveryFrame());
    engine::Engine::Frame(1.0f / 60.0f);
    for (auto _ : state) engine::Engine::Frame(1.0f / 60.0f);
    state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
