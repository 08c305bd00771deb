/*
 * Walks the placeholders below modelRoot stage by stage, creates a brick for each where
 * BrickPlaceholders yields one, and dresses it in its table material.
 */
#include "game/tools/LoadStick.h"

#include "engine/core/Debug.h"
#include "game/build/StageRoot.h"
#include "game/tools/BrickPlaceholders.h"
#include "game/tools/ToolModules.h"

namespace Game {

void LoadStick::Load() {
    ToolModules::EnsureBooted();
    // Without a model root nothing is counted or logged.
    if (!modelRoot) return;
    int pieces = 0;
    for (StageRoot* stage : modelRoot->GetComponentsInChildren<StageRoot>(true)) {
        for (Bricks* placeholder : stage->GetComponentsInChildren<Bricks>(true)) {
            ++pieces;
            if (BE::Building* brick = BrickPlaceholders::BrickFor(*placeholder))
                BrickPlaceholders::DressWithTableMaterial(*brick, *placeholder);
        }
    }
    engine::Debug::Log("加载完毕  片数： " + std::to_string(pieces));
}

} // namespace Game
