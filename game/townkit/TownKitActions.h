#pragma once

#include "game/build/SceneTownKit.h"

namespace BE {

// The kit's answers to the build controller and to its own screen's buttons: the shop, the
// options, the click sound, quitting, and the controller's level file.
class TownKitActions : public SceneTownKit {
public:
    static constexpr int kSoundClick = 6;

    // The one set of actions the game installs.
    static TownKitActions& Instance();

    void OnButtonGemShop() override;
    void OnButtonShop() override;
    void OnButtonHouse() override;
    void OnButtonOption() override;
    void OnButtonAttack() override;
    void MessageBoxResult(int result) override;
    bool SaveLevel(SceneTown& town) override;
    bool LoadLevel(SceneTown& town) override;
};

} // namespace BE
