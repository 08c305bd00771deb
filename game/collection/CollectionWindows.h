#pragma once

namespace Game::UI {

// Registers the templates of the collection's windows and cells under "UI/" + name ("UI/ShowTipsUI",
// "UI/ModelRewardUI", "UI/SetLibraryUI", "UI/ThemeInfoUI", ...), and of the coin exchange they buy through.
class CollectionWindows {
public:
    // Registers each template not registered yet; safe to call more than once.
    static void RegisterTemplates();
};

} // namespace Game::UI
