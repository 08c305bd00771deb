/*
 * Holds one dialogue line as a flat row: the text, two parallel sets of speaker members, two
 * parallel sets of button members, and what accompanies the line. StoryDialogueTable collects the
 * lines that share a group value and returns them in file order, so the order of rows in the file
 * is the order a caller sees. The members are filled straight from the columns and nothing is
 * derived from them.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// One line of a story dialogue with its two speakers and buttons (declared without a table file).
class StoryDialogue_TableItem : public TableItem {
public:
    // Twenty bindings, one for each member. A member added below without a line here would keep
    // its initial value and could not be read through GetItemValueByName.
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &StoryDialogue_TableItem::id, "id");
        // The texts come in pairs, a tid_ member beside a plain one, and both are bound; which of
        // the two to show is left to the caller.
        table.addField(this, &StoryDialogue_TableItem::tid_text, "tid_text");
        table.addField(this, &StoryDialogue_TableItem::dialogues, "dialogues");
        table.addField(this, &StoryDialogue_TableItem::person1, "person1");
        table.addField(this, &StoryDialogue_TableItem::tid_name1, "tid_name1");
        table.addField(this, &StoryDialogue_TableItem::name1, "name1");
        table.addField(this, &StoryDialogue_TableItem::anim1, "anim1");
        table.addField(this, &StoryDialogue_TableItem::person2, "person2");
        table.addField(this, &StoryDialogue_TableItem::tid_name2, "tid_name2");
        table.addField(this, &StoryDialogue_TableItem::name2, "name2");
        table.addField(this, &StoryDialogue_TableItem::anim2, "anim2");
        table.addField(this, &StoryDialogue_TableItem::haveBtn, "haveBtn");
        table.addField(this, &StoryDialogue_TableItem::btn_tid_text1, "btn_tid_text1");
        table.addField(this, &StoryDialogue_TableItem::btnText1, "btnText1");
        table.addField(this, &StoryDialogue_TableItem::btn_tid_text2, "btn_tid_text2");
        table.addField(this, &StoryDialogue_TableItem::btnText2, "btnText2");
        table.addField(this, &StoryDialogue_TableItem::group, "group");
        table.addField(this, &StoryDialogue_TableItem::timeline, "timeline");
        table.addField(this, &StoryDialogue_TableItem::sound, "sound");
        table.addField(this, &StoryDialogue_TableItem::perfab, "perfab");
    }

    int id = 0;
    std::string tid_text;
    std::string dialogues;
    std::string person1;
    std::string tid_name1;
    std::string name1;
    std::string anim1;
    std::string person2;
    std::string tid_name2;
    std::string name2;
    std::string anim2;
    // A number, not a bool, and not checked against the button texts below.
    int haveBtn = 0;
    std::string btn_tid_text1;
    std::string btnText1;
    std::string btn_tid_text2;
    std::string btnText2;
    // The key StoryDialogueTable groups by; GetLines(5) returns the rows holding 5 here, or null
    // if there are none.
    int group = 0;
    int timeline = 0;
    std::string sound;
    std::string perfab;
};

} // namespace Game
