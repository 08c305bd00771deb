#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// An in-game avatar prefab (declared without a table file).
class InGameAvatar_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &InGameAvatar_TableItem::id, "id");
        table.addField(this, &InGameAvatar_TableItem::name, "name");
        table.addField(this, &InGameAvatar_TableItem::prefab, "prefab");
    }

    int id = 0;
    std::string name;
    std::string prefab;
};

} // namespace Game
