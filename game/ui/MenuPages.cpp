/*
 * Switches the menu from one page to another: marks the tabs, closes the old page window, then
 * opens the new one with the shared data.
 */
#include "game/ui/MenuPages.h"

#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/UIMgr.h"

namespace Game::UI {

void MenuPages::Show(const UIObject& menu, const std::vector<engine::Ref<MenuItemUI>>& tabs, int page,
                     bool openedWithMenu) {
    if (page == current) return;
    if (auto* sounds = SoundEffectManager::Instance()) sounds->Item("UI").Play("open_UI");
    current = page;
    const MenuItemUI* chosen = nullptr;
    for (const auto& tab : tabs) {
        if (!tab) continue;
        if (tab->index == page) {
            tab->Show();
            chosen = tab.get();
        } else {
            tab->Hide();
        }
    }
    if (window) {
        // The closing window was given this same data object, so the reset comes after Close. It
        // also puts both selection ids back to -1.
        window->Close();
        window = nullptr;
        data->Reset();
    }
    // A page without a tab or window name opens nothing, yet stays the current page, so asking for
    // it again returns early.
    if (!chosen || chosen->uiName.empty() || !UIMgr::Instance()) return;
    data->page = page;
    data->openedWithMenu = openedWithMenu;
    window = UIMgr::Instance()->Open(chosen->uiName, data);
    if (window) UIMgr::LiftNestedLayersAbove(menu, *window);
}

} // namespace Game::UI
