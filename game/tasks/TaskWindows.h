#pragma once

namespace Game::UI {

// Registers the templates of the task screen, its rows, the task toast and the check-in window
// under "UI/" + name.
class TaskWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
