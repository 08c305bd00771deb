#pragma once

#include <any>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/window/UIObject.h"
#include "game/ui/MenuData.h"
#include "game/ui/MenuItemUI.h"
#include "game/ui/MenuPages.h"

namespace Game::UI {

class HomeSceneModel;
class MainUI;

// The menu window "MenuUI": a bar of tabs, each opening its page window below the bar, with
// the home model and the main screen hidden while the menu is up.
class MenuUI : public UIObject {
public:
    std::vector<engine::Ref<MenuItemUI>> menuItemList;
    engine::Ref<engine::GameObject> DownNodeObj;
    engine::Ref<engine::ui::Button> closeBtn;

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;

    // Chooses the tab and opens its page (closing the previous one); nothing for the current page.
    void ShowPageUI(int page, bool openedWithMenu);
    // Shows or hides the menu with its page; shown again, the page refreshes.
    void SetMenuUiActive(bool visible);
    void SetDownNodeObjActive(bool visible);
    void OnCloseBtnClick();
    void SetMenuData(int firstId, int secondId);
    // Opens the page with the menu and hides the home.
    void ShowPageAndHideHome(int page);

    int currentPage() const { return pages_.current; }
    UIObject* pageWindow() const { return pages_.window.get(); }
    // The page windows' parameter.
    const std::shared_ptr<MenuData>& menuData() const { return pages_.data; }

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void SetHomeVisible(bool visible);

    MenuPages pages_;
    engine::Ref<HomeSceneModel> homeSceneRoot_;
    engine::Ref<MainUI> mainUI_;
};

} // namespace Game::UI
