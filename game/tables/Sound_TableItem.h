/*
 * Binds a sound row's number and two texts to columns of the same names; res is kept as plain text
 * and nothing is loaded here.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A sound by id.
class Sound_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Sound_TableItem::id, "id");
        table.addField(this, &Sound_TableItem::name, "name");
        table.addField(this, &Sound_TableItem::res, "res");
    }

    int id = 0;
    std::string name;
    std::string res;
};

} // namespace Game
