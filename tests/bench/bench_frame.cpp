// Per-frame cost of the core loop: components with an empty Update at growing counts
// (goal: per-item cost at 100k within 2x of 1k), beside a plain loop of virtual calls
// over as many heap objects, and the allocations of an empty frame (goal: none).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"
#include "tests/bench/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

class Empty : public engine::MonoBehaviour {
public:
    void Update() override {}
};

benchmark::Counter PerItem(const benchmark::State& state, int count) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * count,
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    engine::testing::TestEngine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("o")->AddComponent<Empty>();
    engine::Engine::Frame(1.0f / 60.0f);
    for (auto _ : state) engine::Engine::Frame(1.0f / 60.0f);
    state.counters["ns_per_component"] = PerItem(state, count);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

struct Plain {
    virtual ~Plain() = default;
    virtual void Update() {}
};

// The baseline: one virtual call per object allocated one by one.
void BM_PlainVirtualUpdates(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Plain>> objects;
    for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<Plain>());
    for (auto _ : state)
        for (auto& object : objects) {
            benchmark::DoNotOptimize(object.get());
            object->Update();
        }
    state.counters["ns_per_component"] = PerItem(state, count);
}
BENCHMARK(BM_PlainVirtualUpdates)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// A frame of a world with a few objects and nothing to do allocates nothing.
void BM_EmptyFrameAllocations(benchmark::State& state) {
    engine::testing::TestEngine engine;
    for (int i = 0; i < 10; ++i) engine::GameObject::Create("o")->AddComponent<Empty>();
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(1.0f / 60.0f);
    const long before = AllocationCounter::Count();
    for (auto _ : state) engine::Engine::Frame(1.0f / 60.0f);
    state.counters["allocations_per_frame"] =
        static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyFrameAllocations)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
