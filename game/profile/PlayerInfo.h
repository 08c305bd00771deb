#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PlayerPanel.h"

#include <cstdint>

namespace Game::UI {

// The main screen's player panel: name, level, avatar icon and banner, and the front and back
// experience bars with the "{0}%" text, animated across a level-up.
class PlayerInfo : public engine::MonoBehaviour, public PlayerPanel {
public:
    engine::Ref<engine::ui::Text> nameTxt;
    engine::Ref<engine::ui::Text> levelTxt;
    engine::Ref<engine::ui::Text> expTxt;
    engine::Ref<engine::ui::Image> expImg;   // front bar
    engine::Ref<engine::ui::Image> expBgImg; // back bar
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Image> bannerImg;
    float showExp = 0.0f;
    bool levelUpMode = false;

    // Fills every element from the player module.
    void InitPlayerInfo() override;
    // Level and both bars without animation; after a level-up the previous level before the gain.
    void InitPlayerExp() override;
    void UpdatePlayerName() override;
    // The current icon's sprite.
    void UpdateIcon() override;
    // The current banner's sprite.
    void UpdateBanner() override;
    // Sets the panel to the state before `gained` experience is animated; sets or clears the level-up mode.
    void UpdateExpBgPercent(std::int32_t gained) override;
    // Adds `step` to the shown experience and tweens the front bar and its percent towards it.
    void DoExpAni(float step) override;
    // Puts the panel on the main screen's "PlayerRoot", wired to the elements the layout built there.
    static void AddTo(engine::GameObject& panel);

private:
    void SetLevel(std::int32_t level);
    void SetFront(float fraction, bool animate);
    void SetBack(float fraction);
};

} // namespace Game::UI
