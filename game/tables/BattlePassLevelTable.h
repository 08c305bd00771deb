#pragma once

#include "game/tables/BattlePassLevel_TableItem.h"
#include "game/tables/GroupedTable.h"

namespace Game {

// Battle-pass levels, also grouped by season.
class BattlePassLevelTable : public GroupedTable<BattlePassLevel_TableItem, &BattlePassLevel_TableItem::group> {
public:
    // The levels of a season in file order, or none.
    const std::vector<BattlePassLevel_TableItem*>* GetGroup(int season) const { return group(season); }
};

} // namespace Game
