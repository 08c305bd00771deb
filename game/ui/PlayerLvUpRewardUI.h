#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/types/AdShowResult.h"
#include "game/core/types/RewardItem.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The level-up reward window: claim the rewards, or, where rewarded videos are allowed,
// watch one to receive them or give them up after a confirmation.
class PlayerLvUpRewardUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::Transform> rewardRoot;
    std::function<void()> OnCloseAction;
    engine::Ref<engine::GameObject> HandObj;
    engine::Ref<engine::GameObject> cliamBtnObj;
    engine::Ref<engine::GameObject> adBtnObj;
    engine::Ref<engine::GameObject> skipBtnObj;
    std::vector<RewardItem> rewardList;

    void OnCreate(const std::any& param) override;
    void FillRewardCells(const std::vector<RewardItem>& rewards);
    void OnCliamBtnClick() { GrantRewards(); }
    void OnADBtnClick();
    void OnCloseBtnClick();
    void OnAdResult(AdShowResult result, int code);
    void GrantRewards();
    void GiveUp();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    static void ClearPendingRewardLevel();
};

} // namespace Game::UI
