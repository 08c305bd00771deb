#pragma once

namespace Game::UI {

// Registers the templates of the collection's windows and cells under "UI/" + name, and of the
// coin exchange they buy through.
class CollectionWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
