#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// An avatar shop offer.
class AvatarShop_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &AvatarShop_TableItem::id, "id");
        table.addField(this, &AvatarShop_TableItem::type, "type");
        table.addField(this, &AvatarShop_TableItem::rewardStr, "rewardStr");
        table.addField(this, &AvatarShop_TableItem::costStr, "costStr");
        table.addField(this, &AvatarShop_TableItem::startTime, "startTime");
        table.addField(this, &AvatarShop_TableItem::endTime, "endTime");
    }
    // rewardStr as item type and id; throws TableError when it is not two numbers.
    RewardItem ShopRewardData() const;

    int id = 0;
    int type = 0;
    std::string rewardStr;
    std::string costStr;
    std::string startTime;
    std::string endTime;
};

} // namespace Game
