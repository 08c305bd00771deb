/*
 * Binds three columns, an int id and two strings, with no derived data.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A brick colour material.
class Materials_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Materials_TableItem::id, "id");
        table.addField(this, &Materials_TableItem::name, "name");
        table.addField(this, &Materials_TableItem::prefab, "prefab");
    }

    int id = 0;
    std::string name;
    // Kept as text; this class neither loads the prefab nor checks that it exists.
    std::string prefab;
};

} // namespace Game
