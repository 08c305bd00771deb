/*
 * Binds the five columns of a threshold row to members through CollectFields, with nothing derived
 * afterwards.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// An ad revenue threshold.
class Threshold_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Threshold_TableItem::id, "id");
        // The column name is written with a capital D, unlike the others, and has to match the
        // table's heading.
        table.addField(this, &Threshold_TableItem::Desc, "Desc");
        table.addField(this, &Threshold_TableItem::state, "state");
        table.addField(this, &Threshold_TableItem::type, "type");
        table.addField(this, &Threshold_TableItem::value, "value");
    }

    int id = 0;
    std::string Desc;
    // Read as text, while type and value are integers.
    std::string state;
    int type = 0;
    int value = 0;
};

} // namespace Game
