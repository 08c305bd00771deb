// Per-frame cost of the core loop: components with an empty Update at growing counts
// (goal: per-item cost at 100k within 2x of 1k), beside a plain loop of virtual calls
// over as many heap objects, and the allocations of an empty frame (goal: none).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/testing/TestEngine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

std::atomic<long> allocations{0};

} // namespace

namespace {

void* Counted(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (size == 0) size = 1;
    void* memory = alignment <= alignof(std::max_align_t)
                       ? std::malloc(size)
                       : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    return memory;
}

void* CountedOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* memory = Counted(size, alignment)) return memory;
    throw std::bad_alloc();
}

} // namespace

// Every form of the global allocator is replaced, only to count; frees what malloc gave.
void* operator new(std::size_t size) { return CountedOrThrow(size); }
void* operator new[](std::size_t size) { return CountedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new(std::size_t size, std::align_val_t a) { return CountedOrThrow(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return CountedOrThrow(size, static_cast<std::size_t>(a)); }
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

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
    const long before = allocations.load();
    for (auto _ : state) engine::Engine::Frame(1.0f / 60.0f);
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyFrameAllocations)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
