/*
 * Shows and sells one shop row, which is either energy for diamonds or diamonds for money.
 * SetItemData stores the row, and RefreshPrice works out the price and keeps it in cost, which
 * BuyPower then charges without asking again. Energy is granted at once, while a diamond purchase
 * is granted in a callback from the purchase module. Both paths end by opening the reward window.
 */
#include "game/shop/ShopItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/LocalizationMgr.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/shop/DiamondShortage.h"
#include "game/shop/PackPurchase.h"
#include "game/shop/ShopReports.h"
#include "game/shop/ShopUI.h"
#include "game/tables/TableMgr.h"
#include "game/ui/PlayerGetRewardUI.h"
#include "game/core/window/UIMgr.h"

#include <map>

namespace Game::UI {

namespace {

constexpr int kPowerRow = 2;
constexpr int kShopPlace = 1;
// Used only in the reports; the energy actually granted comes from the row's reward list.
constexpr int kPowerAmount = 90;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Ids missing from the table give ProductId::NONE, so a new diamond row needs an entry here to get
// its own product.
ProductId DiamondProductOf(int purchaseItemId) {
    static const std::map<int, ProductId> kProducts = {
        {2, ProductId::DiamondStore_199},   {5, ProductId::DiamondStore_499},   {10, ProductId::DiamondStore_999},
        {20, ProductId::DiamondStore_1999}, {21, ProductId::DiamondStore_4999}, {22, ProductId::DiamondStore_9999}};
    const auto found = kProducts.find(purchaseItemId);
    return found == kProducts.end() ? ProductId::NONE : found->second;
}

void AddStat(StatKey key) {
    if (UserDataManager* store = UserDataManager::Instance())
        store->AddStatInt(key, 1, false, StoreCategory::Statistics);
}

} // namespace

void ShopItemUI::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnItemClick(); });
}

void ShopItemUI::SetItemData(const DiamondStore_TableItem& item) {
    row = &item;
    // The count is the text after the first underscore: "3_90" shows "90", and a string without an
    // underscore shows nothing.
    const auto split = item.rewardStr.find('_');
    if (itemNumText) itemNumText->SetText(split == std::string::npos ? "" : item.rewardStr.substr(split + 1));
    RefreshPrice();
}

void ShopItemUI::RefreshPrice() {
    if (!row) return;
    if (row->type == kPowerRow) {
        const PowerMgr* power = PowerMgr::Instance();
        const bool free = power && power->CanGetFreePower();
        SetShown(freeTextObj, free);
        SetShown(diamondObj, !free);
        if (itemPriceText) itemPriceText->gameObject()->SetActive(!free);
        if (free) {
            // A zero cost is how BuyPower recognises the free claim.
            cost = 0;
        } else if (!row->costItem.empty() && power) {
            cost = power->GetNextBuyPrice();
            if (itemPriceText) itemPriceText->SetText(std::to_string(cost));
        }
        return;
    }
    SetShown(diamondObj, false); // sold for money
    SetShown(freeTextObj, false);
    PackPurchase::ShowPrice(itemPriceText.get(), row->purchaseItemId);
}

void ShopItemUI::OnItemClick() {
    if (!row) return;
    if (row->type == kPowerRow)
        BuyPower();
    else
        BuyDiamonds();
}

// A positive cost spends diamonds and raises the day's buy count; a zero cost uses up the free
// claim instead. The rest, from statistics to rewards, is shared by both.
void ShopItemUI::BuyPower() {
    PlayerMgr* player = PlayerMgr::Instance();
    PowerMgr* power = PowerMgr::Instance();
    if (!player || !power) return;
    // Checked before anything changes, so a shortage leaves balance, counters and statistics as
    // they were.
    if (player->GetDiamonds() < cost) {
        DiamondShortage::Show(*this);
        return;
    }
    if (cost > 0) {
        player->SpendCurrency(CurrencyType::DIAMOND, cost, true);
        ShopReports::Event("brick_consume_diamond", {{"type", "1"}, {"number", std::to_string(cost)}});
        power->AddDayBuyCount();
    } else {
        power->MarkFreePowerTaken();
        ShopReports::Event("free_energy", {{"type", "15"}, {"number", std::to_string(kPowerAmount)}});
    }
    // RefreshPrice below overwrites cost with the next price, so the amount paid is kept for the
    // exchange report at the end.
    const int paid = cost;
    if (UIMgr* windows = UIMgr::Instance()) windows->Close("PowerPopUI");
    AddStat(StatKey::DayBuyPowerNum);
    AddStat(StatKey::AllBuyPowerNum);
    // Runs after the buy count or free claim has been recorded, so the cell shows the price of the
    // following purchase.
    RefreshPrice();
    for (const RewardItem& reward : row->rewardList)
        player->AddReward(reward.itemType, reward.count, RewardSource::PowerStore, false);
    ShopUI::OpenRewards(row->rewardList);
    AddStat(StatKey::DiamondExchangePower);
    ShopReports::DiamondExchange(3, 5, kPowerAmount, paid);
}

void ShopItemUI::BuyDiamonds() {
    // The callback captures the table row and not the cell, so it still grants what was bought if
    // the cell has been destroyed or given another row by then.
    const DiamondStore_TableItem* bought = row;
    PackPurchase::Buy(kShopPlace, row->purchaseItemId, row->purchaseItemId, DiamondProductOf(row->purchaseItemId),
                      [bought](const std::string&) {
                          if (PlayerMgr* player = PlayerMgr::Instance())
                              for (const RewardItem& reward : bought->rewardList)
                                  player->AddReward(reward.itemType, reward.count, RewardSource::DiamondStore, false);
                          ShopUI::OpenRewards(bought->rewardList);
                      });
}

} // namespace Game::UI
