/*
 * Connects the profile windows and avatar pictures to the rest of the game by handing out
 * factories and callbacks. RegisterTemplates ties window names to their BuildTemplate functions
 * and sets two picture hooks; RegisterScreenParts adds the main screen panel and the hook for
 * reward pictures. The objects themselves are built later, when the registered functions are
 * called.
 */
#include "game/profile/ProfileWindows.h"

#include "engine/core/Resources.h"
#include "game/core/AvatarItemView.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/WindowTemplates.h"
#include "game/net/AccountDataChoiceUI.h"
#include "game/profile/AvatarMenuUI.h"
#include "game/profile/AvatarShopUI.h"
#include "game/profile/InGameAvatarUI.h"
#include "game/profile/PlayerImageUI.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/PlayerInfoUI.h"
#include "game/profile/PlayerNameUI.h"
#include "game/profile/PlayerRankingInfoUI.h"
#include "game/profile/RankingUI.h"
#include "game/save/PlayerItemCatalog.h"
#include "game/ui/RewardHooks.h"

#include <string>
#include <utility>

namespace Game::UI {

void ProfileWindows::RegisterTemplates() {
    // A name here must match the one used to open the window: RankingMgr opens
    // "PlayerRankingInfoUI" and puts "RankingUI" in its main screen entry.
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
    InstallAvatarItemView();
}

void ProfileWindows::InstallAvatarItemView() {
    AvatarItemView::Install([](ItemType type, std::int32_t id, engine::Transform* parent) {
        const AvatarPartType kind = PlayerItemCatalog::AvatarKindOf(type);
        const PlayerImage_TableItem* row = PlayerImageUI::RowOf(kind, id);
        // True only when a picture was really made; a type and id without a table row give false.
        return row && PlayerImageUI::InstantiateRow(*row, kind, parent) != nullptr;
    });
}

void ProfileWindows::RegisterScreenParts() {
    MainScreenEntry panel;
    panel.name = "PlayerRoot";
    panel.decorate = [](engine::GameObject& root, engine::ui::Text*) { PlayerInfo::AddTo(root); };
    MainScreenEntries::Add(std::move(panel));
    RewardHooks::SetAvatarPicture([](const PlayerImage_TableItem& row, AvatarPartType kind,
                                     const std::string& templatePath, engine::Transform* parent) {
        // The caller chooses the template path and gets back the new item's picture, or null when
        // no item was made.
        PlayerImageUI* item = PlayerImageUI::InstantiateRow(row, kind, templatePath, parent);
        return item ? item->image.get() : nullptr;
    });
}

} // namespace Game::UI
