#pragma once

#include "game/core/LogicSceneBase.h"

namespace Game {

// Stand-in for the build-finish scene logic until its subsystem is built.
class StageFinishLogicScene : public LogicSceneBase {
public:
    explicit StageFinishLogicScene(int id) : id(id) {}

    void OnSceneLoaded() override;

    const int id;
};

} // namespace Game
