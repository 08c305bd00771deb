/*
 * Picks the level file name from the running build: model id 7 gives "/Level7.dat". Any other
 * scene logic fails the cast and changes nothing.
 */
#include "game/build/LevelFileFields.h"

#include "engine/text/Format.h"
#include "game/build/BuildSceneState.h"
#include "game/core/SceneLoadMgr.h"

namespace BE {

void LevelFileFields::NameAfterCurrentBuild() {
    const Game::SceneLoadMgr* scenes = Game::SceneLoadMgr::Instance();
    const auto* build = scenes ? dynamic_cast<const Game::BuildSceneState*>(scenes->CurrentLogic()) : nullptr;
    if (build) levelFileName = engine::Format("/Level{0}.dat", build->modelId);
}

} // namespace BE
