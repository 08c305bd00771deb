#pragma once

namespace Game::UI {

// Registers the templates of the reward windows and cells, the energy, level-up and
// account screens under "UI/" + name.
class ScreenWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
