#pragma once

#include "game/core/LogicSceneBase.h"

#include <memory>
#include <utility>

namespace Game {

// The home scene's logic: opens the main screen, hands over what the previous scene asked
// for, runs the chain of automatic pop-ups, plays the home music and closes the main screen
// when the home scene is left.
class MainLogicScene : public LogicSceneBase {
public:
    static constexpr int kQualityLevel = 3;

    MainLogicScene(int stage, std::shared_ptr<SceneSwitchArgs> args, bool fromPatch)
        : id(stage), fromUpdate(fromPatch) {
        switchArgs = std::move(args);
    }

    void Release() override;
    void OnSceneLoaded() override;
    void Tick() override;

    // Shows the first due automatic pop-up; false while stopped or when none is due.
    bool TryShowAutoPopup();
    // On the first arrival after start-up, starts what the features show then (the daily gift packs).
    bool CheckShowGiftPackUi();
    int Stage() const { return id; }

    // The part just finished (0 when none), and whether the home comes straight from the patch window.
    const int id;
    const bool fromUpdate;

private:
    bool TryRestoreStage();
    bool TryLevelUp();
    bool TryEnergyOffer();
    void HandOverSwitchArgs();
    // Fades the patch screen out over the home scene (its background hidden first).
    void PlayPatchWindowOpening();
};

} // namespace Game
