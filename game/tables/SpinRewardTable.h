#pragma once

#include "game/tables/GroupedTable.h"
#include "game/tables/SpinReward_TableItem.h"

namespace Game {

// Spin-wheel rewards, also grouped by wheel.
class SpinRewardTable : public GroupedTable<SpinReward_TableItem, &SpinReward_TableItem::group> {
public:
    // The rewards of a wheel in file order, or none.
    const std::vector<SpinReward_TableItem*>* GetGroup(int wheel) const { return group(wheel); }
};

} // namespace Game
