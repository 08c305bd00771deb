#pragma once

namespace Game::UI {

// Registers the templates of the common dialogs, curtains and the loading screen
// under "UI/" + window name.
class CommonWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
