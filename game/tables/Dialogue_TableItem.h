/*
 * Binds one dialogue line; the members after guide have no column and keep their defaults unless
 * other code sets them.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// One line of a dialogue group.
class Dialogue_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Dialogue_TableItem::id, "id");
        table.addField(this, &Dialogue_TableItem::tid_text, "tid_text");
        table.addField(this, &Dialogue_TableItem::dialogues, "dialogues");
        table.addField(this, &Dialogue_TableItem::group, "group");
        table.addField(this, &Dialogue_TableItem::sound, "sound");
        table.addField(this, &Dialogue_TableItem::guide, "guide");
    }

    int id = 0;
    std::string tid_text;
    std::string dialogues;
    // DialogueTable uses this as its grouping key, so rows with the same value form one dialogue,
    // in the order of the file.
    int group = 0;
    std::string sound;
    int guide = 0;
    // Not filled by any column.
    std::string person1;
    // To load this from the table, add it to CollectFields too.
    std::string name1;
    std::string anim1;
    std::string person2;
    std::string name2;
    std::string anim2;
    int timeline = 0;
    int haveBtn = 0;
    std::string btn_tid_text1;
    std::string btnText1;
    std::string btn_tid_text2;
    std::string btnText2;
    std::string perfab;
};

} // namespace Game
