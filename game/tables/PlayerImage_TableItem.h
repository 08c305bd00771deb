/*
 * Binds five members of an avatar row to columns of the same names, so the generic table code can
 * fill the row and read it by column name. Nothing is derived afterwards, as Init is not
 * overridden.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// An avatar item: icon, banner, background or in-game skin.
class PlayerImage_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &PlayerImage_TableItem::id, "id");
        table.addField(this, &PlayerImage_TableItem::name, "name");
        table.addField(this, &PlayerImage_TableItem::prefab, "prefab");
        table.addField(this, &PlayerImage_TableItem::image, "image");
        table.addField(this, &PlayerImage_TableItem::video, "video");
    }

    // Table keys the row by the text of its first cell, not by this number: GetItemByID(7) looks
    // for "7", so a cell written "07" is not found that way.
    int id = 0;
    std::string name;
    std::string prefab;
    std::string image;
    std::string video;
};

} // namespace Game
