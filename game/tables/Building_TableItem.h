/*
 * Binds a building row, gathering five numbered score columns and five numbered property columns
 * into two lists. Scores are numbers, while properties stay as text for the reader to interpret.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A building with five scores and five properties (declared without a table file).
class Building_TableItem : public TableItem {
public:
    // The column lists and the initial sizes below write out the same 5, so a sixth column means
    // changing all of them together.
    enum class Define {
        paramCount = 5
    };

    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Building_TableItem::id, "id");
        table.addField(this, &Building_TableItem::type, "type");
        table.addField(this, &Building_TableItem::name, "name");
        table.addField(this, &Building_TableItem::kit, "kit");
        table.addField(this, &Building_TableItem::quality, "quality");
        table.addField(this, &Building_TableItem::desc, "desc");
        table.addField(this, &Building_TableItem::icon, "icon");
        // Column score1 goes to index 0 and score5 to index 4.
        table.addArrayFileds(this, &Building_TableItem::scoreList, {"score1", "score2", "score3", "score4", "score5"});
        table.addArrayFileds(this, &Building_TableItem::propertyList,
                             {"property1", "property2", "property3", "property4", "property5"});
    }

    int id = 0;
    std::string type;
    std::string name;
    std::string kit;
    std::string quality;
    std::string desc;
    std::string icon;
    // Starts as five zeros, one slot for each score column.
    std::vector<int> scoreList = std::vector<int>(5);
    std::vector<std::string> propertyList = std::vector<std::string>(5);
};

} // namespace Game
