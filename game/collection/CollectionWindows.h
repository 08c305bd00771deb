#pragma once

namespace Game::UI {

// Registers the templates of the collection's windows and cells ("UI/ShowTipsUI", "UI/FinishTalkUI",
// "UI/ModelRewardUI", "UI/ModelRewardIcon", "UI/CheckModelUI", ...).
class CollectionWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
