#pragma once

#include "game/save/ItemType.h"
#include "game/save/RewardItem.h"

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
