#pragma once

#include "game/build/StageFinishLogicScene.h"

namespace Game {

// Scene logic of the older numbered stage scene: the finish scene's music, window "StageSceneUI"
// closed on release and none opened.
class StageLogicScene : public StageFinishLogicScene {
public:
    explicit StageLogicScene(int level) : StageFinishLogicScene(level), level(level) {}

    int GetLevel() const { return level; }

    const int level;

protected:
    const char* WindowName() const override { return "StageSceneUI"; }
    bool OpensWindow() const override { return false; }
};

} // namespace Game
