/*
 * Holds the references to the widgets that show one account in the comparison; it has no logic, so
 * other code has to fill them.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::UI {

// One side of the account data comparison: the player's figures and avatar roots.
class SocialDataUI : public engine::MonoBehaviour {
public:
    // The two roots are plain transforms, while the background below is an image component itself.
    engine::Ref<engine::Transform> playerIconRoot;
    engine::Ref<engine::Transform> playerBannerRoot;
    engine::Ref<engine::ui::Image> playerBackground;
    engine::Ref<engine::ui::Text> playerNameTxt;
    engine::Ref<engine::ui::Text> playerLevelTxt;
    engine::Ref<engine::ui::Text> goldTxt;
    engine::Ref<engine::ui::Text> diamondTxt;
    engine::Ref<engine::ui::Text> allLikeTxt;
    engine::Ref<engine::ui::Text> openSetTxt;
    engine::Ref<engine::ui::Text> finishSetTxt;
    engine::Ref<engine::ui::Text> finishThemeTxt;
    engine::Ref<engine::ui::Text> lastSaveTimeTxt;
};

} // namespace Game::UI
