#pragma once

#include "game/core/types/ItemType.h"
#include "game/core/types/RewardItem.h"

#include <vector>

namespace Game {

// One kind of reward with its entries, filled by its creator.
class RewardGroup {
public:
    RewardGroup() = default;

    ItemType itemType = ItemType::Undefine;
    std::vector<RewardItem> rewards;
};

} // namespace Game
