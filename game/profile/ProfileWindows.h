#pragma once

namespace Game::UI {

// Registers the templates of the avatar menu, the profile and name windows, the ranking windows and
// the avatar shops under "UI/" + name.
class ProfileWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
