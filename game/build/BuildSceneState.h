#pragma once

#include "game/core/LogicSceneBase.h"

namespace Game {

// Stand-in for the build-stage scene logic until its subsystem is built.
class BuildSceneState : public LogicSceneBase {
public:
    explicit BuildSceneState(int modelId) : modelId(modelId) {}

    void OnSceneLoaded() override;

    const int modelId;
};

} // namespace Game
