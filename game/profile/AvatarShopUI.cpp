/*
 * Fills the shop window from the offers that AvatarShopModule returns and keeps them in rows,
 * which the list callback reads each time a row is drawn. A purchase event reads the offers again,
 * a currency event rewrites only the coin amounts, and an empty answer swaps the list for the
 * sold-out label. Both shops run the same code; the virtual Config supplies the shop type, the
 * coins and the report values. BuildWindow has to run before OnCreate, because it creates the coin
 * texts, the label and the list used there.
 */
#include "game/profile/AvatarShopUI.h"

#include "game/activities/ListViewBuilder.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/WindowBuilder.h"
#include "game/profile/AvatarReports.h"
#include "game/profile/AvatarShopItemData.h"
#include "game/save/PlayerMgr.h"

namespace Game::UI {

AvatarShopUI::ShopConfig AvatarShopUI::Config() const {
    return {AvatarShopModule::OutGame,
            {CurrencyType::BACKGROUND_COIN, CurrencyType::BANNER_COIN, CurrencyType::ICON_COIN},
            "1",
            StatKey::OpenAvatarShopUI};
}

// Overrides only the settings; opening, refreshing and sold-out handling stay in the base class.
// The fourth coin needs no layout change, since BuildWindow places as many labels as the config
// lists.
AvatarShopUI::ShopConfig AvatarInGameShopUI::Config() const {
    return {
        AvatarShopModule::InGame,
        {CurrencyType::DESKTOP_COIN, CurrencyType::EFFECT_COIN, CurrencyType::DRAWING_COIN, CurrencyType::TRAY_COIN},
        "2",
        StatKey::OpenAvatarInGameShopUI};
}

void AvatarShopUI::OnCreate(const std::any&) {
    const ShopConfig config = Config();
    RefreshCoins();
    AvatarShopModule* shop = AvatarShopModule::Instance();
    const auto offered = shop ? shop->GetShopRows(config.shopType) : std::nullopt;
    if (offered && listView) {
        // The callback below captures this and reads the member, not the local result, so
        // RefreshList only has to replace rows.
        rows = *offered;
        listView->InitListView(static_cast<int>(rows.size()), [this](engine::ui::LoopListView& view, int index) {
            // RefreshList and ShowSoldOut can shrink rows after the list was set up, so an index
            // that was valid before is checked again here.
            if (index < 0 || index >= static_cast<int>(rows.size()))
                return static_cast<engine::ui::LoopListViewItem*>(nullptr);
            engine::ui::LoopListViewItem* item = view.NewListViewItem(kRowItem);
            for (std::size_t cell = 0; item && cell < 2; ++cell) {
                engine::Transform* child = item->transform()->Find("ItemData" + std::to_string(cell + 1));
                // Five offers make three rows, and the last holds one entry: its cell 0 is shown
                // and cell 1 hidden. Both states are set explicitly, so the result does not depend
                // on how the row item looked before.
                const bool shown = cell < rows[static_cast<std::size_t>(index)].size();
                if (!child) continue;
                child->gameObject()->SetActive(shown);
                if (shown)
                    child->gameObject()->GetComponent<AvatarShopItemData>()->SetData(
                        rows[static_cast<std::size_t>(index)][cell]);
            }
            return item;
        });
    } else {
        // Also reached when the module or the list is missing, so the blank event covers those
        // cases too.
        ShowSoldOut();
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportEvent("avatar_shop_blank", {{"state", config.state}});
    }
    AvatarReports::CountOpening(config.openStat, "brick_open_ui_set_profile", "P_number", config.state);
}

void AvatarShopUI::RefreshCoins() {
    PlayerMgr* player = PlayerMgr::Instance();
    for (const auto& [currency, text] : coinTexts)
        if (text && player) text->SetText(std::to_string(player->GetCurrency(currency)));
}

// Used after a purchase. The pairs are formed anew: with offers 1 to 5, buying 1 turns (1,2) (3,4)
// (5) into (2,3) (4,5), so every shown row has to be redrawn as well as the count changed.
void AvatarShopUI::RefreshList() {
    AvatarShopModule* shop = AvatarShopModule::Instance();
    const auto offered = shop ? shop->GetShopRows(Config().shopType) : std::nullopt;
    if (!offered) return ShowSoldOut();
    rows = *offered;
    if (!listView) return;
    listView->SetListItemCount(static_cast<int>(rows.size()), false);
    listView->RefreshAllShownItem();
}

void AvatarShopUI::ShowSoldOut() {
    // With rows empty the list callback returns null for any index, even if the list asks again.
    rows.clear();
    if (soldOutObj) soldOutObj->SetActive(true);
    if (listView) listView->gameObject()->SetActive(false);
}

void AvatarShopUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (id == GameEventId::BUY_AVATAR_SUCCESS) RefreshList();
    if (id == GameEventId::CURRENCY) RefreshCoins();
}

void AvatarShopUI::BuildWindow(engine::GameObject& root, AvatarShopUI& window, const ShopConfig& config) {
    WindowBuilder::MakeWindowRoot(root, 45, false);
    engine::Transform* panel =
        WindowBuilder::Panel("Panel", root.transform(), {0, 80}, {1040, 1560}, engine::Color(0.95f, 0.93f, 0.98f, 1))
            ->transform();
    // Labels are 220 wide and 250 apart: x is -380, -130 and 120 for three coins, and 370 for a
    // fourth.
    float x = -380;
    for (CurrencyType coin : config.coins) {
        window.coinTexts.emplace_back(coin, WindowBuilder::Label("Coin" + std::to_string(static_cast<int>(coin)), panel,
                                                                 {x, 720}, {220, 70}, 38));
        x += 250;
    }
    window.soldOutObj = WindowBuilder::Label("SoldOut", panel, {0, 0}, {800, 120}, 52, "Sold out")->gameObject();
    window.soldOutObj->SetActive(false);
    engine::ui::LoopListView* list = ListViewBuilder::List("List", panel, {0, -40}, {1000, 1400});
    engine::GameObject* row = ListViewBuilder::ItemTemplate(*list, kRowItem, 440);
    // The cells are centred at -245 and 245, which leaves a gap of 30 between their 460 widths.
    // OnCreate finds them by the names ItemData1 and ItemData2, so the names must change in both
    // places together.
    for (int cell = 0; cell < 2; ++cell) {
        engine::GameObject* data = WindowBuilder::Rect("ItemData" + std::to_string(cell + 1), row->transform(),
                                                       {-245.0f + 490.0f * cell, 0}, {460, 420})
                                       ->gameObject();
        AvatarShopItemData::BuildCell(*data);
    }
    window.listView = list;
}

void AvatarShopUI::BuildTemplate(engine::GameObject& root) {
    auto* window = root.AddComponent<AvatarShopUI>();
    BuildWindow(root, *window, window->Config());
}

void AvatarInGameShopUI::BuildTemplate(engine::GameObject& root) {
    auto* window = root.AddComponent<AvatarInGameShopUI>();
    // Config is called on the component just added, so the override of this class gives the four
    // in-game coins.
    BuildWindow(root, *window, window->Config());
}

} // namespace Game::UI
