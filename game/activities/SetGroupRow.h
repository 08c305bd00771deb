#pragma once

#include <vector>

namespace Game {

class Set_TableItem;

// One row of a set list: up to four sets.
struct SetGroupRow {
    std::vector<const Set_TableItem*> sets;
};

} // namespace Game
