/*
 * Stores an item's columns and one derived list, areaList, which Init builds from the area text.
 * Filling the columns has to come before Init, and a later change to area does not reach the list
 * until Init runs again.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// An item with its prefabs, weight and areas (declared without a table file).
class Item_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Item_TableItem::id, "id");
        table.addField(this, &Item_TableItem::name, "name");
        table.addField(this, &Item_TableItem::icon, "icon");
        // Member and column share this spelling; renaming the quoted text would break the lookup
        // by name, renaming the member alone would not.
        table.addField(this, &Item_TableItem::dropPerfab, "dropPerfab");
        table.addField(this, &Item_TableItem::resPerfab, "resPerfab");
        table.addField(this, &Item_TableItem::type, "type");
        table.addField(this, &Item_TableItem::task, "task");
        table.addField(this, &Item_TableItem::weight, "weight");
        table.addField(this, &Item_TableItem::area, "area");
    }
    void Init() override;

    int id = 0;
    std::string name;
    std::string icon;
    std::string dropPerfab;
    std::string resPerfab;
    int type = 0;
    int task = 0;
    int weight = 0;
    std::string area;
    // Has no column of its own and is empty until Init.
    std::vector<int> areaList;
};

} // namespace Game
