#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A treasure box and its reward text; the box feature rolls the rewards.
class TreasureBox_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &TreasureBox_TableItem::id, "id");
        table.addField(this, &TreasureBox_TableItem::reward, "reward");
    }

    int id = 0;
    std::string reward;
    std::vector<RewardItem> rewardList;
};

} // namespace Game
