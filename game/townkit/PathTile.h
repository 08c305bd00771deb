#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace BE {

// One cell of the path finder's grid: its place, whether it can be walked on, and the
// fields of the running search.
class PathTile {
public:
    PathTile(int column, int row);

    int x = 0;
    int y = 0;
    int state = 0; // 0 walkable, anything else blocked
    PathTile* parent = nullptr;
    int openState = -1; // -1 not reached, 1 open, 0 closed
    int costG = 0;
    int costH = -1; // -1 not yet estimated
    int costF = 0;
    engine::Ref<engine::GameObject> tileObject;

    // Clears the search fields; with `clearState` the tile becomes walkable too.
    void Reset(bool clearState);
    // Stores the state and, with a visual, shows it by the "Materials/Tile" or "Materials/TileOff" material.
    void SetState(int value);
};

} // namespace BE
