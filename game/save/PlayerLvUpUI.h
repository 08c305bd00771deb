#pragma once

#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/types/RewardItem.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The level-up window: shows the new level, plays its animation half a second later and,
// when the animation ends, opens the reward window with the rewards of the level passed.
class PlayerLvUpUI : public UIObject, public engine::IAnimationEventHandler {
public:
    static constexpr const char* kAnimation = "PlayerLvUp";
    static constexpr float kAnimationLength = 1.5f;

    engine::Ref<engine::GameObject> lvUpAni;
    engine::Ref<engine::ui::Text> playerLvText;
    engine::Ref<engine::Animator> lvUpAnimator;

    void OnCreate(const std::any& param) override;
    void ShowLevelUpAnimation();
    void OnAniEndCallBack();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    static void ReportRewardClaims(const std::vector<RewardItem>& rewards);
    // The rewards of the level just completed (the default level's when it has no row).
    static std::vector<RewardItem> LevelRewards(int playerLevel);

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game::UI
