// Per-frame cost of routines that each wait one frame, beside bare coroutines resumed in a plain loop.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"

#include <benchmark/benchmark.h>

#include <coroutine>
#include <vector>

namespace {

// Sets the cost of the engine's routines against that of merely resuming a coroutine. One side
// starts range(0) endless routines on a single component and times whole engine frames; the other
// keeps as many raw handles in a vector and resumes each once per iteration. Both report time per
// routine and step.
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
    // One untimed frame keeps the work of the first frame after the starts out of the measurement.
    engine::Engine::Frame(1.0f / 60.0f);
    for (auto _ : state) engine::Engine::Frame(1.0f / 60.0f);
    // An inverted rate is time divided by the value: 100 iterations of 1000 routines in 0.01 s
    // give 0.01 / 100000 = 100 ns.
    state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeWaitingRoutines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The baseline: as many bare coroutines, each suspended on every step, resumed in a plain loop.
struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    // Nothing here destroys the coroutine when a Bare goes away, so whoever keeps the handle must
    // do it, once.
    std::coroutine_handle<promise_type> handle;
};

Bare BareEveryFrame() {
    while (true) co_await std::suspend_always{};
}

void BM_PlainCoroutineResumes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < count; ++i) handles.push_back(BareEveryFrame().handle);
    for (auto _ : state)
        for (auto handle : handles) handle.resume();
    // The endless loop never finishes by itself, so each suspended frame is freed here.
    for (auto handle : handles) handle.destroy();
    state.counters["ns_per_routine"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainCoroutineResumes)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
