#pragma once

#include "game/core/LogicSceneBase.h"

namespace Game {

// Scene logic of the stage-finish scene "ScenePexoFinish": music and the "StageFinishUI" window.
class StageFinishLogicScene : public LogicSceneBase {
public:
    static constexpr float kFadeOutTime = 1.0f;
    static constexpr float kFadeInTime = 1.5f;
    static constexpr int kMusicTracks = 4;

    explicit StageFinishLogicScene(int id) : id(id) {}

    // Closes the scene's window and fades every music out.
    void Release() override;
    // Fades in a random game track, lifts the curtain and opens the scene's window.
    void OnSceneLoaded() override;
    int GetId() const { return id; }

    const int id;

protected:
    // The window of the scene; opened when it loads unless `OpensWindow` is false.
    virtual const char* WindowName() const { return "StageFinishUI"; }
    virtual bool OpensWindow() const { return true; }
};

} // namespace Game
