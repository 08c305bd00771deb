#pragma once

#include <cstdint>

namespace Game {

// One pick of a card-choice screen: the card box type that receives the cards and their number.
struct CardPickEntry {
    std::int32_t cardBoxType = 0;
    std::int32_t cardCount = 0;
};

} // namespace Game
