/*
 * Runs one shop cell, from showing a table row to paying for it and handing over the item. SetData
 * keeps the row; a click parses its price again, stores currency, price and balance in the cell,
 * and then either completes the purchase or opens the top-up window. Both paths end in
 * ReportPurchase and then Deliver. The report reads the stored amounts, so they must be set before
 * it runs.
 */
#include "game/profile/AvatarShopItemData.h"

#include "engine/core/Debug.h"
#include "engine/ui/Button.h"
#include "game/content/ResourceMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/types/GameEventId.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/profile/AvatarReports.h"
#include "game/profile/AvatarShopModule.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/FillingCoinUI.h"
#include "game/shop/PriceInfo.h"
#include "game/tables/TableMgr.h"

#include <vector>

namespace Game::UI {

namespace {

// A cost text split into its parts: amountText is the tail as written, for the label, and amount
// is its number, for paying.
struct Price {
    CurrencyType currency = CurrencyType::Undefine;
    std::string amountText;
    int amount = 0;
};

// Splits at the first underscore: "5_300" gives the currency numbered 5, the text "300" and the
// amount 300. A text without an underscore gives nullopt, and so does a part that std::stoi cannot
// read or that does not fit an int, since its exceptions are caught here.
std::optional<Price> PriceOf(const std::string& costStr) {
    const std::size_t split = costStr.find('_');
    if (costStr.empty() || split == std::string::npos) return std::nullopt;
    Price price;
    try {
        price.currency = static_cast<CurrencyType>(std::stoi(costStr.substr(0, split)));
        price.amountText = costStr.substr(split + 1);
        price.amount = std::stoi(price.amountText);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return price;
}

} // namespace

// The braces follow the member order of KindInfo: title key, preview scale, report code, exchange
// type, exchange state. A drawing thus gets scale 0.25, report code 11, the number of its own coin
// kind as exchange type, and state 8.
AvatarShopItemData::KindInfo AvatarShopItemData::InfoOf(ItemType kind) {
    switch (kind) {
    case ItemType::PLAYER_ICON:
        return {"Reward_type_icon", 1.4f, 2, static_cast<int>(ItemType::ICON_COIN), 7};
    case ItemType::PLAYER_BANNER:
        return {"Reward_type_banner", 1.0f, 3, static_cast<int>(ItemType::BANNER_COIN), 7};
    case ItemType::PLAYER_BACKGROUND:
        return {"Reward_type_backgroud", 1.4f, 4, static_cast<int>(ItemType::BACKGROUND_COIN), 7};
    case ItemType::INGAME_DRAWING:
        return {"Reward_type_drawing", 0.25f, 11, static_cast<int>(ItemType::DRAWING_COIN), 8};
    case ItemType::INGAME_EFFECT:
        return {"Reward_type_effect", 0.7f, 12, static_cast<int>(ItemType::EFFECT_COIN), 8};
    case ItemType::INGAME_DESKTOP:
        return {"Reward_type_table", 0.45f, 13, static_cast<int>(ItemType::DESKTOP_COIN), 8};
    case ItemType::INGAME_TRAY:
        return {"Reward_type_tray", 0.32f, 14, static_cast<int>(ItemType::TRAY_COIN), 8};
    // These kinds share the result after the switch, whose null title key and report code 0 make
    // SetData skip the title and ReportPurchase send nothing. With no default label, a compiler
    // that warns about switches can point out a new kind not listed here.
    case ItemType::Undefine:
    case ItemType::LIKE:
    case ItemType::DIAMOND:
    case ItemType::COIN:
    case ItemType::KEY:
    case ItemType::SET:
    case ItemType::POWER:
    case ItemType::TREASURE_BOX:
    case ItemType::TIPITEM:
    case ItemType::EXP:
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
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN:
    case ItemType::MULTIPLE_SETS:
    case ItemType::COMPLETE_CHAPTER:
        break;
    }
    return {nullptr, 1.0f, 0, static_cast<int>(kind), 8};
}

void AvatarShopItemData::Awake() {
    if (engine::Transform* buy = transform()->Find("BuyBtn"))
        if (auto* button = buy->gameObject()->GetComponent<engine::ui::Button>())
            button->onClick.AddListener([this] { OnShopItemClick(); });
}

void AvatarShopItemData::SetData(const AvatarShop_TableItem* shown) {
    // The pointer is kept, not a copy, so the table row must outlive its use by the cell. Passing
    // null makes later clicks do nothing, while the widgets keep what they last showed.
    row = shown;
    if (!row) return;
    const std::optional<RewardItem> item = AvatarShopModule::ItemOf(*row);
    const KindInfo info = InfoOf(item ? item->itemType : ItemType::Undefine);
    if (titleText && info.titleKey) titleText->SetText(LocalizationMgr::GetText(info.titleKey));
    // An unreadable price leaves the cost widgets as they were; the title and preview do not
    // depend on it.
    if (const std::optional<Price> price = PriceOf(row->costStr)) {
        ResourceMgr* resources = ResourceMgr::Instance();
        if (costIcon && resources)
            costIcon->sprite = resources->GetAtlasSprite("Icon", PlayerMgr::GetCurrencyIconName(price->currency));
        if (costText) costText->SetText(price->amountText);
    }
    if (!rewardImageUI || !item) return;
    rewardImageUI->LoadRewardInfo(item->itemType, item->count, false, info.previewScale, false, false);
    // Runs after the preview is loaded, so it reaches the buttons present by then. The buy button
    // is a sibling of the preview, not a child, and stays active.
    for (engine::ui::Button* button : rewardImageUI->GetComponentsInChildren<engine::ui::Button>())
        button->SetInteractable(false);
}

// Buys at once when the balance covers the price. Otherwise it opens the top-up window and leaves
// the rest of the purchase to OnTopUpDone.
void AvatarShopItemData::OnShopItemClick() {
    engine::Debug::Log("AvatarShopItemData OnShopItemClick");
    if (!row) return;
    const std::optional<Price> price = PriceOf(row->costStr);
    if (!price) return;
    currencyType = price->currency;
    needNum = price->amount;
    haveCostNum = 0;
    PlayerMgr* player = PlayerAccess::Player();
    if (currencyType != CurrencyType::Undefine && player) {
        haveCostNum = player->GetCurrency(currencyType);
        // A balance equal to the price is enough. With a price of 300 and 120 coins held, the
        // window is asked for the missing 180.
        if (haveCostNum < needNum) {
            UIMgr* windows = UIMgr::Instance();
            auto* topUp =
                windows ? dynamic_cast<FillingCoinUI*>(windows->Open(
                              "FillingCoinUI", PriceInfo(needNum - haveCostNum, currencyType, StoreKind::AvatarStore)))
                        : nullptr;
            // The callback runs later, when the cell may be gone, so it holds a Ref and tests it
            // instead of capturing this.
            if (topUp)
                topUp->OnClick = [cell = engine::Ref<AvatarShopItemData>(this)] {
                    if (cell) cell->OnTopUpDone();
                };
            // Leaves even if the window did not open, so nothing is spent or delivered without the
            // coins.
            return;
        }
        player->SpendCurrency(currencyType, needNum, true);
    }
    // Reported before delivery, so the owned count in the report does not include the item being
    // bought.
    ReportPurchase(0);
    Deliver();
}

// Finishes a purchase after the top-up, using the amounts stored by the click. The balance is not
// read again: 300 needed and 120 held at the click still gives 180 missing, and the diamond cost
// is worked out from that same 180 for the exchange report.
void AvatarShopItemData::OnTopUpDone() {
    ReportPurchase(1);
    const std::optional<RewardItem> item = row ? AvatarShopModule::ItemOf(*row) : std::nullopt;
    const KindInfo info = InfoOf(item ? item->itemType : ItemType::Undefine);
    const int missing = needNum - haveCostNum;
    const int cost = FillingCoinUI::DiamondsFor(PriceInfo(missing, currencyType, StoreKind::AvatarStore));
    AvatarReports::DiamondExchange(info.exchangeType, info.exchangeState, missing, cost);
    Deliver();
}

// The diamond argument is 0 when the balance covered the price and 1 after a top-up.
void AvatarShopItemData::ReportPurchase(int diamond) const {
    const std::optional<RewardItem> item = row ? AvatarShopModule::ItemOf(*row) : std::nullopt;
    if (!item) return;
    const KindInfo info = InfoOf(item->itemType);
    PlayerMgr* player = PlayerAccess::Player();
    RecordMap<AvatarData>* owned =
        player ? player->GetAvatarDictionary(AvatarShopModule::GetPartType(item->itemType)) : nullptr;
    // A kind without a report code sends nothing, and neither does a player who owns no item of
    // this kind yet.
    if (!info.reportCode || !owned || owned->Count() == 0) return;
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent(
            "avatar_shop", AnalyticsReports::Properties{{"type", std::to_string(info.reportCode)},
                                                        {"state", std::to_string(item->count)},
                                                        {"cost_type", std::to_string(static_cast<int>(currencyType))},
                                                        {"cost_num", std::to_string(needNum)},
                                                        {"diamond", std::to_string(diamond)},
                                                        {"num_avatar", std::to_string(owned->Count())}});
}

// The reward is added before the event goes out, so listeners that read the owned items again find
// the new one. A row that names no item stops early, with no event and no reward window.
void AvatarShopItemData::Deliver() const {
    const std::optional<RewardItem> item = row ? AvatarShopModule::ItemOf(*row) : std::nullopt;
    if (!item) return;
    if (PlayerMgr* player = PlayerAccess::Player())
        player->AddReward(item->itemType, item->count, RewardSource::Undefine, false);
    UIMgr* windows = UIMgr::Instance();
    if (!windows) return;
    windows->SendEvent(GameEventId::BUY_AVATAR_SUCCESS);
    windows->Open("PlayerGetRewardUI", std::vector<RewardItem>{*item});
}

void AvatarShopItemData::BuildCell(engine::GameObject& cell) {
    auto* data = cell.AddComponent<AvatarShopItemData>();
    WindowBuilder::Panel("Face", cell.transform(), {0, 0}, {460, 420}, engine::Color::white());
    data->titleText = WindowBuilder::Label("Title", cell.transform(), {0, 170}, {420, 60}, 36);
    engine::RectTransform* preview = WindowBuilder::Rect("Reward", cell.transform(), {0, 20}, {220, 220});
    // This has to come first, because the next line looks up the RewardImageUI on the same object.
    RewardImageUI::BuildTemplate(*preview->gameObject());
    data->rewardImageUI = preview->gameObject()->GetComponent<RewardImageUI>();
    // Awake finds the button by this name as a direct child of the cell; renaming or nesting it
    // would leave the cell without a buy action.
    engine::ui::Button* buy = WindowBuilder::TextButton("BuyBtn", cell.transform(), {0, -160}, {300, 90}, "");
    data->costIcon = WindowBuilder::Panel("CostIcon", buy->transform(), {-80, 0}, {60, 60}, engine::Color::white());
    data->costText = WindowBuilder::Label("CostText", buy->transform(), {40, 0}, {160, 70}, 40);
}

} // namespace Game::UI
