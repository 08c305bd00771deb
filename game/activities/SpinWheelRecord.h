#pragma once

#include "game/core/types/RewardItem.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Game {

class SpinData;
class SpinReward_TableItem;

// The round rules shared by the reward wheels: the slots of a round, the draw with its forced
// positions and the claim of a drawn slot, all on a wheel's saved record.
class SpinWheelRecord {
public:
    using Rows = std::vector<SpinReward_TableItem*>;

    // A row whose first-time reward (a type and an amount) has not been given yet.
    static bool IsFirstRewardPending(const SpinData& data, const SpinReward_TableItem& row);
    // Empties the round (spin count, finish, claims) and stores each row's reward: the
    // first-time pair while pending, else the fixed pair, else an empty slot.
    static void BuildSlots(SpinData& data, const Rows& rows);
    // An unclaimed row forced at the next spin, else a uniform pick among the unclaimed rows
    // that wait for no forced position; 0 when none is left.
    static std::int32_t Draw(const SpinData& data, const Rows& rows);
    // Grants the drawn slot's reward through the player module and records the claim; none
    // for an unknown, claimed or unslotted id.
    static std::optional<std::vector<RewardItem>> Claim(SpinData& data, std::int32_t id);
    static bool Contains(const std::vector<std::int32_t>& list, std::int32_t value);
};

} // namespace Game
