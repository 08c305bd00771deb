/*
 * Holds one level row of a season, with its two reward texts and the number lists that Init
 * derives from them.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// One level of a battle-pass season (group).
class BattlePassLevel_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &BattlePassLevel_TableItem::lv, "lv");
        table.addField(this, &BattlePassLevel_TableItem::group, "group");
        table.addField(this, &BattlePassLevel_TableItem::rewardLow, "rewardLow");
        table.addField(this, &BattlePassLevel_TableItem::rewardHigh, "rewardHigh");
    }
    void Init() override;

    int lv = 0;
    // BattlePassLevelTable groups rows by this member, so it must hold the season.
    int group = 0;
    std::string rewardLow;
    std::string rewardHigh;
    // Item type and count pairs, flat.
    std::vector<int> rewardLowArr;
    // Pair i sits at 2i and 2i + 1: "1_100|2_5" becomes 1, 100, 2, 5, so the second pair starts at
    // index 2.
    std::vector<int> rewardHighArr;
};

} // namespace Game
