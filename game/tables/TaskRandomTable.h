#pragma once

#include "game/tables/GroupedTable.h"
#include "game/tables/TaskRandom_TableItem.h"

namespace Game {

// Candidate tasks, also grouped by task slot.
class TaskRandomTable : public GroupedTable<TaskRandom_TableItem, &TaskRandom_TableItem::group> {
public:
    // A row of the group picked uniformly with the engine's random generator, or none.
    TaskRandom_TableItem* PickRandom(int taskGroup) const;
};

} // namespace Game
