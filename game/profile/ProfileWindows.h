#pragma once

namespace Game::UI {

// Registers the templates of the avatar menu, the profile and name windows, the ranking windows and
// the avatar shops under "UI/" + name, the avatar pictures of the account data choice, and the
// avatar item pictures other windows show.
class ProfileWindows {
public:
    static void RegisterTemplates();
    // Puts the player panel on the main screen and lends the avatar items' pictures to the reward widgets.
    static void RegisterScreenParts();
    // Makes the player image items the pictures of AvatarItemView.
    static void InstallAvatarItemView();
};

} // namespace Game::UI
