#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A daily ad set: rewards and the ad counts that grant them.
class DailyAdSet_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &DailyAdSet_TableItem::id, "id");
        table.addField(this, &DailyAdSet_TableItem::Reward, "Reward");
        table.addField(this, &DailyAdSet_TableItem::AdNum, "AdNum");
    }
    void Init() override;

    int id = 0;
    std::string Reward;
    std::string AdNum;
    std::vector<RewardItem> rewardList;
    std::vector<int> adNumList;
};

} // namespace Game
