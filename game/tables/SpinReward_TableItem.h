/*
 * Holds one reward slot with its raw reward texts and the flat arrays that Init derives from them.
 * SpinRewardTable groups the slots by the group member, which is how the slots of one wheel are
 * found together.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A reward slot of a spin wheel (group).
class SpinReward_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &SpinReward_TableItem::id, "id");
        table.addField(this, &SpinReward_TableItem::group, "group");
        table.addField(this, &SpinReward_TableItem::rewardFix, "rewardFix");
        table.addField(this, &SpinReward_TableItem::rewardFirst, "rewardFirst");
        table.addField(this, &SpinReward_TableItem::mustPos, "mustPos");
        table.addField(this, &SpinReward_TableItem::weightShow, "weightShow");
    }
    void Init() override;

    int id = 0;
    int group = 0;
    std::string rewardFix;
    std::string rewardFirst;
    int mustPos = 0;
    float weightShow = 0.0f;
    // Item type and count first, flat.
    std::vector<int> rewardFixArr;
    // Same layout as rewardFixArr but taken from rewardFirst; an empty cell gives an empty array.
    std::vector<int> rewardFirstArr;
};

} // namespace Game
