#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"

#include <benchmark/benchmark.h>

namespace {

class Empty : public engine::MonoBehaviour {
public:
    void Update() override {}
};

// Per-frame cost of active components with an empty Update; the goal is under 100 ns each.
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    engine::testing::TestEngine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<Empty>();
    engine::Engine::Frame(1.0f / 60.0f);
    for (auto _ : state) engine::Engine::Frame(1.0f / 60.0f);
    state.counters["ns_per_component"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
