#pragma once

#include "game/tables/GroupedTable.h"
#include "game/tables/StoryDialogue_TableItem.h"

namespace Game {

// Story dialogue lines, also grouped by dialogue.
class StoryDialogueTable : public GroupedTable<StoryDialogue_TableItem, &StoryDialogue_TableItem::group> {
public:
    // The lines of a dialogue in file order, or none.
    const std::vector<StoryDialogue_TableItem*>* GetLines(int dialogue) const { return group(dialogue); }
    const std::map<int, std::vector<StoryDialogue_TableItem*>>& GetGroups() const { return allGroups(); }
};

} // namespace Game
