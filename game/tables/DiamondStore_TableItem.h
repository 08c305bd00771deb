/*
 * Holds one diamond store offer, whose rewardStr text Init turns into a RewardItem.
 */
#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A diamond store offer.
class DiamondStore_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &DiamondStore_TableItem::id, "id");
        table.addField(this, &DiamondStore_TableItem::type, "type");
        table.addField(this, &DiamondStore_TableItem::costItem, "costItem");
        table.addField(this, &DiamondStore_TableItem::purchaseItemId, "purchaseItemId");
        table.addField(this, &DiamondStore_TableItem::rewardStr, "rewardStr");
    }
    void Init() override;

    int id = 0;
    int type = 0;
    std::string costItem;
    int purchaseItemId = 0;
    std::string rewardStr;
    // Gains one entry for each run of Init, so a single run leaves exactly one; before that it is
    // empty and must not be indexed.
    std::vector<RewardItem> rewardList;
};

} // namespace Game
