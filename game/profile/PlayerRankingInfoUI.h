#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/net/UserRankingData.h"
#include "game/profile/PlayerImageUI.h"

namespace Game::UI {

// The player card "PlayerRankingInfoUI": another player's figures, icon, banner and background, from
// the server's answer (the open parameter).
class PlayerRankingInfoUI : public UIObject {
public:
    engine::Ref<engine::Transform> playerIconRoot, playerBannerRoot;
    engine::Ref<PlayerImageUI> playerBackground;
    engine::Ref<engine::ui::Text> playerNameTxt, playerLevelTxt, playerLikeTxt, playerDayLikeTxt, playerWeekLikeTxt,
        openSetTxt, finishSetTxt, finishThemeTxt, finishActivtyThemeTxt, userIDTxt;
    UserRankingData data;

    void OnCreate(const std::any& param) override;
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
