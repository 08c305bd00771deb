/*
 * Binds one card-box level row straight to int members, with nothing derived afterwards.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// One card-box level.
class CardBox_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &CardBox_TableItem::lv, "lv");
        table.addField(this, &CardBox_TableItem::levelup, "levelup");
        table.addField(this, &CardBox_TableItem::rewardMin, "rewardMin");
        table.addField(this, &CardBox_TableItem::rewardMax, "rewardMax");
    }

    int lv = 0;
    int levelup = 0;
    // No check here keeps this at or below rewardMax, so code that uses the two as a range relies
    // on the table.
    int rewardMin = 0;
    int rewardMax = 0;
};

} // namespace Game
