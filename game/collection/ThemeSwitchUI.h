#pragma once

#include "game/ui/SwitchUI.h"

namespace Game::UI {

// Stand-in for the overlay that names a theme during a theme switch.
class ThemeSwitchUI : public SwitchUI {
public:
    void ShowTheme(int themeId) { shownThemeId = themeId; }

    int shownThemeId = 0;
};

} // namespace Game::UI
