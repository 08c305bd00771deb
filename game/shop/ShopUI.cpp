/*
 * Builds the shop window with its two pages and tabs, and fills it from the DiamondStore table.
 * The tab in currentTab decides which page is visible, which tab looks chosen and which opening is
 * counted; OnCreate sets it from the open parameter and a tab click changes it. Cells are created
 * once in BuildTemplate and given their rows in FillItems, which then leaves pricing and buying to
 * the cells. While open, the window also listens for the daily energy reset.
 */
#include "game/shop/ShopUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/shop/ShopButtomUI.h"
#include "game/shop/ShopItemUI.h"
#include "game/shop/ShopReports.h"
#include "game/shop/ShopSound.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MenuData.h"
#include "game/ui/PlayerGetRewardUI.h"

namespace Game::UI {

namespace {

constexpr int kDiamondRow = 1;
constexpr int kPowerRow = 2;
const engine::Color kPage(0.93f, 0.95f, 1.0f, 1.0f);
const engine::Color kCell(0.62f, 0.78f, 0.98f, 1.0f);

// Sizes a page to the number of table rows of that type; the fallback applies only when no table
// manager exists, so a loaded table without such rows gives 0 cells.
int RowCount(int type, int fallback) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return fallback;
    int count = 0;
    for (const auto* row : tables->diamondStoreTable.Items()) count += row->type == type ? 1 : 0;
    return count;
}

// std::any_cast matches the exact type, so ShopTab and int are tried in turn. An int is cast
// without a range check: 2 opens Power, while a number outside the enum matches neither page.
// Other parameter types, or none, give ShopTab::None.
ShopTab TabOf(const std::any& param) {
    if (const auto* tab = std::any_cast<ShopTab>(&param)) return *tab;
    if (const auto* value = std::any_cast<int>(&param)) return static_cast<ShopTab>(*value);
    return ShopTab::None;
}

ShopItemUI* BuildCell(const std::string& name, engine::Transform* page, engine::Vector2 at, const char* price) {
    engine::ui::Button* button = WindowBuilder::TextButton(name, page, at, {300, 340}, "");
    engine::Transform* cell = button->transform();
    // The cell component sits on the button's own object, because ShopItemUI::Awake looks for the
    // button there.
    auto* item = button->gameObject()->AddComponent<ShopItemUI>();
    item->itemNumText = WindowBuilder::Label("NumText", cell, {0, 80}, {280, 90}, 64);
    item->diamondObj = WindowBuilder::Panel("DiamondIcon", cell, {-100, -90}, {50, 50}, kCell)->gameObject();
    item->itemPriceText = WindowBuilder::Label("PriceText", cell, {20, -90}, {220, 70}, 48, price);
    item->freeTextObj = WindowBuilder::Label("FreeText", cell, {0, -90}, {280, 70}, 48, "Free")->gameObject();
    // Hidden until RefreshPrice finds the free claim available; otherwise it would overlap the
    // price.
    item->freeTextObj->SetActive(false);
    return item;
}

std::vector<engine::Ref<ShopItemUI>> BuildPage(engine::Transform* page, int count, const char* name,
                                               const char* price) {
    std::vector<engine::Ref<ShopItemUI>> cells;
    for (int i = 0; i < count; ++i) {
        // Lays cells out three to a row, centred on the page. Cell 4 is in column 1 of row 1, so
        // it lands at x = -330 + 330 = 0 and y = 380 - 380 = 0.
        const engine::Vector2 at(-330.0f + 330.0f * static_cast<float>(i % 3),
                                 380.0f - 380.0f * static_cast<float>(i / 3));
        cells.emplace_back(BuildCell(name + std::to_string(i), page, at, price));
    }
    return cells;
}

ShopButtomUI* BuildTab(const std::string& name, engine::Transform* parent, engine::Vector2 at, const char* label,
                       ShopTab tab) {
    engine::ui::Button* button = WindowBuilder::TextButton(name, parent, at, {360, 110}, label);
    auto* tabButton = button->gameObject()->AddComponent<ShopButtomUI>();
    // The tab type is set directly, as this window doesn't call the button's Init; RefreshTabs and
    // the click callback both depend on it.
    tabButton->shopType = tab;
    tabButton->nameText = button->GetComponentInChildren<engine::ui::Text>(true);
    tabButton->chooseObj =
        WindowBuilder::Panel("Choose", button->transform(), {0, -65}, {300, 12}, kCell)->gameObject();
    tabButton->redPointObj = WindowBuilder::Panel("RedPoint", button->transform(), {170, 45}, {30, 30},
                                                  engine::Color(0.9f, 0.2f, 0.2f, 1.0f))
                                 ->gameObject();
    tabButton->redPointObj->SetActive(false);
    return tabButton;
}

} // namespace

void ShopUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 110, true);
    auto* window = root.AddComponent<ShopUI>();
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1040, 1700}, kPage)->transform();
    WindowBuilder::Label("Title", panel, {0, 780}, {800, 90}, 64, "Shop");
    window->diamondText = WindowBuilder::Label("DiamondText", panel, {-340, 660}, {300, 70}, 44);
    window->coinText = WindowBuilder::Label("CoinText", panel, {0, 660}, {300, 70}, 44);
    window->powerText = WindowBuilder::Label("PowerText", panel, {340, 660}, {300, 70}, 44);
    window->indexList.emplace_back(BuildTab("DiamondTab", panel, {-200, 530}, "Diamonds", ShopTab::Diamond));
    window->indexList.emplace_back(BuildTab("PowerTab", panel, {200, 530}, "Energy", ShopTab::Power));
    window->diamondObj = WindowBuilder::Rect("DiamondPage", panel, {0, -120}, {1000, 1100})->gameObject();
    window->powerObj = WindowBuilder::Rect("PowerPage", panel, {0, -120}, {1000, 1100})->gameObject();
    // The cell counts are fixed here, so table rows beyond them are not shown by FillItems.
    window->diamondItemList = BuildPage(window->diamondObj->transform(), RowCount(kDiamondRow, 6), "DiamondItem", "--");
    window->powerItemList = BuildPage(window->powerObj->transform(), RowCount(kPowerRow, 1), "PowerItem", "0");
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel, {440, 780}, {110, 110}, "X");
}

void ShopUI::Awake() {
    UIObject::Awake();
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
    // Tabs know nothing of the window; this callback is their only link to it, and without it a
    // click does nothing.
    for (const auto& tab : indexList)
        if (tab) tab->onShopBtnClick = [this](ShopTab chosen) { SetShopUiShowInfo(chosen); };
}

void ShopUI::OnDestroy() {
    // The listener refers to this window, so it must be removed before the window goes, or the
    // next daily reset would call into a destroyed object.
    if (PowerMgr* power = PowerMgr::Instance()) power->dailyResetListeners.Remove(this, &ShopUI::RefreshPowerItems);
    UIObject::OnDestroy();
}

void ShopUI::OnCreate(const std::any& param) {
    currentTab = TabOf(param);
    // As a page of the menu the shop is left by the menu's own close button.
    if (closeBtn) closeBtn->gameObject()->SetActive(!std::any_cast<std::shared_ptr<MenuData>>(&param));
    if (PowerMgr* power = PowerMgr::Instance()) {
        // Removing first keeps a single registration when OnCreate runs again on the same window.
        power->dailyResetListeners.Remove(this, &ShopUI::RefreshPowerItems);
        power->dailyResetListeners.Add(this, &ShopUI::RefreshPowerItems);
    }
    ShowPage();
    SetCurrency();
    RefreshTabs();
    FillItems();
    ShopSound::Play("UpdateStore");
}

// Handles a tab click, as opposed to the shop being opened on a tab. Clicking the tab that is
// already chosen counts and plays the sound again.
void ShopUI::SetShopUiShowInfo(ShopTab tab) {
    currentTab = tab;
    UserDataManager* store = UserDataManager::Instance();
    if (tab == ShopTab::Diamond && store)
        store->AddStatInt(StatKey::ManualOpenDiamondShopCount, 1, false, StoreCategory::Statistics);
    ShowPage();
    RefreshTabs();
    ShopSound::Play("open_UI");
}

// Switches the visible page and records the opening, so each call counts as one. With
// ShopTab::None both pages stay hidden and nothing is counted.
void ShopUI::ShowPage() {
    if (diamondObj) diamondObj->SetActive(currentTab == ShopTab::Diamond);
    if (powerObj) powerObj->SetActive(currentTab == ShopTab::Power);
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // Reads a counter as text for the report. It is called after the counter has been raised, so
    // the current opening is included: a stored 4 is reported as 5.
    auto stat = [store](StatKey key) {
        return std::to_string(store->GetStatInt(key, 0, false, StoreCategory::Statistics));
    };
    if (currentTab == ShopTab::Diamond) {
        store->AddStatInt(StatKey::TotalOpenDiamondShopCount, 1, false, StoreCategory::Statistics);
        // The first number covers tab clicks only, the second also counts openings that landed
        // directly on this page.
        ShopReports::Event("brick_open_ui_diamond", {{"number", stat(StatKey::ManualOpenDiamondShopCount)},
                                                     {"P_number", stat(StatKey::TotalOpenDiamondShopCount)}});
    } else if (currentTab == ShopTab::Power) {
        store->AddStatInt(StatKey::OpenPowerShopUI, 1, false, StoreCategory::Statistics);
        ShopReports::Event("brick_open_ui_energy",
                           {{"count", "1"}, {"type", "2"}, {"P_number", stat(StatKey::OpenPowerShopUI)}});
    }
}

// Each tab is updated, not just the two that changed, so exactly those matching currentTab look
// chosen.
void ShopUI::RefreshTabs() {
    for (const auto& tab : indexList)
        if (tab) tab->SetChosen(tab->shopType == currentTab);
}

void ShopUI::SetCurrency() {
    const PlayerMgr* player = PlayerMgr::Instance();
    const PowerMgr* power = PowerMgr::Instance();
    if (diamondText && player) diamondText->SetText(std::to_string(player->GetDiamonds()));
    if (coinText && player) coinText->SetText(std::to_string(player->GetCurrency(CurrencyType::COIN)));
    if (powerText && power) powerText->SetText(std::to_string(power->GetPower()));
}

// Hands rows to cells in table order, with a separate position for each page so the two types may
// be mixed in the table. Cells left without a row keep their placeholder price and ignore clicks,
// as their row stays null.
void ShopUI::FillItems() {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return;
    std::size_t diamonds = 0, powers = 0;
    for (const auto* row : tables->diamondStoreTable.Items()) {
        if (row->type == kDiamondRow && diamonds < diamondItemList.size()) {
            // The position advances even when the cell reference is empty, so a missing cell loses
            // its row instead of shifting it to the next one.
            if (const auto& cell = diamondItemList[diamonds++]) cell->SetItemData(*row);
        } else if (row->type == kPowerRow && powers < powerItemList.size()) {
            if (const auto& cell = powerItemList[powers++]) cell->SetItemData(*row);
        }
    }
}

// Called on the daily reset, when the free claim or the next price may have changed; diamond cells
// are sold for money and need no update.
void ShopUI::RefreshPowerItems() {
    for (const auto& cell : powerItemList)
        if (cell) cell->RefreshPrice();
}

// Static, so a purchase callback can show its rewards even when no shop window is open. Only shows
// the list: callers grant the rewards themselves beforehand.
void ShopUI::OpenRewards(const std::vector<RewardItem>& rewards) {
    UIMgr* windows = UIMgr::Instance();
    // The cast gives null if the opened window is of another type, and then no close action is
    // set.
    auto* reward = windows ? dynamic_cast<PlayerGetRewardUI*>(windows->Open("PlayerGetRewardUI", rewards)) : nullptr;
    if (!reward) return;
    // The balances are redrawn when the reward window closes. The shop is looked up at that moment
    // instead of being captured, because it may have been closed in the meantime.
    reward->OnCloseAction = [] {
        if (UIMgr* open = UIMgr::Instance())
            if (auto* shop = open->FindWindow<ShopUI>()) shop->SetCurrency();
    };
}

} // namespace Game::UI
