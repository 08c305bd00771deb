#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// Energy bought with diamonds, by purchase count.
class ExchangeEnergy_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &ExchangeEnergy_TableItem::id, "id");
        table.addField(this, &ExchangeEnergy_TableItem::number, "number");
    }

    int id = 0;
    int number = 0;
};

} // namespace Game
