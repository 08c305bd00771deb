#pragma once

#include "game/tables/GroupedTable.h"
#include "game/tables/Stage_TableItem.h"

namespace Game {

// Stages, also grouped by stage group.
class Stage_Table : public GroupedTable<Stage_TableItem, &Stage_TableItem::group> {
public:
    // The stages of a group in file order, or none.
    const std::vector<Stage_TableItem*>* GetStageByGroup(int stageGroup) const { return group(stageGroup); }
    const std::map<int, std::vector<Stage_TableItem*>>& GetStageGroups() const { return allGroups(); }
};

} // namespace Game
