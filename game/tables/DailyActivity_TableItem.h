/*
 * Holds one daily activity row, keeping the texts of two columns beside the lists that Init parses
 * from them. Readers of the lists depend on Init having run after the columns were filled.
 */
#pragma once

#include "game/core/types/RewardItem.h"
#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A daily activity.
class DailyActivity_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &DailyActivity_TableItem::id, "id");
        table.addField(this, &DailyActivity_TableItem::activityID, "activityID");
        table.addField(this, &DailyActivity_TableItem::castDays, "castDays");
        table.addField(this, &DailyActivity_TableItem::type, "type");
        table.addField(this, &DailyActivity_TableItem::maxCount, "maxCount");
        table.addField(this, &DailyActivity_TableItem::rewardPos, "rewardPos");
        table.addField(this, &DailyActivity_TableItem::reward, "reward");
    }
    void Init() override;

    int id = 0;
    int activityID = 0;
    int castDays = 0;
    int type = 0;
    int maxCount = 0;
    std::string rewardPos;
    std::string reward;
    // The numbers of rewardPos: "1|3|7" gives 1, 3, 7. Nothing here checks that it is as long as
    // rewardList.
    std::vector<int> rewardPosList;
    std::vector<RewardItem> rewardList;
};

} // namespace Game
