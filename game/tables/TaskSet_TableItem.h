/*
 * Binds four integer columns to members of the same names through CollectFields. Nothing is
 * derived from them, so the row does not override Init.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// Task slots opened at a part count.
class TaskSet_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &TaskSet_TableItem::id, "id");
        table.addField(this, &TaskSet_TableItem::part, "part");
        table.addField(this, &TaskSet_TableItem::randomCount, "randomCount");
        table.addField(this, &TaskSet_TableItem::addedCount, "addedCount");
    }

    int id = 0;
    int part = 0;
    int randomCount = 0;
    int addedCount = 0;
};

} // namespace Game
