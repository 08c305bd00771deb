#pragma once

namespace Game::UI {

// Registers the templates of the avatar menu, the profile and name windows, the ranking windows and
// the avatar shops under "UI/" + name, and the avatar pictures of the account data choice.
class ProfileWindows {
public:
    static void RegisterTemplates();
    // Puts the player panel on the main screen and lends the avatar items' pictures to the reward widgets.
    static void RegisterScreenParts();
};

} // namespace Game::UI
