/*
 * Runs the level-up window from opening to the hand-over of rewards. OnCreate shows the level and
 * schedules the animation, whose end event comes back through OnAnimationEvent and opens
 * PlayerLvUpRewardUI with the rewards from LevelRewards. BuildTemplate creates the widgets and the
 * animator these steps use.
 */
#include "game/save/PlayerLvUpUI.h"

#include "game/core/audio/SoundEffectManager.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/widgets/StateController.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

namespace {

// Gives level 0 while there is no PlayerMgr.
int PlayerLevel() { return PlayerMgr::Instance() ? PlayerMgr::Instance()->GetPlayerLevel() : 0; }

} // namespace

void PlayerLvUpUI::OnCreate(const std::any&) {
    if (playerLvText) playerLvText->SetText(std::to_string(PlayerLevel()));
    if (lvUpAni) lvUpAni->SetActive(false);
    Invoke("ShowLevelUpAnimation", 0.5f, [this] { ShowLevelUpAnimation(); });
}

void PlayerLvUpUI::ShowLevelUpAnimation() {
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("levelUP");
    if (lvUpAni) lvUpAni->SetActive(true);
    if (lvUpAnimator) lvUpAnimator->Play(kAnimation);
}

bool PlayerLvUpUI::OnAnimationEvent(const engine::AnimationEvent& event) {
    // Only the end event is taken; another name returns false and does nothing.
    if (event.functionName != "OnAniEndCallBack") return false;
    OnAniEndCallBack();
    return true;
}

std::vector<RewardItem> PlayerLvUpUI::LevelRewards(int playerLevel) {
    std::vector<RewardItem> rewards;
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return rewards;
    // The rewards belong to the level left behind: a player now at level 5 gets row 4. Without
    // that row the default row is used, and without both the list stays empty.
    const Player_TableItem* row = tables->playerTable.GetItemByID(playerLevel - 1);
    if (!row) row = tables->playerTable.GetItemByID(tables->valueTable.player_lvup_default);
    if (!row) return rewards;
    // rewardArr holds type and count in turn, and a last element without a partner is dropped:
    // five numbers give two rewards.
    for (size_t i = 0; i + 1 < row->rewardArr.size(); i += 2)
        rewards.emplace_back(static_cast<ItemType>(row->rewardArr[i]), row->rewardArr[i + 1]);
    return rewards;
}

void PlayerLvUpUI::OnAniEndCallBack() {
    const std::vector<RewardItem> rewards = LevelRewards(PlayerLevel());
    // With nothing to give, no reward window opens.
    if (rewards.empty() || !UIMgr::Instance()) return;
    UIObject* window = UIMgr::Instance()->Open("PlayerLvUpRewardUI", rewards);
    if (window && window->uIScreenBlur) window->uIScreenBlur->isBlur = false;
}

void PlayerLvUpUI::ReportRewardClaims(const std::vector<RewardItem>& rewards) {
    AnalyticsReports* analytics = AnalyticsReports::Get();
    if (!analytics) return;
    // One event goes out for each reward, with the player's level at the time of the call.
    for (const RewardItem& reward : rewards)
        analytics->ReportEvent("brick_claim_levelup_reward",
                               {{"reward", std::to_string(static_cast<int>(reward.itemType))},
                                {"number", std::to_string(reward.count)},
                                {"player_level", std::to_string(PlayerLevel())}});
}

void PlayerLvUpUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 55, true);
    auto* window = root.AddComponent<PlayerLvUpUI>();
    window->lvUpAnimator = root.AddComponent<engine::Animator>();
    // The event name given here must equal the one OnAnimationEvent compares, or the reward window
    // would not open after the animation.
    window->lvUpAnimator->runtimeAnimatorController =
        StateController::Make("PlayerLvUpUI", {kAnimation}, kAnimationLength, "OnAniEndCallBack");
    auto* burst =
        WindowBuilder::Panel("LvUpAni", root.transform(), {0, 200}, {700, 700}, engine::Color(1, 0.85f, 0.3f, 0.8f));
    burst->raycastTarget = false;
    window->lvUpAni = burst->gameObject();
    WindowBuilder::Label("Title", root.transform(), {0, 600}, {900, 120}, 72, "LEVEL UP")->color =
        engine::Color::white();
    window->playerLvText = WindowBuilder::Label("PlayerLvText", root.transform(), {0, 200}, {400, 200}, 140);
}

} // namespace Game::UI
