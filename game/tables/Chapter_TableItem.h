/*
 * Holds one chapter row, with the name, address and description each present twice: as a tid_
 * member and as a plain one. Init derives setArr from the set text and so has to run after the
 * columns are filled.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A chapter with its sets, address and photo (declared without a table file).
class Chapter_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Chapter_TableItem::id, "id");
        table.addField(this, &Chapter_TableItem::set, "set");
        table.addField(this, &Chapter_TableItem::tid_name, "tid_name");
        table.addField(this, &Chapter_TableItem::name, "name");
        table.addField(this, &Chapter_TableItem::tid_address, "tid_address");
        table.addField(this, &Chapter_TableItem::address, "address");
        table.addField(this, &Chapter_TableItem::tid_desc, "tid_desc");
        table.addField(this, &Chapter_TableItem::desc, "desc");
        table.addField(this, &Chapter_TableItem::photo, "photo");
    }
    void Init() override;

    int id = 0;
    // The raw text; changing it later leaves setArr as it was until Init runs again.
    std::string set;
    std::string tid_name;
    std::string name;
    std::string tid_address;
    std::string address;
    std::string tid_desc;
    std::string desc;
    std::string photo;
    // Has no column; "3|4|5" in set gives 3, 4, 5.
    std::vector<int> setArr;
};

} // namespace Game
