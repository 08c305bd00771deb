/*
 * Holds a stage row, with its cells bound to columns and one integer array derived by Init from
 * the anims text. Stage_Table groups these rows by the group member and hands them out in file
 * order, not sorted by level.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A stage of a group with its model and animations (declared without a table file).
class Stage_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Stage_TableItem::id, "id");
        table.addField(this, &Stage_TableItem::group, "group");
        table.addField(this, &Stage_TableItem::level, "level");
        table.addField(this, &Stage_TableItem::name, "name");
        table.addField(this, &Stage_TableItem::model, "model");
        table.addField(this, &Stage_TableItem::scale, "scale");
        table.addField(this, &Stage_TableItem::part, "part");
        table.addField(this, &Stage_TableItem::anims, "anims");
        table.addField(this, &Stage_TableItem::passAnim, "passAnim");
        table.addField(this, &Stage_TableItem::passFace, "passFace");
        table.addField(this, &Stage_TableItem::passTalk, "passTalk");
        table.addField(this, &Stage_TableItem::task, "task");
        table.addField(this, &Stage_TableItem::star, "star");
    }
    void Init() override;

    int id = 0;
    // The grouping key of Stage_Table, passed there as a member pointer, so renaming it or
    // changing its type affects that class too.
    int group = 0;
    int level = 0;
    std::string name;
    int model = 0;
    float scale = 0.0f;
    int part = 0;
    std::string anims;
    // Unlike anims, the three pass texts are not split by Init.
    std::string passAnim;
    std::string passFace;
    std::string passTalk;
    int task = 0;
    int star = 0;
    // Replaced as a whole by each Init call. That matters because Table::FillData runs Init over
    // all stored rows, including those of an earlier read, and appending would double the entries.
    std::vector<int> m_AnimArr;
};

} // namespace Game
