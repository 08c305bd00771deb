/*
 * Describes one candidate task as a table row. CollectFields binds the columns to members, and
 * Init then derives rewardArr from the reward text, so it must run after the fields are filled.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A candidate task of a task group.
class TaskRandom_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &TaskRandom_TableItem::id, "id");
        table.addField(this, &TaskRandom_TableItem::group, "group");
        table.addField(this, &TaskRandom_TableItem::type, "type");
        table.addField(this, &TaskRandom_TableItem::conditionFixed, "conditionFixed");
        table.addField(this, &TaskRandom_TableItem::conditionValue, "conditionValue");
        table.addField(this, &TaskRandom_TableItem::rewardFixed, "rewardFixed");
        table.addField(this, &TaskRandom_TableItem::score, "score");
        table.addField(this, &TaskRandom_TableItem::reward, "reward");
    }
    void Init() override;

    int id = 0;
    // The key by which TaskRandomTable groups its rows.
    int group = 0;
    int type = 0;
    int conditionFixed = 0;
    int conditionValue = 0;
    int rewardFixed = 0;
    int score = 0;
    std::string reward;
    // Item type and value pairs, flat.
    std::vector<int> rewardArr;
};

} // namespace Game
