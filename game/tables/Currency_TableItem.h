/*
 * Binds a currency row to members of the same names and derives nothing from it.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A currency description.
class Currency_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Currency_TableItem::id, "id");
        table.addField(this, &Currency_TableItem::name, "name");
        table.addField(this, &Currency_TableItem::max, "max");
        table.addField(this, &Currency_TableItem::reg_time, "reg_time");
        table.addField(this, &Currency_TableItem::icon, "icon");
        // The Perfab spelling is part of the column keys here and below, so correcting a key alone
        // would break its match with the table.
        table.addField(this, &Currency_TableItem::resPerfab, "resPerfab");
        table.addField(this, &Currency_TableItem::dropPerfab, "dropPerfab");
        table.addField(this, &Currency_TableItem::outputPerfab, "outputPerfab");
    }

    int id = 0;
    std::string name;
    // Text, not a number, so a caller must parse it before comparing an amount with it.
    std::string max;
    int reg_time = 0;
    std::string icon;
    std::string resPerfab;
    std::string dropPerfab;
    std::string outputPerfab;
};

} // namespace Game
