#pragma once

namespace Game::UI {

// Registers the templates of the build's windows ("UI/ModelPartFinishUI", "UI/RestoreStageUI").
class BuildWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
