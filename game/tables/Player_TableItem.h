#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// One player level: experience to pass it, set tags and level-up rewards.
class Player_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Player_TableItem::lv, "lv");
        table.addField(this, &Player_TableItem::exp, "exp");
        table.addField(this, &Player_TableItem::setTag, "setTag");
        table.addField(this, &Player_TableItem::reward, "reward");
    }
    void Init() override;

    int lv = 0;
    int exp = 0;
    std::string setTag;
    std::string reward;
    std::vector<int> setTagArr;
    // Item type and count pairs, flat.
    std::vector<int> rewardArr;
};

} // namespace Game
