#pragma once

namespace Game::UI {

// Registers the templates of the shop and offer windows under "UI/<name>".
class ShopWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
