/*
 * Searches a tile grid for a path and turns the result into a list of tile centres. PathFind
 * clears the previous search and repeats PathFindSub until it completes; that step offers the
 * neighbours to Reach and takes the next tile from PopLowestOpen, and Succeed follows the parent
 * links back. Costs, parents and open states live in the tiles themselves, so a grid holds one
 * search at a time. In openState, -1 is untouched, 1 open and 0 closed.
 */
#include "game/townkit/BEAStar.h"

#include "engine/core/Random.h"

#include <cmath>
#include <cstdlib>

namespace BE {

BEAStar::BEAStar(const BEAStar& other) : engine::MonoBehaviour(other) {
    // Gives the copy tiles of its own; the other grid's tile pointers would point into its
    // storage.
    Init(other.width, other.height, other.tilesize);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            At(x, y)->state = other.tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].state;
    }
}

void BEAStar::Init(int columns, int rows, float tileSize) {
    // The three arrays share an index: entry 0 is (-1, -1) at cost 14, entry 1 is (0, -1) at cost
    // 10. Even entries are the diagonals.
    dirX = {-1, 0, 1, 1, 1, 0, -1, -1};
    dirY = {-1, -1, -1, 0, 1, 1, 1, 0};
    dirCost = {14, 10, 14, 10, 14, 10, 14, 10};
    width = std::max(columns, 0);
    height = std::max(rows, 0);
    tilesize = tileSize;
    // Rebuilding the tiles leaves earlier tile pointers dangling, so these are dropped.
    startTile = goalTile = currentTile = nullptr;
    tiles.assign(static_cast<std::size_t>(width), {});
    for (int x = 0; x < width; ++x) {
        auto& column = tiles[static_cast<std::size_t>(x)];
        column.reserve(static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) column.emplace_back(x, y);
    }
}

engine::Vector3 BEAStar::GetTilePos(int x, int y) const {
    // Centres the grid on the origin: with 4 columns of size 1, x runs from -1.5 to 1.5.
    return {tilesize * (static_cast<float>(x) - static_cast<float>(width - 1) * 0.5f), 0.0f,
            tilesize * (static_cast<float>(y) - static_cast<float>(height - 1) * 0.5f)};
}

PathTile* BEAStar::GetTile(const engine::Vector3& position) {
    if (width == 0 || height == 0) return nullptr;
    const auto index = [this](float coordinate, int count) {
        const float shifted = (coordinate + tilesize * static_cast<float>(count - 1) * 0.5f) / tilesize;
        const double truncated = std::trunc(static_cast<double>(shifted));
        // Clamped before the cast, as converting a double outside the range of int is undefined.
        return static_cast<int>(std::clamp(truncated, 0.0, static_cast<double>(count - 1)));
    };
    return At(index(position.x, width), index(position.z, height));
}

PathTile* BEAStar::GetTile(int state) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)->state == state) return At(x, y);
        }
    }
    return nullptr;
}

void BEAStar::SetTileMode(int x, int y, int state) {
    if (Inside(x, y)) At(x, y)->SetState(state);
}

PathTile* BEAStar::FindEmpty(int avoidX, int avoidY) {
    std::vector<PathTile*> qualifying;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Both tests must hold, so avoiding (2, 3) leaves out the whole of column 2 and row 3,
            // not just that tile.
            if (At(x, y)->state == 0 && x != avoidX && y != avoidY) qualifying.push_back(At(x, y));
        }
    }
    if (qualifying.empty()) return nullptr;
    return qualifying[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(qualifying.size())))];
}

void BEAStar::Reset(bool clearAll) {
    PathFindCompleted = false;
    if (clearAll) startTile = goalTile = currentTile = nullptr;
    for (auto& column : tiles) {
        for (PathTile& tile : column) tile.Reset(clearAll);
    }
    open_ = {};
}

bool BEAStar::PathFind(PathTile* start, PathTile* goal, const std::vector<PathTile*>* excluded) {
    Reset(false);
    Path.clear();
    PathFindSuccess = PathFindCompleted = false;
    PathCount = 0;
    CheckStep = 0;
    if (!start || !goal) {
        PathFindCompleted = true;
        return false;
    }
    startTile = currentTile = start;
    goalTile = goal;
    // Must follow the Reset above. The closed state keeps the search from stepping back onto the
    // start.
    start->openState = 0;
    start->costG = 0;
    excludedTiles = excluded ? *excluded : std::vector<PathTile*>{};
    // The set serves the lookup made for each neighbour.
    excludedSet_ = {excludedTiles.begin(), excludedTiles.end()};
    PathCount = 1;
    if (start == goal) Succeed();
    while (!PathFindCompleted) PathFindSub();
    return PathFindSuccess;
}

void BEAStar::PathFindSub() {
    if (!currentTile || PathFindCompleted) return;
    ++CheckStep;
    PathTile& current = *currentTile;
    for (std::size_t i = 0; i < dirX.size(); ++i) {
        const int x = current.x + dirX[i], y = current.y + dirY[i];
        if (!Inside(x, y)) continue;
        PathTile& next = *At(x, y);
        // The goal qualifies even when its state is blocked, so a path can end on an occupied
        // tile. An excluded goal is still refused below.
        const bool qualifies = &next == goalTile || (next.openState != 0 && next.state == 0);
        if (!qualifies || excludedSet_.contains(&next)) continue;
        Reach(current, next, dirCost[i]);
    }
    PathTile* chosen = PopLowestOpen();
    // No open tile is left, so the goal cannot be reached and PathFindSuccess stays false.
    if (!chosen) {
        PathFindCompleted = true;
        return;
    }
    currentTile = chosen;
    chosen->openState = 0;
    ++PathCount;
    if (chosen == goalTile) Succeed();
}

void BEAStar::Reach(PathTile& from, PathTile& next, int stepCost) {
    const int g = from.costG + stepCost;
    if (next.openState == -1) {
        next.costG = g;
        // A tile 3 columns and 2 rows from the goal gets (3 + 2) * 10 = 50. The estimate does not
        // depend on the way taken, so it is worked out once per search.
        if (next.costH == -1) next.costH = (std::abs(next.x - goalTile->x) + std::abs(next.y - goalTile->y)) * 10;
        next.parent = &from;
        next.costF = next.costH + g;
        next.openState = 1;
    } else if (g < next.costG) {
        next.parent = &from;
        next.costG = g;
        next.costF = g + next.costH;
    } else {
        return;
    }
    // A cheaper way adds a second entry, since the heap cannot change one already inside.
    open_.emplace(next.costF, next.y, next.x);
}

// The heap keeps old entries of tiles whose F fell since; those are skipped.
PathTile* BEAStar::PopLowestOpen() {
    while (!open_.empty()) {
        // Copied by value, because pop destroys the top entry.
        const auto [f, y, x] = open_.top();
        open_.pop();
        PathTile* tile = At(x, y);
        // A tile whose F fell from 54 to 50 has two entries: 50 comes out first and the tile is
        // closed, so 54 fails the test later.
        if (tile->openState == 1 && tile->costF == f) return tile;
    }
    return nullptr;
}

void BEAStar::Succeed() {
    PathFindSuccess = PathFindCompleted = true;
    // Runs from goal to start and inserts at the front, which puts the start's centre first.
    for (const PathTile* at = goalTile; at; at = at == startTile ? nullptr : at->parent) {
        Path.insert(Path.begin(), GetTilePos(at->x, at->y));
    }
}

} // namespace BE
