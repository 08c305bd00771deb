/*
 * Binds an animation row, folding two numbered talk columns and two numbered face columns into one
 * list each.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// An animation of the walking character with its two talk lines and faces.
class AnimTalk_TableItem : public TableItem {
public:
    enum class Define {
        paramCount = 2
    };

    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &AnimTalk_TableItem::id, "id");
        table.addField(this, &AnimTalk_TableItem::anim, "anim");
        // Column order sets the index: tid_text1 lands in talkList[0] and tid_text2 in
        // talkList[1], with face1 and face2 at the same indices of faceList.
        table.addArrayFileds(this, &AnimTalk_TableItem::talkList, {"tid_text1", "tid_text2"});
        table.addArrayFileds(this, &AnimTalk_TableItem::faceList, {"face1", "face2"});
    }

    int id = 0;
    std::string anim;
    std::vector<std::string> talkList = std::vector<std::string>(2);
    std::vector<std::string> faceList = std::vector<std::string>(2);
};

} // namespace Game
