/*
 * Lists the obtainable sets two to a row, or shows a sold-out label when there are none.
 * LoadSaleSets turns the card box module's ids into table rows and groups them into setRows, from
 * which the list view requests rows through ItemAt. OnCreate and OnRefresh both reload this data
 * before touching the list, so the item count matches setRows. Opening the window also
 * acknowledges the last renewal of LimitedSaleMgr and counts the visit.
 */
#include "game/shop/LimitedSaleUI.h"

#include "engine/core/GameObject.h"
#include "game/activities/CardBoxMgr.h"
#include "game/activities/ListViewBuilder.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/LimitedSaleItem.h"
#include "game/shop/LimitedSaleMgr.h"
#include "game/shop/ShopReports.h"
#include "game/tables/TableMgr.h"
#include "game/ui/RedTipsMgr.h"

#include <string>

namespace Game::UI {

namespace {

// Has to match the two cells of LimitedSaleItem; a third set in a row would not be displayed.
constexpr int kRowWidth = 2;
// The template is registered under this name and ItemAt requests it by the same name, so both must
// use this constant.
constexpr const char* kItem = "LimitedSaleItem";

} // namespace

void LimitedSaleUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 50, false);
    auto* window = root.AddComponent<LimitedSaleUI>();
    WindowBuilder::Panel("Bg", root.transform(), {0, 60}, {1080, 1500}, engine::Color(0.95f, 0.96f, 1.0f, 1.0f));
    WindowBuilder::Label("Title", root.transform(), {0, 740}, {800, 90}, 60, "Limited sale");
    window->diamondText = WindowBuilder::Label("CoinText", root.transform(), {360, 740}, {300, 80}, 48);
    window->RefreshBtnObj =
        WindowBuilder::TextButton("RefreshBtn", root.transform(), {-400, 740}, {200, 90}, "Refresh")->gameObject();
    window->SoldOutObj =
        WindowBuilder::Label("SoldOut", root.transform(), {0, 0}, {800, 120}, 56, "Sold out")->gameObject();
    engine::ui::LoopListView* list = ListViewBuilder::List("SetList", root.transform(), {0, 0}, {1000, 1300});
    LimitedSaleItem::BuildTemplate(*ListViewBuilder::ItemTemplate(*list, kItem, 260));
    window->mSetListView = list;
    window->SetListViewObj = list->gameObject();
}

void LimitedSaleUI::OnCreate(const std::any&) {
    ShowCoins();
    LoadSaleSets();
    LimitedSaleMgr* sale = LimitedSaleMgr::Instance();
    if (RefreshBtnObj) RefreshBtnObj->SetActive(sale && sale->HasFullList());
    // ShowList runs first because it switches the list object on; without sets the list is not
    // initialised here.
    if (ShowList() && mSetListView) {
        mSetListView->InitListView(static_cast<int>(setRows.size()),
                                   [this](engine::ui::LoopListView& view, int index) { return ItemAt(view, index); });
        mSetListView->RefreshAllShownItem();
    }
    // Cleared before the tips refresh so the red dot count reads 0, and this also lets
    // LimitedSaleMgr renew the list again when its period is over.
    if (sale) sale->refreshed = false;
    if (RedTipsMgr* tips = RedTipsMgr::Instance()) tips->Refresh();
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // Counted before the value is read, so the reported number includes this opening.
    store->AddStatInt(StatKey::OpenSetGoldUI, 1, false, StoreCategory::Statistics);
    ShopReports::Event(
        "brick_open_ui_set_gold",
        {{"P_number", std::to_string(store->GetStatInt(StatKey::OpenSetGoldUI, 0, false, StoreCategory::Statistics))}});
}

void LimitedSaleUI::LoadSaleSets() {
    // Both lists are emptied first, so a missing module or table leaves the window sold out
    // instead of showing old rows.
    saleSets.clear();
    setRows.clear();
    const CardBoxMgr* boxes = CardBoxMgr::Instance();
    TableMgr* tables = TableMgr::Instance();
    if (!boxes || !tables) return;
    // Ids without a row in the set table are skipped, so they leave no gap in the list.
    for (std::int32_t id : boxes->obtainableSetIds)
        if (const Set_TableItem* set = tables->setTable.GetItemByID(id)) saleSets.push_back(set);
    for (const Set_TableItem* set : saleSets) {
        // A new row starts when there is none or the last is full: five sets give rows of 2, 2 and
        // 1.
        if (setRows.empty() || setRows.back().size() == kRowWidth) setRows.emplace_back();
        setRows.back().push_back(set);
    }
}

// The sold-out panel without sets, the list with them; true when the list shows.
bool LimitedSaleUI::ShowList() {
    const bool any = !saleSets.empty();
    if (SoldOutObj) SoldOutObj->SetActive(!any);
    if (SetListViewObj) SetListViewObj->SetActive(any);
    return any;
}

void LimitedSaleUI::ShowCoins() {
    const PlayerMgr* player = PlayerMgr::Instance();
    // Without a player the label keeps its previous text.
    if (diamondText && player) diamondText->SetText(std::to_string(player->GetCurrency(CurrencyType::COIN)));
}

engine::ui::LoopListViewItem* LimitedSaleUI::ItemAt(engine::ui::LoopListView& view, int index) {
    // An index outside the rows gets no item, which also protects the access to setRows below.
    if (index < 0 || index >= static_cast<int>(setRows.size())) return nullptr;
    engine::ui::LoopListViewItem* item = view.NewListViewItem(kItem);
    // The row is passed by address into setRows, which LoadSaleSets rebuilds; SetItemData reads it
    // during the call and does not keep it.
    if (auto* row = item ? item->GetComponent<LimitedSaleItem>() : nullptr)
        row->SetItemData(&setRows[static_cast<std::size_t>(index)]);
    return item;
}

void LimitedSaleUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    // Keeps the balance current while the window is open; the list itself does not depend on it.
    if (id == GameEventId::CURRENCY) ShowCoins();
}

void LimitedSaleUI::OnRefresh() {
    LoadSaleSets();
    if (!ShowList() || !mSetListView) return;
    // The count is updated before the redraw, since the number of rows may have changed with the
    // reload.
    mSetListView->SetListItemCount(static_cast<int>(setRows.size()));
    mSetListView->RefreshAllShownItem();
}

void LimitedSaleUI::OnUIDestroy() {
    UIObject::OnUIDestroy();
    saleSets.clear();
    setRows.clear();
}

} // namespace Game::UI
