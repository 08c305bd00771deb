/*
 * Binds the three columns of a task description row to members of the same names; the row needs no
 * step after filling, so it does not override Init.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// Description key of a task event type.
class TaskDesc_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &TaskDesc_TableItem::id, "id");
        table.addField(this, &TaskDesc_TableItem::tid_desc, "tid_desc");
        table.addField(this, &TaskDesc_TableItem::desc, "desc");
    }

    int id = 0;
    std::string tid_desc;
    std::string desc;
};

} // namespace Game
