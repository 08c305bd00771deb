/*
 * Describes one weekly reward row by pairing four integer members with their field names.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A weekly task reward.
class WeekTaskReward_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &WeekTaskReward_TableItem::id, "id");
        table.addField(this, &WeekTaskReward_TableItem::scoreType, "scoreType");
        table.addField(this, &WeekTaskReward_TableItem::rewardType, "rewardType");
        table.addField(this, &WeekTaskReward_TableItem::rewardValue, "rewardValue");
    }

    // All four start at zero, so a member that is not filled reads 0 rather than an indeterminate
    // number.
    int id = 0;
    int scoreType = 0;
    int rewardType = 0;
    int rewardValue = 0;
};

} // namespace Game
