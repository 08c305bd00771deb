#pragma once

#include "game/tables/TableMgr.h"

#include <cstdint>
#include <vector>

namespace Game {

// The sets a new player starts with, and whether the tables hold what building that player needs.
class NewPlayerSets {
public:
    static constexpr std::int32_t first = 1003;
    static constexpr std::int32_t second = 1002;

    // The table that lacks a row for both starting sets (Set), else for both their models (Model);
    // a new player cannot be built from such tables.
    static std::vector<TableFault> TablesLackingRows(TableMgr& tables);
};

} // namespace Game
