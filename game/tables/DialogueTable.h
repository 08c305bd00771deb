#pragma once

#include "game/tables/Dialogue_TableItem.h"
#include "game/tables/GroupedTable.h"

namespace Game {

// Dialogue lines, also grouped by dialogue.
class DialogueTable : public GroupedTable<Dialogue_TableItem, &Dialogue_TableItem::group> {
public:
    // The lines of a dialogue in file order, or none.
    const std::vector<Dialogue_TableItem*>* GetLines(int dialogue) const { return group(dialogue); }
    const std::map<int, std::vector<Dialogue_TableItem*>>& GetGroups() const { return allGroups(); }
};

} // namespace Game
