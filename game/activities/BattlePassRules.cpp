/*
 * Holds the pass rules as functions over a record the caller passes in, so passes with different
 * storage can share them. Points become levels in ApplyExp, and reached levels become rewards
 * through IsClaimed and GrantLevel, with rewardLevelList remembering what was taken. Functions
 * that take a SyncDataKind mark that data as changed; writing the record itself is left to the
 * caller. The purchase functions report, request and show premium but don't set isBuy.
 */
#include "game/activities/BattlePassRules.h"

#include "game/activities/ActivityScreens.h"
#include "game/activities/RewardReveal.h"
#include "game/core/CallLog.h"
#include "game/core/StorePurchases.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/UIMgr.h"
#include "game/save/BattlePassData.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/ui/PlayerGetRewardUI.h"

#include <algorithm>
#include <string>

namespace Game {

namespace {

constexpr int kClaimGuide = 25;

// Runs when the reward window closes and shows the guide only to players who haven't finished it.
void ShowClaimGuide() {
    const PlayerMgr* player = PlayerMgr::Instance();
    if (player && !player->IsGuideFinished(kClaimGuide))
        if (GuideMgr* guide = GuideMgr::Instance()) guide->ShowGuide(kClaimGuide);
}

} // namespace

// Spends the points one level at a time by calling itself with the rest. With expLevel 100, level
// 3 and a total of 250, it goes to level 4 with 150, then to level 5 with 50 left in exp. True
// means at least one level was gained; nextRow answering false stops it before exp is written.
bool BattlePassRules::ApplyExp(BattlePassData& pass, std::int32_t total, std::int32_t expLevel, std::int32_t maxLevel,
                               const NextRow& nextRow) {
    if (!nextRow(pass.level)) return false;
    pass.exp = total;
    // The check for zero or less also ends the recursion, as subtracting such an expLevel would
    // never use up the total.
    if (expLevel <= 0 || total < expLevel) return false;
    pass.level += 1;
    ApplyExp(pass, total - expLevel, expLevel, maxLevel, nextRow);
    if (pass.level >= maxLevel) pass.isFinish = true;
    return true;
}

bool BattlePassRules::CheckFinished(BattlePassData& pass, std::int32_t maxLevel, SyncDataKind kind) {
    if (pass.isFinish) return true;
    if (pass.level < maxLevel) return false;
    pass.isFinish = true;
    ActivityScreens::MarkDirty(kind);
    return true;
}

bool BattlePassRules::IsClaimed(const BattlePassData& pass, std::int32_t claimId) {
    return std::find(pass.rewardLevelList.begin(), pass.rewardLevelList.end(), claimId) != pass.rewardLevelList.end();
}

bool BattlePassRules::HasClaimableReward(const BattlePassData& pass, std::int32_t maxLevel) {
    // Starts at 1 because level 0 has no reward to claim; premium rewards count only once premium
    // is bought.
    for (std::int32_t level = 1; level <= pass.level; ++level) {
        if (!IsClaimed(pass, level)) return true;
        if (pass.isBuy && !IsClaimed(pass, kPremiumOffset + level)) return true;
    }
    if (pass.level >= maxLevel && pass.isFinish) return false;
    // Pending points count too, so the answer can be true with every reached level claimed, unless
    // the pass is already finished at its last level.
    return pass.exp + pass.getExp > kRedDotPoints;
}

std::vector<RewardItem> BattlePassRules::Pairs(const std::vector<int>& flat) {
    std::vector<RewardItem> rewards;
    // Reads type and count in pairs: {1, 50, 3, 2, 7} gives 50 of type 1 and 2 of type 3, and the
    // unpaired 7 is dropped. Testing i + 1 also keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
        rewards.emplace_back(static_cast<ItemType>(flat[i]), flat[i + 1]);
    return rewards;
}

bool BattlePassRules::SkipAll(BattlePassData& pass, std::int32_t maxLevel, std::int32_t cost, SyncDataKind kind) {
    PlayerMgr* player = PlayerMgr::Instance();
    // All refusals come before any diamonds are spent. Passing CheckFinished also means the level
    // is below maxLevel, so at least one level is left to buy.
    if (CheckFinished(pass, maxLevel, kind) || cost <= 0 || !player) return false;
    if (player->GetDiamonds() < cost) return false;
    // Taken before pass.level changes, as the exchange report needs the number of levels bought.
    const std::int32_t levels = maxLevel - pass.level;
    AnalyticsReports* analytics = AnalyticsReports::Get();
    if (analytics) analytics->ReportDiamondExchange(2, 3, levels * kStartPoints, cost);
    player->SpendCurrency(CurrencyType::DIAMOND, cost, true);
    if (analytics) analytics->ReportEvent("brick_consume_diamond", {{"type", "5"}, {"number", std::to_string(cost)}});
    pass.getExp = kStartPoints; // completes the last level where it needs no more than that
    // Stops one level short: for a maxLevel of 30 the pass goes to 29 with no points, and the
    // pending getExp is there to fill the last level.
    pass.level = maxLevel - 1;
    pass.exp = 0;
    ActivityScreens::MarkDirty(kind);
    if (UIMgr* windows = UIMgr::Instance()) windows->SendEvent(GameEventId::BATTLEPASS_SKIPLEVEL);
    return true;
}

// Grants without checking for an earlier claim, so the caller must test IsClaimed with the same
// claimId first, as ClaimLevelReward does.
void BattlePassRules::GrantLevel(BattlePassData& pass, std::int32_t claimId, const std::vector<int>& flat, bool premium,
                                 std::optional<std::int32_t> rewardLevel, SyncDataKind kind) {
    const std::vector<RewardItem> rewards = Pairs(flat);
    PlayerMgr* player = PlayerMgr::Instance();
    AnalyticsReports* analytics = AnalyticsReports::Get();
    for (const RewardItem& reward : rewards) {
        if (player)
            player->AddReward(reward.itemType, reward.count, premium ? RewardSource::HighBp : RewardSource::BP, false);
        // Skips only the report; the reward above has already been given.
        if (!analytics) continue;
        AnalyticsReports::Properties properties{{"type", premium ? "2" : "1"},
                                                {"reward", std::to_string(static_cast<int>(reward.itemType))},
                                                {"number", std::to_string(reward.count)},
                                                {"player_level", std::to_string(player ? player->GetPlayerLevel() : 0)},
                                                {"BP_level", std::to_string(pass.level)}};
        if (rewardLevel) properties.emplace_back("reward_level", std::to_string(*rewardLevel));
        properties.emplace_back("BP_season", std::to_string(pass.id));
        analytics->ReportEvent("brick_BP", properties);
    }
    if (UI::PlayerGetRewardUI* window = RewardReveal::ShowAll(rewards, NewSetSource::BattlePassUI, true))
        window->OnCloseAction = &ShowClaimGuide;
    pass.rewardLevelList.push_back(claimId);
    ActivityScreens::MarkDirty(kind);
}

void BattlePassRules::ReportPurchase(const std::string& product, const char* name,
                                     const std::optional<std::string>& order) {
    AnalyticsReports* analytics = AnalyticsReports::Get();
    if (!analytics) return;
    // The presence of an order, even an empty one, selects the result report; nullopt selects the
    // click report.
    if (order)
        analytics->ReportPurchaseResult(3, 1, product, name, *order);
    else
        analytics->ReportPurchaseClick(3, 1, product, name);
}

void BattlePassRules::ShowPremiumReward() {
    UIMgr* windows = UIMgr::Instance();
    auto* window = windows ? dynamic_cast<UI::PlayerGetRewardUI*>(
                                 windows->Open("PlayerGetRewardUI", std::vector<RewardItem>{{ItemType::BP_PREMUIM, 1}}))
                           : nullptr;
    if (!window) return;
    // The premium event waits until the player closes the window, and UIMgr is looked up again
    // then instead of being kept from now.
    window->OnCloseAction = [] {
        if (UIMgr* open = UIMgr::Instance()) open->SendEvent(GameEventId::BATTLEPASS_PREMUIM);
    };
}

void BattlePassRules::RequestPurchase(const std::string& product, int productId,
                                      std::function<void(bool success, const std::string& order)> onResult) {
    CallLog::Record("PayMgr.Purchase(" + product + "," + std::to_string(productId) + ")");
    // The shop's purchase module answers on the main thread.
    if (StorePurchases* pay = StorePurchases::Get()) pay->Purchase(product, productId, std::move(onResult));
}

std::string BattlePassRules::ProductText(std::int32_t purchaseItemId) {
    TableMgr* tables = TableMgr::Instance();
    const PurchaseItem_TableItem* row = tables ? tables->purchaseItemTable.GetItemByID(purchaseItemId) : nullptr;
    // Empty text stands for a missing row, and BuyPremium stops on it before reporting or
    // requesting anything.
    return row ? row->productStrEn : "";
}

} // namespace Game
