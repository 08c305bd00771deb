#pragma once

namespace Game::UI {

// Registers the templates of the collection's windows and cells under "UI/" + name ("UI/ShowTipsUI",
// "UI/ModelRewardUI", "UI/SetLibraryUI", "UI/ThemeInfoUI", ...), and of the coin exchange they buy through.
class CollectionWindows {
public:
    // Registers each template not registered yet, the set cells other lists show and the guides'
    // targets on these windows; safe to call more than once.
    static void RegisterTemplates();
    // Makes the set row and set cell the builders of SetCellRow and SetCell.
    static void InstallSetCells();
    // Registers the set library's first set and the theme reward button (GuideTargets).
    static void RegisterGuideTargets();
};

} // namespace Game::UI
