#pragma once

#include "engine/core/Ref.h"
#include "game/core/window/UIObject.h"
#include "game/ui/MenuData.h"
#include "game/ui/MenuItemUI.h"

#include <memory>
#include <vector>

namespace Game::UI {

// The page switching of a menu window: the current page, the window its tab opened and the menu
// data handed to that window.
struct MenuPages {
    engine::Ref<UIObject> window;
    std::shared_ptr<MenuData> data = std::make_shared<MenuData>();
    int current = -1;

    // Shows the tab of `page` and hides the others, closes the page window open before and opens
    // the chosen tab's window with the menu data; nothing when `page` is already shown. The
    // page opens below the menu's bar: the menu's own sorting layers are lifted above it.
    void Show(const UIObject& menu, const std::vector<engine::Ref<MenuItemUI>>& tabs, int page, bool openedWithMenu);
};

} // namespace Game::UI
