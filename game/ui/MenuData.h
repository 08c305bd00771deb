#pragma once

namespace Game::UI {

// The open parameter of every page of the menu: which page, two selection ids and whether
// the page was opened together with the menu.
struct MenuData {
    int page = 0;
    int firstId = -1;
    int secondId = -1;
    bool openedWithMenu = false;

    // Back to the constructed values.
    void Reset() { *this = MenuData(); }
};

} // namespace Game::UI
