/*
 * Describes one row of text constants by pairing its two members with their field names; numbers
 * stay text at this level.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A named constant value as text.
class Value_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Value_TableItem::id, "id");
        table.addField(this, &Value_TableItem::value, "value");
    }

    std::string id;
    std::string value;
};

} // namespace Game
