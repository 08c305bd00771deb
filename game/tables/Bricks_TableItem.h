#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A brick, keyed by its design id.
class Bricks_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Bricks_TableItem::id, "id");
        table.addField(this, &Bricks_TableItem::name, "name");
        table.addField(this, &Bricks_TableItem::prefab, "prefab");
        table.addField(this, &Bricks_TableItem::big, "big");
        table.addField(this, &Bricks_TableItem::weight, "weight");
    }

    std::string id;
    std::string name;
    std::string prefab;
    int big = 0;
    int weight = 0;
};

} // namespace Game
