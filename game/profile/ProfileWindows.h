#pragma once

namespace Game::UI {

// Registers the templates of the avatar menu, the profile and name windows, the ranking windows and
// the avatar shops under "UI/" + name, and the avatar pictures of the account data choice.
class ProfileWindows {
public:
    static void RegisterTemplates();
};

} // namespace Game::UI
