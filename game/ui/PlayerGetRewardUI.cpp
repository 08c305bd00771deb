/*
 * Fills a pop-up with reward cells when it opens and passes the summed counts to RewardCollectUI
 * when it is closed. OnCreate keeps the list because OnCloseBtnClick needs it again. An opener can
 * set OnCloseAction once Open has returned, as PlayerLvUpRewardUI does to close another window
 * afterwards.
 */
#include "game/ui/PlayerGetRewardUI.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/PlayerGetRewardItem.h"
#include "game/ui/RewardCollectUI.h"

namespace Game::UI {

void PlayerGetRewardUI::Awake() { HintDialog::Wire(closeBtn, this, &PlayerGetRewardUI::OnCloseBtnClick); }

void PlayerGetRewardUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for an empty or differently typed parameter, and
    // rewardList then stays as it was.
    if (const auto* list = std::any_cast<std::vector<RewardItem>>(&param)) rewardList = *list;
    if (!rewardList.empty()) {
        // The text counts entries, not amounts: two rewards of 100 coins show as 2.
        if (countText)
            countText->SetText(LocalizationMgr::GetTextFormat("Reward_tips_text", static_cast<int>(rewardList.size())));
        for (const RewardItem& reward : rewardList) PlayerGetRewardItem::CreateCell(rewardRoot, reward);
    }
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("GetReward");
    if (HandObj) HandObj->SetActive(PlayerMgr::Instance() && PlayerMgr::Instance()->GetPlayerLevel() == 2);
}

std::vector<RewardItem> PlayerGetRewardUI::FlyingRewards(const std::vector<RewardItem>& rewards) {
    std::vector<RewardItem> sums;
    for (const RewardItem& reward : rewards) {
        // An avatar item's count is an id, so summing it would be meaningless.
        if (PlayerGetRewardItem::IsAvatarItem(reward.itemType)) continue;
        // Coin 10, diamond 5, coin 20 becomes coin 30, diamond 5.
        auto same =
            std::find_if(sums.begin(), sums.end(), [&](const RewardItem& s) { return s.itemType == reward.itemType; });
        if (same == sums.end())
            sums.push_back(reward);
        else
            same->count += reward.count;
    }
    return sums;
}

void PlayerGetRewardUI::OnCloseBtnClick() {
    const std::vector<RewardItem> flying = FlyingRewards(rewardList);
    if (!flying.empty() && UIMgr::Instance()) {
        if (auto* collect = dynamic_cast<RewardCollectUI*>(UIMgr::Instance()->Open("RewardCollectUI")))
            for (const RewardItem& reward : flying) collect->AddReward(reward.itemType, reward.count, nullptr, nullptr);
    }
    // Runs before Close, while the window is still open; calling an unset std::function would
    // throw, hence the test.
    if (OnCloseAction) OnCloseAction();
    Close();
}

void PlayerGetRewardUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<PlayerGetRewardUI>();
    auto* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 900}, engine::Color(1, 0.97f, 0.9f, 1));
    window->countText = WindowBuilder::Label("CountText", panel->transform(), {0, 360}, {900, 90}, 52);
    auto* cells = WindowBuilder::Rect("RewardRoot", panel->transform(), {0, 40}, {940, 300});
    auto* layout = cells->gameObject()->AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Four plain cells of width 220 with three gaps of 20 fill the row's 940 exactly.
    layout->spacing = 20.0f;
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    window->rewardRoot = cells;
    window->closeBtn = WindowBuilder::TextButton("CloseButton", panel->transform(), {0, -330}, {360, 120}, "OK");
    auto* hand = WindowBuilder::Hand(panel->transform(), {150, -380}, {85, 100});
    window->HandObj = hand->gameObject();
}

} // namespace Game::UI
