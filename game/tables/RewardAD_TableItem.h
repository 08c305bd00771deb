/*
 * Binds a rule row to its columns: two numbers, two texts that describe the source, and five
 * texts, one for each placement. Init is not overridden, so the placement texts stay as the cells
 * gave them and whoever uses them has to interpret them.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// Placement rule of rewarded ads.
class RewardAD_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &RewardAD_TableItem::id, "id");
        table.addField(this, &RewardAD_TableItem::mediaSource, "mediaSource");
        table.addField(this, &RewardAD_TableItem::campaign, "campaign");
        table.addField(this, &RewardAD_TableItem::platform, "platform");
        table.addField(this, &RewardAD_TableItem::BpScene, "BpScene");
        table.addField(this, &RewardAD_TableItem::DailyActivity, "DailyActivity");
        table.addField(this, &RewardAD_TableItem::LevelUpBonus, "LevelUpBonus");
        table.addField(this, &RewardAD_TableItem::SeriesComplete, "SeriesComplete");
        table.addField(this, &RewardAD_TableItem::SevenDayReward, "SevenDayReward");
    }

    int id = 0;
    std::string mediaSource;
    std::string campaign;
    int platform = 0;
    // From here on the members are text, not flags or numbers; an unfilled cell leaves an empty
    // string.
    std::string BpScene;
    std::string DailyActivity;
    std::string LevelUpBonus;
    std::string SeriesComplete;
    std::string SevenDayReward;
};

} // namespace Game
