#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <array>
#include <string>

namespace Game {

// A set of the collection; its model has the same id.
class Set_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Set_TableItem::id, "id");
        table.addField(this, &Set_TableItem::name, "name");
        table.addField(this, &Set_TableItem::model, "model");
        table.addField(this, &Set_TableItem::box, "box");
    }

    int id = 0;
    std::string name;
    std::string box;
    int model = 0;
    // Not filled by any column: red, green, blue, alpha.
    std::array<float, 4> color{};
};

} // namespace Game
