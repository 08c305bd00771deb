#pragma once

namespace Game::UI {

// Registers the templates of the shop and offer windows under "UI/<name>".
class ShopWindows {
public:
    // Registers each template once, and the energy refill's buy button as a guide target.
    static void RegisterTemplates();
    // Registers the energy refill's buy button (GuideTargets).
    static void RegisterGuideTargets();
};

} // namespace Game::UI
