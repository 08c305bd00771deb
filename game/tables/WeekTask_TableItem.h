/*
 * Describes one weekly score row by pairing its two integer members, both zero until filled, with
 * their field names.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A weekly task score step.
class WeekTask_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &WeekTask_TableItem::id, "id");
        table.addField(this, &WeekTask_TableItem::score, "score");
    }

    int id = 0;
    int score = 0;
};

} // namespace Game
