/*
 * Holds a pack's raw columns together with the reward lists that Init derives from them. The
 * columns have to be filled before Init runs, and the lists reflect the texts as they were at that
 * moment.
 */
#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A gift pack of the shop.
class GiftPack_TableItem : public TableItem {
public:
    // The two lists are not bound, as they come from Init and not from a column.
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &GiftPack_TableItem::id, "id");
        table.addField(this, &GiftPack_TableItem::rewardStr, "rewardStr");
        table.addField(this, &GiftPack_TableItem::giftType, "giftType");
        table.addField(this, &GiftPack_TableItem::productId, "productId");
        table.addField(this, &GiftPack_TableItem::rewardSetStr, "rewardSetStr");
    }
    void Init() override;
    // Whether rewardList holds a set.
    bool getRewardHaveSet() const;

    int id = 0;
    std::string rewardStr;
    int giftType = 0;
    int productId = 0;
    // May be empty, in which case Init adds nothing to rewardSetList.
    std::string rewardSetStr;
    // Filled from rewardSetStr, with ItemType::SET on every entry.
    std::vector<RewardItem> rewardSetList;
    std::vector<RewardItem> rewardList;
};

} // namespace Game
