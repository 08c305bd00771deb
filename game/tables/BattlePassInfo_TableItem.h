/*
 * Holds one battle-pass season row, in which the columns fill plain members and Init then derives
 * adLevelList from the adCollectLevel text. Init has to run after the columns are filled, since
 * before that the text is still empty.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A battle-pass season.
class BattlePassInfo_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &BattlePassInfo_TableItem::id, "id");
        table.addField(this, &BattlePassInfo_TableItem::themeId, "themeId");
        table.addField(this, &BattlePassInfo_TableItem::name, "name");
        table.addField(this, &BattlePassInfo_TableItem::castDays, "castDays");
        table.addField(this, &BattlePassInfo_TableItem::token, "token");
        table.addField(this, &BattlePassInfo_TableItem::maxLevel, "maxLevel");
        table.addField(this, &BattlePassInfo_TableItem::expLevel, "expLevel");
        table.addField(this, &BattlePassInfo_TableItem::productId, "productId");
        table.addField(this, &BattlePassInfo_TableItem::levelBaseCost, "levelBaseCost");
        table.addField(this, &BattlePassInfo_TableItem::coin, "coin");
        table.addField(this, &BattlePassInfo_TableItem::ui, "ui");
        table.addField(this, &BattlePassInfo_TableItem::buttonIcon, "buttonIcon");
        // The text in quotes is the column's key, so its spelling has to stay in step with the
        // table even if the member is renamed.
        table.addField(this, &BattlePassInfo_TableItem::premuimUI, "premuimUI");
        table.addField(this, &BattlePassInfo_TableItem::adCollectLevel, "adCollectLevel");
    }
    void Init() override;

    int id = 0;
    int themeId = 0;
    std::string name;
    int castDays = 0;
    int token = 0;
    int maxLevel = 0;
    int expLevel = 0;
    int productId = 0;
    int levelBaseCost = 0;
    // Kept as text, unlike the int token above.
    std::string coin;
    std::string ui;
    std::string buttonIcon;
    std::string premuimUI;
    std::string adCollectLevel;
    // Has no column of its own; Init fills it, so "5|10|15" in adCollectLevel gives 5, 10, 15.
    std::vector<int> adLevelList;
};

} // namespace Game
