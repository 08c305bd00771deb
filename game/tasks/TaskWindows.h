#pragma once

namespace Game::UI {

// Registers under "UI/" + name the templates of the task screen, its rows, the task toast, the
// check-in window and the inbox window with its rows and reward cells.
class TaskWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
