/*
 * Runs the menu window: a tab click or an outside call reaches ShowPageUI, which leaves the
 * switching to MenuPages. While the menu is up, the home model and main screen are inactive;
 * OnUIDestroy brings them back. Page windows are opened through UIMgr, apart from the menu's own
 * objects, so hiding or destroying the menu has to pass on to the page explicitly. BuildTemplate
 * creates the tabs that OnCreate later wires.
 */
#include "game/ui/MenuUI.h"

#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/HomeSceneModel.h"
#include "game/ui/MainUI.h"

namespace Game::UI {

namespace {

// The tabs of the bar: name and page window.
constexpr std::pair<const char*, const char*> kTabs[] = {
    {"Store", "ShopUI"}, {"Set sale", "SetSaleUI"}, {"Limited", "LimitedSaleUI"}, {"Boxes", "TreasureChestUI"}};

// Tabs shown only while the set sale is unlocked.
bool IsSaleTab(int page) { return page >= 1 && page <= 3; }

} // namespace

void MenuUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(closeBtn, this, &MenuUI::OnCloseBtnClick);
}

// Finds the home objects first, because SetHomeVisible works on these stored references, and wires
// the tabs before the first page is shown.
void MenuUI::OnCreate(const std::any& param) {
    homeSceneRoot_ = engine::FindObjectOfType<HomeSceneModel>();
    mainUI_ = UIMgr::Instance() ? UIMgr::Instance()->FindWindow<MainUI>() : nullptr;
    for (const auto& tab : menuItemList)
        if (tab) tab->onClick.AddListener([this](int page, bool withMenu) { ShowPageUI(page, withMenu); });
    // The pointer form of any_cast gives null instead of throwing when the parameter is empty or
    // not an int; the menu then starts on page 0.
    const int* first = std::any_cast<int>(&param);
    ShowPageUI(first ? *first : 0, true);
    SetHomeVisible(false);
    // Without a PlayerMgr the set sale counts as locked: tabs 1 to 3 are hidden and tab 0 stays.
    const bool saleOpen = PlayerMgr::Instance() && PlayerMgr::Instance()->IsModuleOpen(ModuleId::SetSale);
    for (const auto& tab : menuItemList)
        if (tab && IsSaleTab(tab->index)) tab->gameObject()->SetActive(saleOpen);
}

// Either reference may be null, for instance when the main screen was not open at creation; that
// half is then skipped.
void MenuUI::SetHomeVisible(bool visible) {
    if (homeSceneRoot_) homeSceneRoot_->SetModelRootParentActive(visible);
    if (mainUI_) mainUI_->gameObject()->SetActive(visible);
}

void MenuUI::ShowPageUI(int page, bool openedWithMenu) { pages_.Show(*this, menuItemList, page, openedWithMenu); }

void MenuUI::OnUIDestroy() {
    UIObject::OnUIDestroy();
    SetHomeVisible(true);
    if (pages_.window) pages_.window->Close();
}

// The page window is switched along with the menu, and refreshed only after it is active again.
void MenuUI::SetMenuUiActive(bool visible) {
    gameObject()->SetActive(visible);
    if (!pages_.window) return;
    pages_.window->gameObject()->SetActive(visible);
    if (visible) pages_.window->Refresh();
}

void MenuUI::SetDownNodeObjActive(bool visible) {
    if (DownNodeObj) DownNodeObj->SetActive(visible);
}

void MenuUI::OnCloseBtnClick() { Close(); }

// Writes into the object that page windows receive by shared pointer. No page is refreshed here,
// and switching away from an open page window clears the ids again.
void MenuUI::SetMenuData(int firstId, int secondId) {
    pages_.data->firstId = firstId;
    pages_.data->secondId = secondId;
}

void MenuUI::ShowPageAndHideHome(int page) {
    ShowPageUI(page, true);
    SetHomeVisible(false);
}

void MenuUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 40, false);
    auto* window = root.AddComponent<MenuUI>();
    auto* bar = WindowBuilder::Panel("DownNode", root.transform(), {0, -860}, {1080, 200},
                                     engine::Color(0.12f, 0.16f, 0.28f, 0.95f));
    window->DownNodeObj = bar->gameObject();
    // Four tabs share the 1080 units evenly: width is 270, and the half step puts their centres at
    // -405, -135, 135 and 405. Each tab is drawn 20 narrower, which leaves the gaps.
    const float width = 1080.0f / static_cast<float>(std::size(kTabs));
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        const float x = -540.0f + width * (static_cast<float>(i) + 0.5f);
        engine::GameObject* tab =
            WindowBuilder::Rect(std::string("Tab") + std::to_string(i), bar->transform(), {x, 0}, {width - 20, 170})
                ->gameObject();
        auto* normal = WindowBuilder::Panel("Normal", tab->transform(), {0, 0}, {width - 20, 170},
                                            engine::Color(0.25f, 0.3f, 0.45f, 1));
        auto* choose = WindowBuilder::Panel("Choose", tab->transform(), {0, 0}, {width - 20, 170},
                                            engine::Color(0.98f, 0.72f, 0.12f, 1));
        // MenuItemUI::Awake looks for a button on its own object and wires nothing if there is
        // none, so the button is added first.
        auto* button = tab->AddComponent<engine::ui::Button>();
        button->targetGraphic = normal;
        auto* item = tab->AddComponent<MenuItemUI>();
        // The position in kTabs is the page number, and IsSaleTab tests that number: reordering
        // the table means changing its range too.
        item->index = static_cast<int>(i);
        item->uiName = kTabs[i].second;
        item->normalImg = normal->gameObject();
        item->chooseImg = choose->gameObject();
        item->nameText = WindowBuilder::Label("Name", tab->transform(), {0, 0}, {width - 20, 80}, 40, kTabs[i].first);
        item->colorShow = engine::Color(0.8f, 0.8f, 0.85f, 1);
        window->menuItemList.emplace_back(item);
    }
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", root.transform(), {440, 860}, {140, 110}, "X");
    // The bar and its close button stay above the page windows the tabs open.
    WindowBuilder::OwnLayer(*bar->gameObject(), 41);
    WindowBuilder::OwnLayer(*window->closeBtn->gameObject(), 41);
}

} // namespace Game::UI
