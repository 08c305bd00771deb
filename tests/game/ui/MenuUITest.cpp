/*
 * Drives the store menu by clicking its buttons and checks which page window is open, what is
 * hidden behind it and what data the page was given. The constructor registers two page templates
 * carrying PageUI, which keeps the MenuData it receives so that a test can read it back. OpenMenu
 * walks the normal route: enter the home, check the modules, click the store button. A test that
 * wants the sale tabs opens the SetSale module on the player before the menu is opened.
 */
#include "game/ui/MenuUI.h"

#include "engine/core/Resources.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/UISystem.h"
#include "game/collection/HomeSceneRoot.h"
#include "game/core/window/WindowBuilder.h"
#include "tests/game/ui/HomeFixture.h"

namespace Game::UI {
namespace {

// A page window that keeps the menu data it was opened with.
class PageUI : public UIObject {
public:
    // The object is shared with the menu, so a later SetMenuData is visible here while the page
    // stays open. It stays null if the page was opened with a parameter of another type.
    std::shared_ptr<MenuData> data;
    int refreshes = 0;
    void OnCreate(const std::any& param) override {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // match is exact: a plain MenuData or a raw pointer would not be picked up.
        if (const auto* menu = std::any_cast<std::shared_ptr<MenuData>>(&param)) data = *menu;
    }
    void OnRefresh() override { ++refreshes; }
};

class MenuUITest : public Testing::HomeFixture {
protected:
    MenuUITest() {
        // Pages 0 and 1 have something to open with these two names. Tab 2 gets no template, which
        // the tab test uses to reach the case of a null page window.
        for (const char* page : {"UI/ShopUI", "UI/SetSaleUI"})
            engine::Resources::RegisterTemplate(page, [](engine::GameObject& root) {
                WindowBuilder::MakeWindowRoot(root, 20, false);
                root.AddComponent<PageUI>();
            });
        // Has to come before OpenMenu, whose CheckModules call and click on the store button
        // depend on the module being open.
        player->OpenModule(ModuleId::Store);
    }
    // Uses EXPECT because gtest's ASSERT macros cannot return from a non-void function. A failed
    // click therefore still reaches the lookup, so callers check the result for null before
    // relying on it.
    MenuUI* OpenMenu() {
        EnterHome(1);
        Main()->CheckModules();
        EXPECT_TRUE(Click("MainUI(Clone)/BtnRoot/MenuButtons/StoreBtn"));
        return ui.FindWindow<MenuUI>();
    }
    static bool ClickTab(int index) { return Click("MenuUI(Clone)/DownNode/Tab" + std::to_string(index)); }
};

TEST_F(MenuUITest, TheStoreButtonOpensTheFirstPageAndHidesTheHome) {
    MenuUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentPage(), 0);
    auto* page = dynamic_cast<PageUI*>(menu->pageWindow());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->data->page, 0);
    EXPECT_TRUE(page->data->openedWithMenu);
    EXPECT_FALSE(Main()->gameObject()->activeSelf());
    // The home window and the 3D model behind it are hidden separately, so both are checked. The
    // cast to a reference throws if the scene root is of another type.
    EXPECT_FALSE(dynamic_cast<HomeSceneRoot&>(*Main()->homeSceneRoot()).modelRootParent->activeSelf());
    EXPECT_TRUE(menu->menuItemList[0]->IsChosen());
    EXPECT_FALSE(menu->menuItemList[3]->IsChosen());
}

TEST_F(MenuUITest, APageOpensBelowTheBarAndItsCloseButtonAndAboveEverythingElse) {
    // Registers the name again over the constructor's template. This must happen before OpenMenu,
    // which already opens page 0.
    engine::Resources::RegisterTemplate("UI/ShopUI", [](engine::GameObject& root) {
        WindowBuilder::MakeWindowRoot(root, 110, true); // a dimmed page that takes every tap it gets
        root.AddComponent<PageUI>();
    });
    player->OpenModule(ModuleId::SetSale); // every tab shows
    MenuUI* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->pageWindow(), nullptr);
    Frames(1); // the page is laid out
    // Returns whatever the raycast hits at the centre of the named object, which may belong to
    // another window. The path must exist, since the result of Find is used unchecked.
    const auto tapped = [](const char* path) {
        auto* rect = static_cast<engine::RectTransform*>(engine::GameObject::Find(path)->transform());
        return engine::ui::UISystem::Raycast(engine::ui::RectGeometry::ScreenCenter(*rect));
    };
    // Climbs from the hit object to the root, so a hit on a nested label or image still counts for
    // its window. A null hit counts as outside.
    const auto inside = [](engine::GameObject* hit, const UIObject* window) {
        for (engine::Transform* at = hit ? hit->transform() : nullptr; at; at = at->parent())
            if (at == window->transform()) return true;
        return false;
    };
    EXPECT_TRUE(inside(tapped("MenuUI(Clone)/DownNode/Tab1"), menu));
    EXPECT_TRUE(inside(tapped("MenuUI(Clone)/CloseBtn"), menu));
    EXPECT_TRUE(inside(tapped("MenuUI(Clone)/DownNode"), menu));
    EXPECT_TRUE(inside(engine::ui::UISystem::Raycast(engine::Vector2(540, 960)), menu->pageWindow()));
    ASSERT_TRUE(ClickTab(1)); // the next page opens below the bar as well
    EXPECT_TRUE(inside(tapped("MenuUI(Clone)/DownNode/Tab2"), menu));
}

TEST_F(MenuUITest, SaleTabsShowOnlyWithTheSetSale) {
    MenuUI* menu = OpenMenu();
    EXPECT_TRUE(menu->menuItemList[0]->gameObject()->activeSelf());
    for (int tab : {1, 2, 3}) EXPECT_FALSE(menu->menuItemList[tab]->gameObject()->activeSelf()) << tab;
    menu->Close();
    Frames(1);
    player->OpenModule(ModuleId::SetSale);
    // The menu is opened a second time, so the window is looked up afresh below; the earlier
    // pointer belongs to the closed one.
    ASSERT_TRUE(Click("MainUI(Clone)/BtnRoot/MenuButtons/StoreBtn"));
    for (int tab : {1, 2, 3}) EXPECT_TRUE(ui.FindWindow<MenuUI>()->menuItemList[tab]->gameObject()->activeSelf());
}

TEST_F(MenuUITest, ChoosingATabSwapsThePageAndTheChosenTabDoesNothing) {
    player->OpenModule(ModuleId::SetSale);
    MenuUI* menu = OpenMenu();
    // A Ref becomes null once its object is destroyed, so a page that was closed and recreated at
    // the same address could not pass the comparison below.
    engine::Ref<UIObject> first = menu->pageWindow();
    ASSERT_TRUE(ClickTab(0));
    EXPECT_EQ(menu->pageWindow(), first.get()); // not reopened
    ASSERT_TRUE(ClickTab(1));
    EXPECT_FALSE(IsOpen("ShopUI"));
    auto* page = dynamic_cast<PageUI*>(menu->pageWindow());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->data->page, 1);
    EXPECT_FALSE(page->data->openedWithMenu); // a tab press
    EXPECT_TRUE(menu->menuItemList[1]->IsChosen());
    EXPECT_FALSE(menu->menuItemList[0]->IsChosen());
    ASSERT_TRUE(ClickTab(2)); // a page that does not exist yet: the bar stays
    EXPECT_EQ(menu->pageWindow(), nullptr);
    EXPECT_FALSE(IsOpen("SetSaleUI"));
}

TEST_F(MenuUITest, ClosingTheMenuClosesItsPageAndBringsBackTheHome) {
    MenuUI* menu = OpenMenu();
    ASSERT_TRUE(Click("MenuUI(Clone)/CloseBtn"));
    EXPECT_FALSE(IsOpen("MenuUI"));
    EXPECT_FALSE(IsOpen("ShopUI"));
    EXPECT_TRUE(Main()->gameObject()->activeSelf());
    Frames(5); // the home model shows again 0.05 s later
    EXPECT_TRUE(dynamic_cast<HomeSceneRoot&>(*Main()->homeSceneRoot()).modelRootParent->activeSelf());
    (void)menu;
}

TEST_F(MenuUITest, HidingAndShowingTheMenuRefreshesItsPage) {
    MenuUI* menu = OpenMenu();
    auto* page = dynamic_cast<PageUI*>(menu->pageWindow());
    menu->SetMenuUiActive(false);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    menu->SetMenuUiActive(true);
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // One in total: neither opening nor hiding the page counts as a refresh, just the showing.
    EXPECT_EQ(page->refreshes, 1);
    menu->SetMenuData(5, 6);
    EXPECT_EQ(page->data->firstId, 5);
    EXPECT_EQ(page->data->secondId, 6);
}

} // namespace
} // namespace Game::UI
