/*
 * Keeps one grid cell's search bookkeeping apart from its walkable state, and mirrors that state
 * on the tile's material.
 */
#include "game/townkit/PathTile.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/content/ResourceMgr.h"

namespace BE {

PathTile::PathTile(int column, int row) : x(column), y(row) { Reset(true); }

void PathTile::Reset(bool clearState) {
    parent = nullptr;
    openState = -1;
    costG = 0;
    costH = -1;
    costF = 0;
    // Passing false clears an old search while blocked tiles stay blocked.
    if (clearState) SetState(0);
}

void PathTile::SetState(int value) {
    state = value;
    // A tile without a visual keeps its state all the same.
    if (!tileObject) return;
    auto* renderer = tileObject->GetComponent<engine::Renderer>();
    if (!renderer) return;
    renderer->SetSharedMaterial(
        Game::ResourceMgr::LoadShared<engine::Material>(value == 0 ? "Materials/Tile" : "Materials/TileOff"));
}

} // namespace BE
