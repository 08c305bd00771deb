#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A brick, keyed by its design id, with its size.
class Bricks_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Bricks_TableItem::id, "id");
        table.addField(this, &Bricks_TableItem::name, "name");
        table.addField(this, &Bricks_TableItem::prefab, "prefab");
        table.addField(this, &Bricks_TableItem::big, "big");
        table.addField(this, &Bricks_TableItem::weight, "weight");
        table.addField(this, &Bricks_TableItem::width, "width");
        table.addField(this, &Bricks_TableItem::length, "length");
        table.addField(this, &Bricks_TableItem::height, "height");
        table.addField(this, &Bricks_TableItem::studs, "studs");
    }

    std::string id;
    std::string name;
    std::string prefab;
    int big = 0;
    int weight = 0;
    int width = 1;  // studs along x
    int length = 1; // studs along z
    int height = 3; // plates
    int studs = 1;  // 1: studs on top
};

} // namespace Game
