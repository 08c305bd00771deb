/*
 * Maps the cells of a plot row onto seven numbers and one animation text. The place of the step is
 * held as three separate numbers, chapter, set and part; nothing here groups or orders rows by
 * them.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A plot step of a chapter, set and part (declared without a table file).
class Plot_TableItem : public TableItem {
public:
    // Table::FillData compares the number of bindings with the file's column count; a difference
    // is logged as a warning and the read goes on.
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Plot_TableItem::id, "id");
        table.addField(this, &Plot_TableItem::type, "type");
        table.addField(this, &Plot_TableItem::chapter, "chapter");
        table.addField(this, &Plot_TableItem::set, "set");
        table.addField(this, &Plot_TableItem::part, "part");
        table.addField(this, &Plot_TableItem::talk, "talk");
        table.addField(this, &Plot_TableItem::timeline, "timeline");
        table.addField(this, &Plot_TableItem::playerAnim, "playerAnim");
    }

    // The initialisers matter: Table makes its rows with new Row[n], which would leave a plain int
    // indeterminate if no cell filled it.
    int id = 0;
    int type = 0;
    int chapter = 0;
    int set = 0;
    int part = 0;
    int talk = 0;
    int timeline = 0;
    std::string playerAnim;
};

} // namespace Game
