#pragma once

namespace Game::UI {

// Registers the templates of the main screen, the menu and settings, the reward windows and cells
// (with the avatar frames they show) under "UI/" + name.
class ScreenWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
