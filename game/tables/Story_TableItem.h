/*
 * Binds a story row to nine columns and carries two further members that no column fills. The name
 * and finish texts have both a tid_ member and a plain one, while the play and end texts have only
 * the tid_ member.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A story with its scene and texts (declared without a table file).
class Story_TableItem : public TableItem {
public:
    // These are counts, not alternatives to switch over. The enum is scoped, so using one as a
    // size takes a cast, as in static_cast<int>(Define::paramCount), which is 5.
    enum class Define {
        paramCount = 5,
        scoreCount = 4
    };

    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Story_TableItem::id, "id");
        table.addField(this, &Story_TableItem::scene, "scene");
        table.addField(this, &Story_TableItem::tid_name, "tid_name");
        table.addField(this, &Story_TableItem::name, "name");
        table.addField(this, &Story_TableItem::tid_finishTxt, "tid_finishTxt");
        table.addField(this, &Story_TableItem::finishTxt, "finishTxt");
        table.addField(this, &Story_TableItem::box, "box");
        table.addField(this, &Story_TableItem::tid_playTxt, "tid_playTxt");
        table.addField(this, &Story_TableItem::tid_endTxt, "tid_endTxt");
    }

    int id = 0;
    std::string scene;
    std::string tid_name;
    std::string name;
    std::string tid_finishTxt;
    std::string finishTxt;
    std::string box;
    std::string tid_playTxt;
    std::string tid_endTxt;
    // Not bound to a column.
    int tilesCount = 0;
    // Unbound too, so a freshly read row holds 0 here, unlike Stage_TableItem::scale.
    float scale = 0.0f;
};

} // namespace Game
