#pragma once

#include "game/activities/ActivityBase.h"
#include "game/core/types/RewardItem.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class SpinData;
class SpinInfo_TableItem;
class SpinReward_TableItem;

// The spin wheel activity: every UTC day of the entry is a round over one SpinReward group,
// with a free spin by the row's free type and paid spins up to the round's limit.
class SpinActivity : public ActivityBase {
public:
    engine::DateTime GetEndTime() const override;
    bool IsCompleted() const override;
    // Takes the saved record and the SpinInfo row, then sets up today's round.
    void Init(const ActivityInfo& info) override;
    std::string GetUIName() const override;
    // A new round closes the wheel window.
    void OnDayRefresh() override;
    void OpenUI(const std::any& argument) override;
    // Clears the round id and closes the wheel window.
    void OnEnd() override;
    std::string GetButtonIcon() const override;

    // One spin; the drawn SpinReward id, 0 when no spin took place. Spends nothing.
    std::int32_t StartSpin(bool paid);
    // Grants a drawn id's reward; none when refused.
    std::optional<std::vector<RewardItem>> ClaimReward(std::int32_t id);
    std::int32_t PickReward() const;
    // True when a new round began (group changed or the round's end passed).
    bool RefreshRound();
    // Fills the round's slots; an open wheel window comes back with them.
    void BuildRewards();
    bool IsFinished();
    bool IsMaxSpins() const;
    bool IsFreeSpinAvailable() const;
    std::int32_t GetSpinCost() const;
    std::int32_t GetRewardGroup() const;
    std::string GetRewardIcon() const;
    bool HasFirstRewardLeft() const;
    bool IsFirstRewardPending(std::int32_t id) const;

    std::vector<SpinReward_TableItem*> roundRewards;
    SpinData* spinData = nullptr;
    const SpinInfo_TableItem* spinInfo = nullptr;
    std::size_t groupIndex = 0;

private:
    static void MarkDirty();
    void CloseWindow() const;
};

} // namespace Game
