#include "game/profile/ProfileWindows.h"

#include "engine/core/Resources.h"
#include "game/core/WindowTemplates.h"
#include "game/net/AccountDataChoiceUI.h"
#include "game/profile/AvatarMenuUI.h"
#include "game/profile/AvatarShopUI.h"
#include "game/profile/InGameAvatarUI.h"
#include "game/profile/PlayerImageUI.h"
#include "game/profile/PlayerInfoUI.h"
#include "game/profile/PlayerNameUI.h"
#include "game/profile/PlayerRankingInfoUI.h"
#include "game/profile/RankingUI.h"

#include <string>
#include <utility>

namespace Game::UI {

void ProfileWindows::RegisterTemplates() {
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"AvatarMenuUI", &AvatarMenuUI::BuildTemplate},
        {"PlayerInfoUI", &PlayerInfoUI::BuildTemplate},
        {"PlayerNameUI", &PlayerNameUI::BuildTemplate},
        {"RankingUI", &RankingUI::BuildTemplate},
        {"AvatarShopUI", &AvatarShopUI::BuildTemplate},
        {"AvatarInGameShopUI", &AvatarInGameShopUI::BuildTemplate},
        {"InGameAvatarUI", &InGameAvatarUI::BuildTemplate},
        {"PlayerRankingInfoUI", &PlayerRankingInfoUI::BuildTemplate},
    };
    RegisterWindowTemplates(templates);
    AccountDataChoiceUI::showPictures = &PlayerImageUI::ShowAccountPictures;
}

} // namespace Game::UI
