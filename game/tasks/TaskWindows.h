#pragma once

namespace Game::UI {

// Registers the templates of the task screen, its rows and the task toast under "UI/" + name.
class TaskWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
