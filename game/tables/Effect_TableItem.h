#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// An effect with its bind point and path (declared without a table file).
class Effect_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Effect_TableItem::id, "id");
        table.addField(this, &Effect_TableItem::name, "name");
        table.addField(this, &Effect_TableItem::bindPoint, "bindPoint");
        table.addField(this, &Effect_TableItem::follow, "follow");
        table.addField(this, &Effect_TableItem::path, "path");
    }

    int id = 0;
    std::string name;
    std::string bindPoint;
    int follow = 0;
    std::string path;
};

} // namespace Game
