#pragma once

#include <cstdint>

namespace Game {

// One pick of a card-choice screen: a reward type and a count.
struct CardPickEntry {
    std::int32_t rewardType = 0;
    std::int32_t count = 0;
};

} // namespace Game
