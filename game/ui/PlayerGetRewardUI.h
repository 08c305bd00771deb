#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/types/RewardItem.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The reward pop-up: one cell per reward; closing it flies the countable rewards to
// their counters.
class PlayerGetRewardUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> countText;
    engine::Ref<engine::Transform> rewardRoot;
    std::function<void()> OnCloseAction;
    engine::Ref<engine::GameObject> rewardItemObj;
    engine::Ref<engine::GameObject> HandObj;
    std::vector<RewardItem> rewardList;

    void OnCreate(const std::any& param) override;
    void OnCloseBtnClick();

    // Sums the counts per kind in order of first appearance, leaving out avatar items.
    static std::vector<RewardItem> FlyingRewards(const std::vector<RewardItem>& rewards);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Button> closeBtn;
};

} // namespace Game::UI
