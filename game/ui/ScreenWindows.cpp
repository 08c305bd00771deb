/*
 * Pairs window and cell names with the static functions that build them, then hands the whole list
 * to RegisterWindowTemplates in one call. The table holds function pointers, so making it builds
 * nothing; a builder does its work later, on the root object it is given. The name is the key a
 * template is found by, so renaming an entry also means changing the code that asks for it.
 */
#include "game/ui/ScreenWindows.h"

#include "game/core/WindowTemplates.h"
#include "game/ui/BlurBackUI.h"
#include "game/ui/CostItemUI.h"
#include "game/ui/CurrencyRoot.h"
#include "game/ui/LuckyUI.h"
#include "game/ui/MainUILayout.h"
#include "game/ui/MenuUI.h"
#include "game/ui/PlayerGetRewardItem.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "game/ui/PlayerImageReward.h"
#include "game/ui/PlayerLvUpRewardUI.h"
#include "game/ui/PrivacyPopUI.h"
#include "game/ui/ResourceUI.h"
#include "game/ui/RewardBoxTipUI.h"
#include "game/ui/RewardCollectUI.h"
#include "game/ui/RewardImageUI.h"
#include "game/ui/RewardItemUI.h"
#include "game/ui/SettingUI.h"
#include "game/ui/UIWidgetTypes.h"

namespace Game::UI {

void ScreenWindows::RegisterTemplates() {
    // Names may share a builder: the six from "PlayerGetRewardItem" to "PlayerGetRewardVip" use
    // PlayerGetRewardItem::BuildTemplate, and the five PlayerImage names use
    // PlayerImageReward::BuildTemplate. Each name still needs its own row.
    const std::pair<const char*, engine::Resources::TemplateFactory> templates[] = {
        {"LuckyUI", &LuckyUI::BuildTemplate},
        {"MainUI", &MainUILayout::Build},
        {"MenuUI", &MenuUI::BuildTemplate},
        {"ResourceUI", &ResourceUI::BuildTemplate},
        {"SettingUI", &SettingUI::BuildTemplate},
        {"PrivacyPopUI", &PrivacyPopUI::BuildTemplate},
        {"PlayerGetRewardUI", &PlayerGetRewardUI::BuildTemplate},
        {"PlayerGetRewardItem", &PlayerGetRewardItem::BuildTemplate},
        {"PlayerGetRewardBanner", &PlayerGetRewardItem::BuildTemplate},
        {"PlayerGetRewardBackground", &PlayerGetRewardItem::BuildTemplate},
        {"PlayerGetRewardIcon", &PlayerGetRewardItem::BuildTemplate},
        {"PlayerGetRewardBp", &PlayerGetRewardItem::BuildTemplate},
        {"PlayerGetRewardVip", &PlayerGetRewardItem::BuildTemplate},
        {"RewardBoxTipUI", &RewardBoxTipUI::BuildTemplate},
        {"RewardCollectUI", &RewardCollectUI::BuildTemplate},
        {"RewardItemUI", &RewardItemUI::BuildTemplate},
        {"CurrencyRoot", &CurrencyRoot::BuildTemplate},
        {"CostItemUI", &CostItemUI::BuildTemplate},
        {"RewardImageUI", &RewardImageUI::BuildTemplate},
        {"PlayerLvUpRewardUI", &PlayerLvUpRewardUI::BuildTemplate},
        {"BlurBackUI", &BlurBackUI::BuildTemplate},
        {"PlayerImageIcon", &PlayerImageReward::BuildTemplate},
        {"PlayerImageBanner", &PlayerImageReward::BuildTemplate},
        {"PlayerImageBackground", &PlayerImageReward::BuildTemplate},
        {"PlayerImageDrawing", &PlayerImageReward::BuildTemplate},
        {"PlayerImageBox", &PlayerImageReward::BuildTemplate},
    };
    // Runs before the templates are handed over, so this registration is done by the time a
    // builder can be called.
    UIWidgetTypes::Register();
    RegisterWindowTemplates(templates);
}

} // namespace Game::UI
