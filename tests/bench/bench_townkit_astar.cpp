// The kit's A* path finder on a square grid with 30 % blocked tiles, corner to corner,
// beside a plain breadth-first flood of the same grid measured in the same run.
#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/TestEngine.h"
#include "game/townkit/BEAStar.h"

namespace {

// Times a path search between opposite corners of a square grid against a flood of the same grid.
// Both sides take their tiles from Obstacles, which reseeds the engine's random generator on each
// call, so equal sides give equal grids. The searched grid is filled once before timing; the flood
// builds its visited marks and queue anew in each iteration, and that cost is part of its time.
constexpr float kBlockedShare = 0.3f;

// Blocked tiles drawn from a fixed seed; the two corners stay free.
std::vector<std::vector<int>> Obstacles(int side) {
    engine::Random::InitState(3);
    std::vector<std::vector<int>> blocked(static_cast<std::size_t>(side),
                                          std::vector<int>(static_cast<std::size_t>(side)));
    for (auto& column : blocked) {
        for (int& tile : column) tile = engine::Random::value() < kBlockedShare ? 1 : 0;
    }
    // Cleared after all draws, so the random sequence for the other tiles is unaffected. Free
    // corners do not guarantee a route between them, hence the "found" counter.
    blocked.front().front() = blocked.back().back() = 0;
    return blocked;
}

void BM_KitAStarCornerToCorner(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    engine::testing::TestEngine harness;
    auto* star = engine::GameObject::Create("AStar")->AddComponent<BE::BEAStar>();
    star->Init(side, side, 1.0f);
    const auto blocked = Obstacles(side);
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y)
            star->SetTileMode(x, y, blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
    }
    BE::PathTile* start = &star->tiles.front().front();
    BE::PathTile* goal = &star->tiles.back().back();
    bool found = false;
    for (auto _ : state) found = star->PathFind(start, goal);
    state.counters["found"] = found ? 1.0 : 0.0;
    state.counters["path_tiles"] = static_cast<double>(star->Path.size());
}
BENCHMARK(BM_KitAStarCornerToCorner)->Arg(100)->Unit(benchmark::kMicrosecond);

// Baseline: eight-neighbour breadth-first flood from the same corner over the same tiles.
void BM_PlainFloodFill(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const auto blocked = Obstacles(side);
    const int dx[] = {-1, 0, 1, 1, 1, 0, -1, -1}, dy[] = {-1, -1, -1, 0, 1, 1, 1, 0};
    int reached = 0;
    for (auto _ : state) {
        std::vector<char> seen(static_cast<std::size_t>(side * side), 0);
        // Tiles are queued as x * side + y, so 0 is the start corner and, with side 100, 205 is x
        // = 2, y = 5.
        std::deque<int> queue{0};
        seen[0] = 1;
        reached = 0;
        while (!queue.empty()) {
            const int at = queue.front();
            queue.pop_front();
            ++reached;
            for (int i = 0; i < 8; ++i) {
                const int x = at / side + dx[i], y = at % side + dy[i];
                // Must come before the index is formed: with side 100, x = 2, y = -1 would give
                // 199, which is tile (1, 99).
                if (x < 0 || y < 0 || x >= side || y >= side) continue;
                const int next = x * side + y;
                if (seen[static_cast<std::size_t>(next)] ||
                    blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)])
                    continue;
                // Marked when queued, not when taken out, so a tile enters the queue at most once
                // and "reached" counts it once.
                seen[static_cast<std::size_t>(next)] = 1;
                queue.push_back(next);
            }
        }
    }
    state.counters["reached"] = reached;
}
BENCHMARK(BM_PlainFloodFill)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
