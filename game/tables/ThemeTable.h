#pragma once

#include "game/tables/GroupedTable.h"
#include "game/tables/Theme_TableItem.h"

namespace Game {

// Themes, also grouped by chapter.
class ThemeTable : public GroupedTable<Theme_TableItem, &Theme_TableItem::chapter> {
public:
    // The themes of a chapter in file order, or none when the chapter has no theme.
    const std::vector<Theme_TableItem*>* GetThemesOfChapter(int chapter) const { return group(chapter); }
    // Every theme whose themeType is above 0, in row order.
    std::vector<Theme_TableItem*> GetTypedThemes();
};

} // namespace Game
