#pragma once

#include "game/core/types/ItemType.h"

#include <cstdint>

namespace Game {

// One reward entry: an item type and a count (an amount, or an item id).
class RewardItem {
public:
    RewardItem(ItemType itemType, std::int32_t count) : itemType(itemType), count(count) {}

    ItemType itemType;
    std::int32_t count;

    bool operator==(const RewardItem&) const = default;
};

} // namespace Game
