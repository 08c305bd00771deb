#pragma once

namespace Game::UI {

// Registers under "UI/" + name the templates of the task screen, its rows, the task toast, the
// check-in window, the inbox window with its rows and reward cells, the story dialogue window,
// the three tutorial guide views and the rating prompt; lets template files hold the guide's
// OptionalGuideHelper.
class TaskWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
