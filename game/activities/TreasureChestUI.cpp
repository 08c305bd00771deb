/*
 * Runs the chest page, where a chest is opened with a key, with diamonds or by watching a video.
 * Each way settles its own price and then goes through OpenChest, which rolls a reward group,
 * grants it by type and reports the first reward. The Refresh methods redraw the page from the
 * player's balances and the sets still obtainable, and they keep no balance of their own. Guides,
 * key hints and the odds window are started from here too.
 */
#include "game/activities/TreasureChestUI.h"

#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/activities/CardBoxMgr.h"
#include "game/activities/ListViewBuilder.h"
#include "game/ads/RewardVideoRequest.h"
#include "game/core/GiftOffers.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/types/TaskEventType.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/UIWindow.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerEvents.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/ui/MenuUI.h"

#include <string>

namespace Game {

namespace {

// Serves both as the argument that opens ShopUI and as the first argument of ShowBestOffer, so
// changing it affects both.
constexpr int kShopDiamondTab = 1;
constexpr int kChestGuide = 7;
constexpr int kSetSaleGuide = 16;
constexpr int kChestDialogue = 5;
constexpr int kKeyHandHint = 105;

// Parts that a template leaves unset are passed over, so callers needn't check each one.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetNumber(const engine::Ref<engine::ui::Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

// A missing player reads as a balance of 0, which puts the page in its no-key state.
int Currency(CurrencyType kind) {
    const PlayerMgr* player = PlayerMgr::Instance();
    return player ? player->GetCurrency(kind) : 0;
}

void OpenTips(const std::string& key) {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("GameTipsUI", LocalizationMgr::GetText(key));
}

void RaiseOpenSetBox() { PlayerEvents::TaskEvent(TaskEventType::Open_SetBox, 1); }

// Gives null when the menu window can't be found, so callers must check the result.
UI::MenuUI* Menu() {
    UIMgr* windows = UIMgr::Instance();
    return windows ? windows->FindWindow<UI::MenuUI>() : nullptr;
}

} // namespace

void TreasureChestUI::Awake() {
    UIObject::Awake();
    UI::HintDialog::Wire(buyBtn, this, &TreasureChestUI::OnBuyBtnClick);
    UI::HintDialog::Wire(diamondBtn, this, &TreasureChestUI::OnDiamondBtnClick);
    UI::HintDialog::Wire(adBtn, this, &TreasureChestUI::OnAdBtnClick);
    UI::HintDialog::Wire(infoBtn, this, &TreasureChestUI::OnInfoBtnClick);
    UI::HintDialog::Wire(addDiamondBtn, this, &TreasureChestUI::OnAddDiamondBtnClick);
}

void TreasureChestUI::OnCreate(const std::any& param) {
    // Without menu data in the argument, menuData stays as it is, and the opening animation plays
    // only if the data says the page opened with the menu.
    if (const auto* data = std::any_cast<UI::MenuData>(&param)) menuData = *data;
    if (menuData && menuData->openedWithMenu && uiAnimator) uiAnimator->Play("TreasureChestUIOpen");
    RefreshCurrencies();
    RefreshSoldOut();
    RefreshSetList();
    RefreshRedPoint();
    RefreshButtons();
    const PlayerMgr* player = PlayerMgr::Instance();
    SetShown(buyDiamondShopBtn, player && player->IsModuleOpen(ModuleId::DiamondShop));
    Invoke("ShowChestGuide", kGuideDelay, [this] { ShowChestGuide(); });
    // The hint is polled for early player levels alone, and the first check comes one full period
    // after opening.
    if (const GuideMgr* guide = GuideMgr::Instance(); guide && guide->IsEarlyPlayerLevel())
        InvokeRepeating("CheckKeyHint", kKeyHintPeriod, kKeyHintPeriod, [this] { CheckKeyHint(); });
    // AddStat is evaluated as part of the report, so an opening is counted only while analytics is
    // present.
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_open_ui_set_key",
                               {{"P_number", std::to_string(PlayerAccess::AddStat(StatKey::OpenSetBoxUI))}});
}

// Balance changes redraw the numbers and the red point but not the choice of buttons; the code
// that spends or opens calls RefreshButtons itself.
void TreasureChestUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (id != GameEventId::CURRENCY) return;
    RefreshCurrencies();
    RefreshRedPoint();
}

void TreasureChestUI::OnRefresh() {
    RefreshCurrencies();
    RefreshSoldOut();
}

void TreasureChestUI::OnBuyBtnClick() {
    PlayerMgr* player = PlayerMgr::Instance();
    // A missing player is handled like too few keys: the tip is shown and nothing is spent.
    if (!player || player->GetCurrency(CurrencyType::KEY) < keyCost) {
        OpenTips("Purchase_key_tips");
        return;
    }
    // The key is taken before the buttons are redrawn, because spending the last one swaps the
    // open button for the video and diamond buttons.
    player->SpendCurrency(CurrencyType::KEY, keyCost, true);
    OpenChest(false);
    RefreshButtons();
    RaiseOpenSetBox();
}

void TreasureChestUI::OnDiamondBtnClick() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (!player || player->GetCurrency(CurrencyType::DIAMOND) < diamondCost) {
        OpenTips("Purchase_diamond_tips");
        // The handler returns at once and the offer follows after kBestOfferDelay, behind the tip
        // that is already open.
        StartCoroutine(BestOfferLater());
        return;
    }
    player->SpendCurrency(CurrencyType::DIAMOND, diamondCost, true);
    AnalyticsReports* analytics = AnalyticsReports::Get();
    if (analytics)
        analytics->ReportEvent("brick_consume_diamond", {{"type", "7"}, {"number", std::to_string(diamondCost)}});
    // The flag goes on to the card box roll and to the report, where it is sent as score 3 instead
    // of 1.
    OpenChest(true);
    RefreshButtons();
    RaiseOpenSetBox();
    // Kept outside the analytics check so that the exchange is counted even when no report is
    // sent.
    const int exchanges = PlayerAccess::AddStat(StatKey::DiamondExchangeKey);
    if (analytics)
        analytics->ReportEvent("brick_diamond_exchange", {{"type", "4"},
                                                          {"state", "6"},
                                                          {"number", "1"},
                                                          {"cost", std::to_string(diamondCost)},
                                                          {"count", std::to_string(exchanges)}});
}

engine::Routine TreasureChestUI::BestOfferLater() {
    co_await engine::WaitForSeconds(kBestOfferDelay);
    // The offers are looked up after the wait, not before it, so the pointer is current when it is
    // used.
    if (GiftOffers* gifts = GiftOffers::Get()) gifts->ShowBestOffer(kShopDiamondTab, 0);
}

void TreasureChestUI::OnAdBtnClick() {
    // The reward callback is given here and again in OnAdResult; both end in OnVideoRewarded, so a
    // change to the reward belongs there.
    RewardVideoRequest::Show(RewardAdScene::FreeKey, "TreasureChestUI", this, [this] { OnVideoRewarded(); });
}

void TreasureChestUI::OnAdResult(AdShowResult result, int code) {
    RewardVideoRequest::HandleResult("TreasureChestUI", result, code, [this] { OnVideoRewarded(); });
}

// Opens with the diamond flag set, so the roll and the report treat a video chest like a diamond
// one, though no currency is spent. The daily count of video chests goes up instead.
void TreasureChestUI::OnVideoRewarded() {
    OpenChest(true);
    if (PlayerMgr* player = PlayerMgr::Instance()) player->AddDailyAdChestCount(1);
    RefreshButtons();
}

// Takes no payment, so the calling handler must have settled the price. The switch chooses how the
// group is handed out, and the report follows for whichever type was rolled.
void TreasureChestUI::OpenChest(bool byDiamond) {
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    if (!boxes) return;
    const RewardGroup group = boxes->RollCardBox(byDiamond);
    // Besides ending an empty roll without a grant or report, this check makes the front() calls
    // below valid.
    if (group.rewards.empty()) return;
    switch (group.itemType) {
    case ItemType::DIAMOND:
    case ItemType::COIN:
    case ItemType::POWER:
    case ItemType::TIPITEM:
        CardBoxMgr::GrantAndShowOpenBox(group.rewards, nullptr);
        break;
    // For a set, the reward's count carries the set id: a count of 12 means set 12, not twelve
    // sets.
    case ItemType::SET:
        GrantChestSet(group.rewards.front().count);
        break;
    // These types have no way of being handed out here. Naming them instead of using a default
    // lets a compiler that checks enum switches point to this place when ItemType gains a value.
    case ItemType::Undefine:
    case ItemType::LIKE:
    case ItemType::KEY:
    case ItemType::TREASURE_BOX:
    case ItemType::EXP:
    case ItemType::PLAYER_ICON:
    case ItemType::PLAYER_BANNER:
    case ItemType::PLAYER_BACKGROUND:
    case ItemType::WEEK_TASK_EXP:
    case ItemType::BP_EXP:
    case ItemType::BP_PREMUIM:
    case ItemType::GIFT_VIP:
    case ItemType::UNLIMIT_POWER:
    case ItemType::ICON_COIN:
    case ItemType::BANNER_COIN:
    case ItemType::BACKGROUND_COIN:
    case ItemType::DRAWING_COIN:
    case ItemType::EFFECT_COIN:
    case ItemType::DESKTOP_COIN:
    case ItemType::TRAY_COIN:
    case ItemType::REMOVE_AD:
    case ItemType::INGAME_DRAWING:
    case ItemType::INGAME_EFFECT:
    case ItemType::INGAME_DESKTOP:
    case ItemType::INGAME_TRAY:
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN:
    case ItemType::MULTIPLE_SETS:
    case ItemType::COMPLETE_CHAPTER:
        break;
    }
    ReportOpening(group.rewards.front(), byDiamond);
}

// The opening is counted before anything can stop the report. Series and chapter stay 0 for
// rewards other than sets; for a set whose theme can't be found, no report is sent.
void TreasureChestUI::ReportOpening(const RewardItem& first, bool byDiamond) {
    const int opened = PlayerAccess::AddStat(StatKey::OpenSetBoxCount);
    int series = 0, chapter = 0;
    if (first.itemType == ItemType::SET) {
        TableMgr* tables = TableMgr::Instance();
        const Model_TableItem* model = tables ? tables->modelTable.GetItemByID(first.count) : nullptr;
        const Theme_TableItem* theme = model ? tables->themeTable.GetItemByID(model->theme) : nullptr;
        if (!theme) return;
        series = theme->id;
        chapter = theme->chapter;
    }
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_cost_key", {{"count", "1"},
                                                  {"P_number", std::to_string(opened)},
                                                  {"reward", std::to_string(static_cast<int>(first.itemType))},
                                                  {"number", std::to_string(first.count)},
                                                  {"score", byDiamond ? "3" : "1"},
                                                  {"series", std::to_string(series)},
                                                  {"chapter", std::to_string(chapter)}});
}

// Follows the set to its model before granting, since the popup needs the model's tag. An id that
// leads to no model grants nothing and opens no window.
void TreasureChestUI::GrantChestSet(std::int32_t setId) {
    TableMgr* tables = TableMgr::Instance();
    const Set_TableItem* set = tables ? tables->setTable.GetItemByID(setId) : nullptr;
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    if (!model) return;
    if (PlayerMgr* player = PlayerMgr::Instance())
        player->AddReward(ItemType::SET, setId, RewardSource::Undefine, false);
    if (UIMgr* windows = UIMgr::Instance())
        windows->Open("GetNewSetUI", NewSetPopupArgs{setId, model->tag, NewSetSource::BuyTreasureChest});
}

// One key or more shows the open button alone; with none, the video and diamond buttons take its
// place. The diamond button and the root that holds it are switched together, because a child
// stays hidden while its parent is inactive.
void TreasureChestUI::RefreshButtons() {
    const bool hasKey = Currency(CurrencyType::KEY) >= 1;
    SetShown(buyBtnObj, hasKey);
    SetShown(adBtnObj, !hasKey);
    SetShown(diamondBtnObj, !hasKey);
    SetShown(diamondRootObj, !hasKey);
}

void TreasureChestUI::RefreshCurrencies() {
    SetNumber(keyText, Currency(CurrencyType::KEY));
    SetNumber(diamondText, Currency(CurrencyType::DIAMOND));
}

void TreasureChestUI::RefreshRedPoint() { SetShown(redPointObj, Currency(CurrencyType::KEY) >= 1); }

// A missing card box manager counts as sold out. The sold-out label and the chest with its buttons
// are always switched to opposite states, and the prices are filled in only while there is
// something to open.
void TreasureChestUI::RefreshSoldOut() {
    const CardBoxMgr* boxes = CardBoxMgr::Instance();
    const bool soldOut = !boxes || boxes->obtainableSetIds.empty();
    SetShown(soldOutRootObj, soldOut);
    SetShown(buyRootObj, !soldOut);
    SetShown(chestRootObj, !soldOut);
    if (soldOut) return;
    SetNumber(boxCostTxt, keyCost);
    SetNumber(needDiamondText, diamondCost);
}

// Below level 2 the list names every obtainable set; from level 2 on it is narrowed to the themes
// of the player's current chapter. A theme without a set list adds nothing.
void TreasureChestUI::RefreshSetList() {
    setIds.clear();
    const CardBoxMgr* boxes = CardBoxMgr::Instance();
    const PlayerMgr* player = PlayerMgr::Instance();
    TableMgr* tables = TableMgr::Instance();
    if (!boxes || !player || !tables) return;
    if (player->GetPlayerLevel() < 2) {
        setIds = boxes->obtainableSetIds;
    } else if (const auto* themes = tables->themeTable.GetThemesOfChapter(player->GetPlayerData()->themeChapter)) {
        for (const Theme_TableItem* theme : *themes)
            if (const std::vector<std::int32_t>* sets = boxes->GetThemeSetIds(theme->id))
                setIds.insert(setIds.end(), sets->begin(), sets->end());
    }
    // With no names to show, the list view isn't started at all.
    if (setIds.empty() || !mChestInfoListView) return;
    // The callback reads setIds whenever the list needs an item, so the ids must not change
    // without setting up the list again with the new count.
    mChestInfoListView->InitListView(
        static_cast<int>(setIds.size()),
        [this](engine::ui::LoopListView& view, int index) { return SetNameItem(view, index); });
}

// The index has to lie below the count given to InitListView. If the set, its model or the label
// can't be found, the item is still returned, with its text unchanged.
engine::ui::LoopListViewItem* TreasureChestUI::SetNameItem(engine::ui::LoopListView& view, int index) {
    engine::ui::LoopListViewItem* item = view.NewListViewItem("TreasureChestUIInfoItem");
    TableMgr* tables = TableMgr::Instance();
    const Set_TableItem* set = tables ? tables->setTable.GetItemByID(setIds[static_cast<std::size_t>(index)]) : nullptr;
    const Model_TableItem* model = set ? tables->modelTable.GetItemByID(set->model) : nullptr;
    // Looks the label up by the child name that BuildTemplate gives it, so the two names must
    // change together.
    engine::Transform* name = item ? item->transform()->Find("SetNameText") : nullptr;
    if (model && name)
        if (auto* text = name->gameObject()->GetComponent<engine::ui::Text>())
            text->SetText(LocalizationMgr::GetNameText(model->tid_name));
    return item;
}

// The number of owned sets picks the step: two sets show guide 7, three show dialogue 5, and other
// numbers show guide 16 if it is unfinished and the set sale is open. With exactly two or three
// sets, guide 16 is therefore not considered. Without a player the count is 0 and nothing is
// shown.
void TreasureChestUI::ShowChestGuide() {
    const PlayerMgr* player = PlayerMgr::Instance();
    const std::size_t owned = player ? player->GetPlayerData()->openSets.size() : 0;
    GuideMgr* guide = GuideMgr::Instance();
    if (owned == 2) {
        if (guide) guide->ShowGuide(kChestGuide);
    } else if (owned == 3) {
        if (StoryDialogueMgr* story = StoryDialogueMgr::Instance()) story->ShowDialogue(kChestDialogue);
    } else if (guide && player && !player->IsGuideFinished(kSetSaleGuide) && player->IsModuleOpen(ModuleId::SetSale)) {
        guide->ShowGuide(kSetSaleGuide);
    }
}

void TreasureChestUI::CheckKeyHint() {
    const UIMgr* windows = UIMgr::Instance();
    GuideMgr* guide = GuideMgr::Instance();
    // The top window check keeps the hand from pointing at a button that another window covers,
    // and without a key there is nothing to point at.
    if (windows && guide && windows->IsTopWindow(Window()) && Currency(CurrencyType::KEY) >= 1)
        guide->ShowHandHint(kKeyHandHint);
}

void TreasureChestUI::OnInfoBtnClick() {
    // The bottom bar is hidden while the odds window is open; that window's close button shows it
    // again.
    if (UI::MenuUI* menu = Menu()) menu->SetDownNodeObjActive(false);
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("TreasureChestShowUI");
}

void TreasureChestUI::OnAddDiamondBtnClick() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("ShopUI", kShopDiamondTab);
}

// Creates the widgets and stores them in the window's fields, while texts such as the prices get
// their values later from the Refresh methods. Item and child names used here are looked up again
// at run time.
void TreasureChestUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    WindowBuilder::MakeWindowRoot(root, 110, false);
    auto* window = root.AddComponent<TreasureChestUI>();
    // Left of the menu's close button, which the chest shows as a menu page.
    engine::Transform* top = WindowBuilder::Rect("CurrencyRoot", root.transform(), {-80, 820}, {1000, 120});
    window->keyText = WindowBuilder::Label("KeyText", top, {-300, 0}, {240, 100}, 48, "0");
    window->diamondText = WindowBuilder::Label("DiamondText", top, {150, 0}, {240, 100}, 48, "0");
    window->addDiamondBtn = WindowBuilder::TextButton("AddDiamondBtn", top, {380, 0}, {100, 100}, "+");
    // The same widget as addDiamondBtn, kept as an object so that OnCreate can hide it while the
    // diamond shop module is closed.
    window->buyDiamondShopBtn = window->addDiamondBtn->gameObject();
    window->redPointObj =
        WindowBuilder::Panel("RedPoint", top, {-180, 40}, {30, 30}, engine::Color::red())->gameObject();

    auto* chest = WindowBuilder::Panel("ChestRoot", root.transform(), {0, 300}, {420, 420}, engine::Color::white());
    window->chestRootObj = chest->gameObject();
    window->infoBtn = WindowBuilder::TextButton("InfoBtn", chest->transform(), {180, 180}, {80, 80}, "?");

    engine::Transform* buy = WindowBuilder::Rect("BuyBoxRoot", root.transform(), {0, -150}, {900, 300});
    window->buyRootObj = buy->gameObject();
    window->buyBtn = WindowBuilder::TextButton("BuyButton", buy, {0, 60}, {420, 120}, "Open");
    // The button field takes the click and the object field controls visibility; both refer to one
    // widget.
    window->buyBtnObj = window->buyBtn->gameObject();
    window->boxCostTxt = WindowBuilder::Label("BoxCostText", window->buyBtn->transform(), {150, 0}, {100, 80}, 40);
    // Centred at -220 and 380 wide, it spans -410 to -30, beside the diamond button at 30 to 410.
    // The open button spans -210 to 210 and overlaps both, so RefreshButtons must never show the
    // two sides together.
    window->adBtn = WindowBuilder::TextButton("AdButton", buy, {-220, 60}, {380, 120}, "Watch");
    window->adBtnObj = window->adBtn->gameObject();
    engine::Transform* diamonds = WindowBuilder::Rect("DiamondRoot", buy, {220, 60}, {380, 120});
    window->diamondRootObj = diamonds->gameObject();
    window->diamondBtn = WindowBuilder::TextButton("DiamondButton", diamonds, {0, 0}, {380, 120}, "Open");
    window->diamondBtnObj = window->diamondBtn->gameObject();
    window->needDiamondText =
        WindowBuilder::Label("NeedDiamondText", window->diamondBtn->transform(), {130, 0}, {100, 80}, 40);

    // Sits at the same position as the buy area, which RefreshSoldOut hides whenever this label is
    // shown.
    window->soldOutRootObj =
        WindowBuilder::Label("SoldOutRoot", root.transform(), {0, -150}, {900, 200}, 56, "Sold out")->gameObject();
    engine::ui::LoopListView* list = ListViewBuilder::List("ChestInfoList", root.transform(), {0, -560}, {900, 420});
    // SetNameItem asks the list for this item name, so both strings must stay the same.
    engine::GameObject* item = ListViewBuilder::ItemTemplate(*list, "TreasureChestUIInfoItem", 70);
    WindowBuilder::Label("SetNameText", item->transform(), {0, 0}, {860, 70}, 40);
    window->mChestInfoListView = list;
}

} // namespace Game
