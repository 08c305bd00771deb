#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "game/ui/RewardImageUI.h"

#include <cstdint>
#include <vector>

namespace Game {

class SpinData;
class SpinReward_TableItem;

// One slot of a reward wheel: its round reward, the claimed overlay and the highlight that
// lifts it above the other slots.
class BrickCarnivalItemUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kSpinState = "BrickCarnivalItemUISpin";
    static constexpr const char* kSpinHideState = "BrickCarnivalItemUISpinHide";
    static constexpr const char* kSpinStopState = "BrickCarnivalItemUISpinStop";

    std::int32_t spinRewardId = 0;
    bool isClaimed = false;
    engine::Ref<engine::GameObject> claimObj;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<RewardImageUI>> rewardList;
    const SpinReward_TableItem* rewardRow = nullptr;
    int siblingIndex = 0;
    const SpinData* spinData = nullptr;

    // Binds the slot to a SpinReward id of the round and shows its reward and claimed state.
    void Init(std::int32_t id, const SpinData& data);
    // Plays the highlight on or off; on lifts the slot above its siblings.
    void SetHighlight(bool on);
    // Marks the slot claimed.
    void ClaimReward();
    void ShowSpinStop();

    // A slot with one reward cell under the parent.
    static BrickCarnivalItemUI* Build(engine::Transform* parent, engine::Vector2 position);

private:
    void PlayState(const char* state);
};

} // namespace Game
