#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace Game::UI {

// The main screen's player panel: name, level, avatar icon and banner, and the experience
// bar with its "{0}%" text.
class PlayerInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> nameTxt;
    engine::Ref<engine::ui::Text> levelTxt;
    engine::Ref<engine::ui::Text> expTxt;
    engine::Ref<engine::ui::Image> expImg;
    engine::Ref<engine::ui::Image> iconImg;
    engine::Ref<engine::ui::Image> bannerImg;

    // Fills every element from the player info.
    void InitPlayerInfo();
    // Level and experience bar, without animation.
    void InitPlayerExp();
    void UpdatePlayerName();
    void UpdateIcon();
    void UpdateBanner();
    // Animates the bar to the player's experience; `amount` is the experience just landed.
    void DoExpAni(float amount);
    // Sets the bar and its text for `exp` experience within the current level.
    void UpdateExpBgPercent(std::int32_t exp);

    // Share of the level's experience, 0 to 1.
    static float ExpShare(std::int32_t level, std::int32_t exp);
};

} // namespace Game::UI
