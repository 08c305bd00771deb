#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"
#include "game/townkit/PathTile.h"

#include <array>
#include <cstdint>
#include <queue>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace BE {

// A* path finder over a grid of PathTile centred on its object: eight neighbours, straight
// steps 10 and diagonal 14, Manhattan estimate x 10. The open tile chosen next is the one of
// lowest F, then lowest row, then lowest column (a heap gives the same choice as a scan of the
// whole grid). Also picks random walkable tiles for wandering walkers.
class BEAStar : public engine::MonoBehaviour {
public:
    BEAStar() = default;
    // A copy has the same sizes and tile states, and no running search.
    BEAStar(const BEAStar& other);

    int width = 0;
    int height = 0;
    float tilesize = 1.0f;
    std::vector<std::vector<PathTile>> tiles; // [x][y]
    std::array<int, 8> dirX{};
    std::array<int, 8> dirY{};
    std::array<int, 8> dirCost{};
    PathTile* startTile = nullptr;
    PathTile* goalTile = nullptr;
    PathTile* currentTile = nullptr;
    std::vector<PathTile*> excludedTiles;
    std::vector<engine::Vector3> Path;
    bool PathFindSuccess = false;
    bool PathFindCompleted = false;
    int PathCount = 0;
    int CheckStep = 0;

    // Sizes the grid and makes every tile walkable.
    void Init(int columns, int rows, float tileSize);
    // Centre of tile (x, y) in the object's space.
    engine::Vector3 GetTilePos(int x, int y) const;
    // The tile under a position, clamped to the grid.
    PathTile* GetTile(const engine::Vector3& position);
    // The first tile with that state in row-then-column order, or none.
    PathTile* GetTile(int state);
    void SetTileMode(int x, int y, int state);
    // A random walkable tile outside column `avoidX` and row `avoidY` (-1 avoids nothing), or none.
    PathTile* FindEmpty(int avoidX, int avoidY);
    // Searches from start to goal; on success Path runs from the start's centre to the goal's.
    // A start that is the goal succeeds with its one centre.
    bool PathFind(PathTile* start, PathTile* goal, const std::vector<PathTile*>* excluded = nullptr);
    // Clears the search (and with `clearAll` the start, goal and every blocked state).
    void Reset(bool clearAll);
    // One expansion step of the running search.
    void PathFindSub();

private:
    using OpenEntry = std::tuple<int, int, int>; // F, row, column
    PathTile* At(int x, int y) { return &tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void Reach(PathTile& from, PathTile& next, int stepCost);
    PathTile* PopLowestOpen();
    void Succeed();

    std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> open_;
    std::unordered_set<const PathTile*> excludedSet_;
};

} // namespace BE
