#pragma once

namespace Game::UI {

// Registers the templates of the build's windows ("UI/ModelPartFinishUI", "UI/RestoreStageUI") and
// of the in-game skins, and lets the exit confirmation leave the scene's build stage.
class BuildWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
