/*
 * Holds an activity's eleven columns plus two lists that Init derives from rewardPos and reward.
 * Column filling comes first, then Init; until then both lists are empty.
 */
#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A model-trip activity.
class ModelTrip_TableItem : public TableItem {
public:
    // Slots run from id at 0 to pic at 10. The derived lists are left out, as vectors can only be
    // bound element by element.
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &ModelTrip_TableItem::id, "id");
        table.addField(this, &ModelTrip_TableItem::activityID, "activityID");
        table.addField(this, &ModelTrip_TableItem::castDays, "castDays");
        table.addField(this, &ModelTrip_TableItem::token, "token");
        table.addField(this, &ModelTrip_TableItem::type, "type");
        table.addField(this, &ModelTrip_TableItem::maxCount, "maxCount");
        table.addField(this, &ModelTrip_TableItem::rewardPos, "rewardPos");
        table.addField(this, &ModelTrip_TableItem::reward, "reward");
        table.addField(this, &ModelTrip_TableItem::ui, "ui");
        table.addField(this, &ModelTrip_TableItem::icon, "icon");
        table.addField(this, &ModelTrip_TableItem::pic, "pic");
    }
    void Init() override;

    int id = 0;
    // Separate from id, so the two must not be swapped in lookups; both are ints and no type check
    // would notice.
    int activityID = 0;
    int castDays = 0;
    int token = 0;
    int type = 0;
    int maxCount = 0;
    std::string rewardPos;
    std::string reward;
    std::string ui;
    std::string icon;
    std::string pic;
    // Parsed independently of rewardList, and nothing here makes the two lists equally long, so
    // compare sizes before pairing entries by index.
    std::vector<int> rewardPosList;
    std::vector<RewardItem> rewardList;
};

} // namespace Game
