#pragma once

namespace Game::UI {

// The level-up and unlimited-energy screens of the player data.
class SaveWindows {
public:
    // Registers each template under "UI/" + its name, unless the path has one already.
    static void RegisterTemplates();
};

} // namespace Game::UI
