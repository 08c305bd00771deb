/*
 * Keeps a check-in row in two forms: the Reward text as read from its column, and the list that
 * Init parses from it. The list is empty until Init has run.
 */
#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// The check-in rewards, in day order.
class SevenDayReward_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &SevenDayReward_TableItem::id, "id");
        table.addField(this, &SevenDayReward_TableItem::name, "name");
        table.addField(this, &SevenDayReward_TableItem::Reward, "Reward");
    }
    void Init() override;

    int id = 0;
    std::string name;
    std::string Reward;
    // Entries without exactly two '_' pieces are skipped, so this can be shorter than the text
    // suggests.
    std::vector<RewardItem> rewardList;
};

} // namespace Game
