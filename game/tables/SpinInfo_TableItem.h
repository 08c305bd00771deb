/*
 * Describes a spin activity in two layers. CollectFields binds the raw cells, and Init then
 * derives three lists from the group, cost and rewardIcon texts. The lists are not bound to
 * columns, so a later change to one of those texts reaches its list only when Init runs again.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>
#include <vector>

namespace Game {

// A spin-wheel activity.
class SpinInfo_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &SpinInfo_TableItem::id, "id");
        table.addField(this, &SpinInfo_TableItem::themeId, "themeId");
        table.addField(this, &SpinInfo_TableItem::group, "group");
        table.addField(this, &SpinInfo_TableItem::name, "name");
        table.addField(this, &SpinInfo_TableItem::castDays, "castDays");
        table.addField(this, &SpinInfo_TableItem::maxCount, "maxCount");
        table.addField(this, &SpinInfo_TableItem::cost, "cost");
        table.addField(this, &SpinInfo_TableItem::freeType, "freeType");
        table.addField(this, &SpinInfo_TableItem::freeCount, "freeCount");
        table.addField(this, &SpinInfo_TableItem::ui, "ui");
        table.addField(this, &SpinInfo_TableItem::buttonIcon, "buttonIcon");
        table.addField(this, &SpinInfo_TableItem::rewardIcon, "rewardIcon");
    }
    void Init() override;

    int id = 0;
    int themeId = 0;
    // Text here, since one activity can name several groups; SpinReward_TableItem::group is a
    // single number.
    std::string group;
    std::string name;
    int castDays = 0;
    int maxCount = 0;
    std::string cost;
    int freeType = 0;
    int freeCount = 0;
    std::string ui;
    std::string buttonIcon;
    std::string rewardIcon;
    std::vector<int> groupList;
    // Positions count filled pieces only: "10||30" gives {10, 30}, with 30 at index 1.
    std::vector<int> costList;
    std::vector<std::string> rewardIconList;
};

} // namespace Game
