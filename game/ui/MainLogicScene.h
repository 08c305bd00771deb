#pragma once

#include "game/core/LogicSceneBase.h"

#include <memory>
#include <utility>

namespace Game {

// Stand-in for the home scene logic until its subsystem is built.
class MainLogicScene : public LogicSceneBase {
public:
    MainLogicScene(int id, std::shared_ptr<SceneSwitchArgs> args, bool fromUpdate) : id(id), fromUpdate(fromUpdate) {
        switchArgs = std::move(args);
    }

    void OnSceneLoaded() override;

    const int id;
    const bool fromUpdate;
};

} // namespace Game
