#pragma once

#include "game/activities/SetGroupRow.h"

#include <cstdint>
#include <vector>

namespace Game {

// One section of a grouped set list: its key (here a quality), its rate in percent and its rows.
struct SetGroupSection {
    static constexpr std::int32_t kSetRate = 1;

    std::int32_t key = 0;
    float rate = 0.0f;
    bool expanded = true;
    std::int32_t kind = kSetRate;
    std::vector<SetGroupRow> rows;
};

} // namespace Game
