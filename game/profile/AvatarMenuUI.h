#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/window/UIObject.h"
#include "game/ui/MenuData.h"
#include "game/ui/MenuItemUI.h"
#include "game/ui/MenuPages.h"

#include <memory>
#include <vector>

namespace Game::UI {

// The avatar menu "AvatarMenuUI": tabs whose pages are the profile window, the two avatar shops
// and the in-game avatar window; exactly one page is open at a time.
class AvatarMenuUI : public UIObject {
public:
    std::vector<engine::Ref<MenuItemUI>> menuItemList;
    engine::Ref<engine::GameObject> DownNodeObj;

    // Opens the tab of the parameter (0 without one).
    void OnCreate(const std::any& param) override;
    // Closes the open page.
    void OnUIDestroy() override;
    // Chooses tab `index` and opens its page (closing the previous one); nothing for the current tab.
    void ShowPageUI(int index, bool openedWithMenu);
    void SelectPage(int index) { ShowPageUI(index, true); }
    // Stores the two selection ids in the menu data.
    void SetMenuData(int firstId, int secondId);
    void SetDownNodeObjActive(bool visible);
    void OnCloseBtnClick() { Close(); }

    int currentIndex() const { return pages_.current; }
    UIObject* pageWindow() const { return pages_.window.get(); }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    MenuPages pages_;
};

} // namespace Game::UI
