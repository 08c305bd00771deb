/*
 * Checks path finding on a tile grid with drawn maps, with positions and random tiles, and against
 * a second search written here. Solve turns a text map into tile modes, a start, a goal and an
 * exclusion list, runs PathFind and prints the tiles it went through. ScanSearch picks its next
 * tile by scanning the whole grid, and the last test demands the same path from both on random
 * maps. Init comes first in each test, because it lays out the tiles that the later calls point
 * into.
 */
#include "game/townkit/BEAStar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace BE {
namespace {

using engine::Vector3;

// A grid drawn as rows from y = 0 up: '.' walkable, '#' blocked, 'S' start, 'G' goal, 'B' a
// blocked goal, 'x' excluded, 'Y' an excluded goal.
struct Grid {
    std::vector<std::string> rows;
};

class BEAStarTest : public ::testing::Test {
protected:
    engine::testing::TestEngine harness;
    // Members are initialised in the order they are declared, so the harness above exists before
    // this object is created.
    BEAStar* star = engine::GameObject::Create("AStar")->AddComponent<BEAStar>();

    // Sets up the grid; returns the path as tile columns and rows, or "none".
    std::string Solve(const Grid& grid) {
        // The map needs at least one row, and the rows must be equally long, because the first one
        // sets the width used to index them all.
        const int height = static_cast<int>(grid.rows.size());
        const int width = static_cast<int>(grid.rows[0].size());
        star->Init(width, height, 1.0f);
        PathTile* start = nullptr;
        PathTile* goal = nullptr;
        std::vector<PathTile*> excluded;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const char mark = grid.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                // The text is indexed row first, the tiles column first. The pointers are taken
                // after Init, so they refer to the current grid.
                PathTile* tile = &star->tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                // A mark can have two effects: 'B' blocks its tile and makes it the goal, 'Y'
                // makes it the goal and excludes it.
                if (mark == '#' || mark == 'B') star->SetTileMode(x, y, 1);
                if (mark == 'S') start = tile;
                if (mark == 'G' || mark == 'B' || mark == 'Y') goal = tile;
                if (mark == 'x' || mark == 'Y') excluded.push_back(tile);
            }
        }
        if (!star->PathFind(start, goal, &excluded)) return "none";
        std::string path;
        // Path holds world positions, so each centre is turned back into its tile to print column
        // and row.
        for (const Vector3& centre : star->Path) {
            PathTile* tile = star->GetTile(centre);
            path += "(" + std::to_string(tile->x) + "," + std::to_string(tile->y) + ")";
        }
        return path;
    }
};

TEST_F(BEAStarTest, SmallGridsGiveTheSpecifiedPaths) {
    struct Case {
        const char* name;
        Grid grid;
        const char* path;
    };
    // In the lower row case the start is (0,1) and the goal (2,1). Tiles (1,0) and (1,2) both cost
    // 14 to reach with an estimate of 20, so they tie at 34 and the one in row 0 is taken.
    // Blocking and exclusion differ at the goal: a blocked goal can still be entered, an excluded
    // one cannot.
    const std::vector<Case> cases = {
        {"diagonal", {{"S....", ".....", ".....", ".....", "....G"}}, "(0,0)(1,1)(2,2)(3,3)(4,4)"},
        {"straight", {{"S.G"}}, "(0,0)(1,0)(2,0)"},
        {"gap in a wall", {{"S.#..", "..#..", "....G"}}, "(0,0)(1,1)(2,2)(3,2)(4,2)"},
        {"closed wall", {{"S.#..", "..#..", "..#.G"}}, "none"},
        {"blocked goal beside a free tile", {{"S.B"}}, "(0,0)(1,0)(2,0)"},
        {"diagonal past blocked corners", {{"S#", "#G"}}, "(0,0)(1,1)"},
        {"excluded tile is avoided", {{"SxG", "..."}}, "(0,0)(1,1)(2,0)"},
        {"excluded goal is never reached", {{"S.Y"}}, "none"},
        {"tie goes to the lower row", {{"...", "S#G", "..."}}, "(0,1)(1,0)(2,1)"},
        {"tie goes to the lower column", {{".S.", ".#.", ".G."}}, "(1,0)(0,1)(1,2)"},
    };
    for (const Case& each : cases) EXPECT_EQ(Solve(each.grid), each.path) << each.name;
}

TEST_F(BEAStarTest, StartThatIsTheGoalSucceedsWithItsOneCentre) {
    star->Init(2, 2, 1.0f);
    PathTile* tile = &star->tiles[1][1];
    ASSERT_TRUE(star->PathFind(tile, tile));
    EXPECT_EQ(star->Path, std::vector<Vector3>{star->GetTilePos(1, 1)});
}

TEST_F(BEAStarTest, PathCentresAndCountsFollowTheGrid) {
    star->Init(5, 5, 1.0f);
    ASSERT_TRUE(star->PathFind(&star->tiles[0][0], &star->tiles[4][4]));
    ASSERT_EQ(star->Path.size(), 5u);
    // The grid is centred on the origin. Five tiles of size 1 reach from -2.5 to 2.5, so the first
    // centre is at -2, and rows run along z.
    EXPECT_EQ(star->Path.front(), Vector3(-2.0f, 0.0f, -2.0f));
    EXPECT_EQ(star->Path.back(), Vector3(2.0f, 0.0f, 2.0f));
    ASSERT_TRUE(star->PathFind(&star->tiles[0][0], &star->tiles[2][0]));
    // The second search replaces the first result: three tiles in a straight line, not added to
    // the earlier five.
    EXPECT_EQ(star->PathCount, 3);
}

TEST_F(BEAStarTest, TilesOfPositionsClampToTheEdgesAndRoundTowardsTheLowerTile) {
    // The first centres are at x = -3 and z = -2. A position belongs to the last tile whose centre
    // it has reached, so z = 1.9 gives (1.9 + 2) / 2 = 1.95 and thus row 1, while z = 2 gives row
    // 2.
    star->Init(4, 3, 2.0f);
    struct Case {
        Vector3 position;
        int x, y;
    };
    for (const Case& each :
         {Case{{-100.0f, 0.0f, -100.0f}, 0, 0}, Case{{100.0f, 0.0f, 100.0f}, 3, 2}, Case{{-3.0f, 0.0f, -2.0f}, 0, 0},
          Case{{-3.1f, 0.0f, 0.0f}, 0, 1}, Case{{-2.0f, 0.0f, 1.9f}, 0, 1}, Case{{1.0f, 0.0f, 2.0f}, 2, 2}}) {
        PathTile* tile = star->GetTile(each.position);
        EXPECT_EQ(tile->x, each.x) << each.position.x;
        EXPECT_EQ(tile->y, each.y) << each.position.z;
    }
}

TEST_F(BEAStarTest, FindEmptyAvoidsTheColumnAndRowAndNeedsAWalkableTile) {
    star->Init(5, 5, 1.0f);
    // A fixed seed makes the random picks the same in each run.
    engine::Random::InitState(11);
    for (int i = 0; i < 50; ++i) {
        PathTile* tile = star->FindEmpty(2, 3);
        ASSERT_NE(tile, nullptr);
        EXPECT_NE(tile->x, 2);
        EXPECT_NE(tile->y, 3);
        EXPECT_EQ(tile->state, 0);
    }
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) star->SetTileMode(x, y, 1);
    }
    // No tile has column or row -1, so these arguments rule nothing out and the null comes from
    // the lack of walkable tiles alone.
    EXPECT_EQ(star->FindEmpty(-1, -1), nullptr);
    star->SetTileMode(4, 4, 0);
    // With a single walkable tile left, the random choice has only one possible outcome.
    EXPECT_EQ(star->FindEmpty(-1, -1), &star->tiles[4][4]);
    // The integer overload looks for a tile by its state. Reset(true) makes the blocked tiles
    // walkable again, so none with state 1 remains.
    EXPECT_EQ(star->GetTile(0), &star->tiles[4][4]);
    star->Reset(true);
    EXPECT_EQ(star->GetTile(1), nullptr);
}

// The search as specified: the next tile comes from a scan of the whole grid.
std::vector<std::pair<int, int>> ScanSearch(const std::vector<std::vector<int>>& blocked, int w, int h,
                                            std::pair<int, int> start, std::pair<int, int> goal) {
    struct Cell {
        // open is -1 for a tile not reached yet, 1 for one waiting to be chosen and 0 for one
        // already chosen. An hcost of -1 means the estimate has not been worked out.
        int open = -1, g = 0, hcost = -1, f = 0;
        std::pair<int, int> parent{-1, -1};
    };
    std::vector<std::vector<Cell>> cells(static_cast<std::size_t>(w), std::vector<Cell>(static_cast<std::size_t>(h)));
    // The three arrays share an index: entry 0 is the step (-1,-1) at cost 14, entry 1 the step
    // (0,-1) at cost 10. The costs are tile distances times ten, with the diagonal's 14.14 cut to
    // a whole number.
    const int dx[] = {-1, 0, 1, 1, 1, 0, -1, -1}, dy[] = {-1, -1, -1, 0, 1, 1, 1, 0},
              cost[] = {14, 10, 14, 10, 14, 10, 14, 10};
    auto cell = [&](int x, int y) -> Cell& { return cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; };
    cell(start.first, start.second).open = 0;
    std::pair<int, int> current = start;
    while (true) {
        for (int i = 0; i < 8; ++i) {
            const int x = current.first + dx[i], y = current.second + dy[i];
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            Cell& next = cell(x, y);
            const bool isGoal = std::pair{x, y} == goal;
            // The goal skips this test, which is how a blocked goal can be reached. Tiles already
            // chosen are not opened again, and the corners beside a diagonal step are not looked
            // at, so a path may pass between two blocked tiles.
            if (!isGoal && (next.open == 0 || blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]))
                continue;
            const int g = cell(current.first, current.second).g + cost[i];
            if (next.open == -1) {
                next.g = g;
                // A diagonal step counts as 20 here but costs 14, so the estimate can exceed the
                // real cost and the path found need not be the cheapest. The order in which tiles
                // are chosen therefore affects the result.
                if (next.hcost == -1) next.hcost = (std::abs(x - goal.first) + std::abs(y - goal.second)) * 10;
                next.parent = current;
                next.f = next.hcost + g;
                next.open = 1;
            } else if (g < next.g) {
                // Only a strictly cheaper way changes the parent; at equal cost the first one
                // found stays.
                next.parent = current;
                next.g = g;
                next.f = g + next.hcost;
            }
        }
        std::pair<int, int> best{-1, -1};
        // Rows form the outer loop and the comparison is strict, so among equal totals the lowest
        // row wins, then the lowest column.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (cell(x, y).open == 1 && (best.first < 0 || cell(x, y).f < cell(best.first, best.second).f))
                    best = {x, y};
            }
        }
        // Nothing is left to choose, so the goal cannot be reached. The empty list is unambiguous,
        // since a path that exists holds at least one tile.
        if (best.first < 0) return {};
        current = best;
        cell(best.first, best.second).open = 0;
        // The search ends when the goal is chosen, not when it is first reached, so a cheaper
        // parent can still replace its first one.
        if (best == goal) break;
    }
    std::vector<std::pair<int, int>> path;
    // Follows the parents back from the goal and inserts at the front, which puts the start first.
    // The pair (-1,-1) ends the loop once the start has been added.
    for (std::pair<int, int> at = goal; at.first >= 0;
         at = at == start ? std::pair{-1, -1} : cell(at.first, at.second).parent) {
        path.insert(path.begin(), at);
    }
    return path;
}

TEST_F(BEAStarTest, HeapChoiceGivesTheSamePathsAsAFullGridScan) {
    engine::Random::InitState(5);
    for (int round = 0; round < 40; ++round) {
        // The upper bound is exclusive, as the indices drawn with Range(0, w) below require, so
        // sides run from 3 to 15.
        const int w = engine::Random::Range(3, 16), h = engine::Random::Range(3, 16);
        star->Init(w, h, 1.0f);
        std::vector<std::vector<int>> blocked(static_cast<std::size_t>(w),
                                              std::vector<int>(static_cast<std::size_t>(h)));
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                if (engine::Random::value() < 0.3f) {
                    blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 1;
                    star->SetTileMode(x, y, 1);
                }
            }
        }
        const std::pair<int, int> start{engine::Random::Range(0, w), engine::Random::Range(0, h)};
        std::pair<int, int> goal{engine::Random::Range(0, w), engine::Random::Range(0, h)};
        // The case of start and goal being the same has its own test. The shift wraps round at the
        // last column and, with at least three columns, always gives a different tile.
        if (goal == start) goal = {(start.first + 1) % w, start.second};
        // The start is freed in both maps, which must stay identical for the comparison to mean
        // anything. The goal may remain blocked, as both searches let it be entered.
        blocked[static_cast<std::size_t>(start.first)][static_cast<std::size_t>(start.second)] = 0;
        star->SetTileMode(start.first, start.second, 0);
        const auto expected = ScanSearch(blocked, w, h, start, goal);
        const bool found =
            star->PathFind(&star->tiles[static_cast<std::size_t>(start.first)][static_cast<std::size_t>(start.second)],
                           &star->tiles[static_cast<std::size_t>(goal.first)][static_cast<std::size_t>(goal.second)]);
        ASSERT_EQ(found, !expected.empty()) << round;
        // When there is no path, expected is empty, so this also demands that a failed PathFind
        // leaves Path empty.
        ASSERT_EQ(star->Path.size(), expected.size()) << round;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(star->Path[i], star->GetTilePos(expected[i].first, expected[i].second)) << round << " " << i;
        }
    }
}

} // namespace
} // namespace BE
