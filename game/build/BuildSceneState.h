#pragma once

#include "engine/core/Routine.h"
#include "game/core/LogicSceneBase.h"

#include <memory>
#include <vector>

namespace Game {

// Logic of the build scene "ScenePexo": carries the model being built, starts the build once the
// scene and its HUD are ready, and plays the four build tracks in random orders without repeats.
class BuildSceneState : public LogicSceneBase {
public:
    static constexpr int kQualityLevel = 2;
    static constexpr float kMusicFadeOut = 1.0f;

    explicit BuildSceneState(int modelId) : modelId(modelId) {}
    ~BuildSceneState() override;

    // Base release, then every music player fades out over a second.
    void Release() override;
    // Base, quality level 2, and the start routine on the boot component.
    void OnSceneLoaded() override;
    // The music step: a new random track of the pool whenever none plays.
    void Tick() override;
    int GetModelId() const { return modelId; }

    const int modelId;
    std::vector<int> musicPool{1, 2, 3, 4};

private:
    // HUD Init, then (once its book and effect logics are bound) the stage root's Init, the
    // frame-rate monitor and the curtain lifted.
    static engine::Routine AfterLoadRoutine(std::shared_ptr<bool> alive);
    void PlayNextTrack();

    // Cleared when the logic goes, so the routine on the boot component stops with it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Game
