#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardImageUI.h"

#include <vector>

namespace Game {

class SpinData;
class SpinReward_TableItem;

// One row of a wheel's odds list: the slot's reward, its shown percentage and claimed state.
class BrickCarnivalRateItemUI : public engine::MonoBehaviour {
public:
    bool isClaimed = false;
    engine::Ref<engine::GameObject> claimObj;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ui::Text> rateTxt;
    std::vector<engine::Ref<RewardImageUI>> rewardList;
    const SpinReward_TableItem* rewardRow = nullptr;

    // Shows the row's round reward, claimed mark and rate; nothing without a slot record.
    void Init(const SpinReward_TableItem* row, const SpinData& data);

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game
