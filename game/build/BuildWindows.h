#pragma once

namespace Game::UI {

// Registers the templates of the build's windows ("UI/ModelPartFinishUI", "UI/RestoreStageUI") and
// of the in-game skins, lets the exit confirmation leave the scene's build stage and gives the drag
// guide its tray and ghost.
class BuildWindows {
public:
    static void RegisterTemplates();
    // Registers the build stage's tray and next ghost (GuideTargets).
    static void RegisterGuideTargets();
};

} // namespace Game::UI
