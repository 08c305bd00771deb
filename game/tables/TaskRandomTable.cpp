/*
 * Draws one row at random from a single task group.
 */
#include "game/tables/TaskRandomTable.h"

#include "engine/core/Random.h"

namespace Game {

TaskRandom_TableItem* TaskRandomTable::PickRandom(int taskGroup) const {
    const std::vector<TaskRandom_TableItem*>* rows = group(taskGroup);
    if (rows == nullptr) return nullptr;
    // The row count is the upper bound and must be excluded: three rows give index 0, 1 or 2.
    int index = engine::Random::Range(0, static_cast<int>(rows->size()));
    return (*rows)[static_cast<std::size_t>(index)];
}

} // namespace Game
