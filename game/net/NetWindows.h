#pragma once

namespace Game::UI {

// The account, login and data-choice screens of the server client.
class NetWindows {
public:
    // Registers each template under "UI/" + its name, unless the path has one already.
    static void RegisterTemplates();
};

} // namespace Game::UI
