/*
 * Binds a daily task reward row, keeping the reward as two plain ints instead of a parsed
 * RewardItem.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A daily task reward.
class DayTaskReward_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &DayTaskReward_TableItem::id, "id");
        table.addField(this, &DayTaskReward_TableItem::rewardType, "rewardType");
        table.addField(this, &DayTaskReward_TableItem::rewardValue, "rewardValue");
    }

    int id = 0;
    int rewardType = 0;
    int rewardValue = 0;
};

} // namespace Game
