/*
 * Binds four columns that place a country code in a group through type.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A mobile country code and its group.
class MccType_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &MccType_TableItem::id, "id");
        table.addField(this, &MccType_TableItem::mcc, "mcc");
        table.addField(this, &MccType_TableItem::Des, "Des");
        table.addField(this, &MccType_TableItem::type, "type");
    }

    int id = 0;
    // Separate from id, so a search by code has to compare this member and not the row id.
    int mcc = 0;
    std::string Des;
    int type = 0;
};

} // namespace Game
