#pragma once

#include "engine/ui/Text.h"
#include "game/ui/SwitchUI.h"

namespace Game::UI {

// The scene-switch curtain that names the theme being entered.
class ThemeSwitchUI : public SwitchUI {
public:
    engine::Ref<engine::ui::Text> themeTxt;

    // With the Theme row: its name on the curtain and the "newCollection" sound; otherwise nothing.
    void ShowTheme(int themeId);

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game::UI
