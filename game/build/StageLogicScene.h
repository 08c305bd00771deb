#pragma once

#include "game/core/LogicSceneBase.h"

namespace Game {

// Stand-in for the numbered level scene logic until its subsystem is built.
class StageLogicScene : public LogicSceneBase {
public:
    explicit StageLogicScene(int level) : level(level) {}

    void OnSceneLoaded() override;

    const int level;
};

} // namespace Game
