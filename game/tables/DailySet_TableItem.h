/*
 * Binds a daily set row to three members, with no derived data.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A daily set.
class DailySet_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &DailySet_TableItem::id, "id");
        table.addField(this, &DailySet_TableItem::name, "name");
        table.addField(this, &DailySet_TableItem::model, "model");
    }

    int id = 0;
    std::string name;
    // A row without a value here keeps 0, which looks the same as a written 0.
    int model = 0;
};

} // namespace Game
