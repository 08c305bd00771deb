/*
 * Binds seven int columns to plain members, from lv at slot 0 to petGold at slot 6.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// Level-up values (declared without a table file).
class LevelUp_TableItem : public TableItem {
public:
    // All members share one type, so swapping two names would raise no error and would quietly
    // exchange their values.
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &LevelUp_TableItem::lv, "lv");
        table.addField(this, &LevelUp_TableItem::life, "life");
        table.addField(this, &LevelUp_TableItem::lifeGold, "lifeGold");
        table.addField(this, &LevelUp_TableItem::gunAtk, "gunAtk");
        table.addField(this, &LevelUp_TableItem::gunGold, "gunGold");
        table.addField(this, &LevelUp_TableItem::petAtk, "petAtk");
        table.addField(this, &LevelUp_TableItem::petGold, "petGold");
    }

    // An ordinary column; nothing here makes it unique or ties it to the row's position.
    int lv = 0;
    int life = 0;
    int lifeGold = 0;
    int gunAtk = 0;
    int gunGold = 0;
    int petAtk = 0;
    int petGold = 0;
};

} // namespace Game
