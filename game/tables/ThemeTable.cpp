/*
 * Filters the theme rows by type, building a new vector on each call while the rows themselves are
 * not copied.
 */
#include "game/tables/ThemeTable.h"

namespace Game {

std::vector<Theme_TableItem*> ThemeTable::GetTypedThemes() {
    std::vector<Theme_TableItem*> themes;
    for (Theme_TableItem* theme : Items())
        if (theme->themeType > 0) themes.push_back(theme);
    return themes;
}

} // namespace Game
