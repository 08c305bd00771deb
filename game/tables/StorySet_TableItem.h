/*
 * Binds a story set to its columns. The name and the description each come as a pair, a tid_
 * member and a plain text, and the row keeps both without choosing between them.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A story set.
class StorySet_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &StorySet_TableItem::id, "id");
        table.addField(this, &StorySet_TableItem::tid_name, "tid_name");
        table.addField(this, &StorySet_TableItem::name, "name");
        table.addField(this, &StorySet_TableItem::tid_desc, "tid_desc");
        table.addField(this, &StorySet_TableItem::desc, "desc");
        table.addField(this, &StorySet_TableItem::photo, "photo");
        table.addField(this, &StorySet_TableItem::model, "model");
    }

    int id = 0;
    std::string tid_name;
    std::string name;
    std::string tid_desc;
    std::string desc;
    std::string photo;
    // Held as a bare number; nothing here checks that such a model exists.
    int model = 0;
};

} // namespace Game
