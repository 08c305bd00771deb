#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/AdShowResult.h"
#include "game/core/types/RewardItem.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

// One slot of the daily ad set window: its reward, the ads it needs and their progress bar; a
// rewarded video counts one ad, and the last one grants the reward.
class DailyAdSetItem : public engine::MonoBehaviour {
public:
    static constexpr float kSegmentFillSeconds = 2.0f;

    engine::Ref<engine::ui::Image> itemImg;
    engine::Ref<engine::ui::Text> itemText, adNumText;
    engine::Ref<engine::ui::Button> adBtn;
    engine::Ref<engine::GameObject> redPointObj, getImageObj, lockObj, progressObj, firstProgressObj, lastProgressObj;
    engine::Ref<engine::Animator> itemAni;
    std::vector<engine::Ref<engine::GameObject>> spiltObjsList;

    std::int32_t setRowId = 0;
    int slotIndex = 0;
    std::int32_t adsRequired = 0;
    std::optional<RewardItem> reward;
    std::vector<engine::Ref<engine::GameObject>> progressSegments;

    // Keeps the slot's values and shows it claimed, current or locked against the next slot `k`.
    void InitItemInfo(std::int32_t rowId, int slot, int k, const RewardItem& slotReward, std::int32_t ads);
    // Shows the watched segments; with grant, a slot already filled is granted now.
    void SetAdSetProgressInfo(bool grant);
    // Enables the animator and plays the state.
    void PlayItemAni(const std::string& state);
    // Hides the window's close button and shows a rewarded video.
    void OnAdBtnClick();
    void OnAdResult(AdShowResult result, int code);

    // One slot of the window's template, under the parent at the slot's place.
    static DailyAdSetItem* Build(engine::Transform* parent, int slot);

protected:
    void Awake() override;

private:
    void ShowAdsLeft();
    void ShowRewardIcon();
    void ShowLook(bool claimed, bool current);
    void BuildSegments();
    static void ShowFinished(const engine::Ref<engine::GameObject>& segment);
    // Grants the slot's reward; a set also marks the row obtained and keeps tomorrow's index.
    void GrantSlot();
    void ClaimSlotReward();
    engine::Routine PlaySegmentFill();
    static void SetWindowCloseActive(bool shown);
    static engine::Ref<engine::GameObject> Segment(const std::string& name, engine::Transform* bar, float x);

    bool rewarded_ = false;
};

} // namespace Game
