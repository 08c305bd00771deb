/*
 * Runs a season pass on top of the player's saved record and the season's table row. Init caches
 * both pointers and the instance methods work through them, so they do nothing useful before it or
 * when either is missing. Points first gather in getExp; AddExp and ApplyExp work on exp and level
 * through BattlePassRules, and a reached level can then be claimed. Methods that edit the record
 * here mark it dirty afterwards, while the shared rules receive the sync kind for theirs.
 */
#include "game/activities/SeasonBattlePassActivity.h"

#include "game/activities/ActivityMgr.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/BattlePassRules.h"
#include "game/core/window/UIMgr.h"
#include "game/save/BattlePassData.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/PlayerGetRewardUI.h"

namespace Game {

namespace {

constexpr const char* kProductName = "SeasonBP";

// Level rows of all seasons share one table, keyed by season and level together: level 7 of season
// 3 has the ID 3 * kPremiumOffset + 7. Null means there is no such level or no table manager.
BattlePassLevel_TableItem* LevelRow(std::int32_t season, std::int32_t level) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->battlePassLevelTable.GetItemByID(season * BattlePassRules::kPremiumOffset + level)
                  : nullptr;
}

} // namespace

BattlePassData* SeasonBattlePassActivity::SeasonRecord() {
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    return data ? data->activityData.battlePassData.get() : nullptr;
}

SeasonBattlePassActivity* SeasonBattlePassActivity::Current() {
    ActivityMgr* activities = ActivityMgr::Instance();
    return activities ? dynamic_cast<SeasonBattlePassActivity*>(activities->GetActivity(ActivityType::BattlePass))
                      : nullptr;
}

// Looks the row up by the ID stored in the record, not by the running activity, so after OnEnd has
// stored 0 it no longer finds the ended season's row.
BattlePassInfo_TableItem* SeasonBattlePassActivity::SeasonRow(const BattlePassData* record) {
    TableMgr* tables = TableMgr::Instance();
    return record && tables ? tables->battlePassInfoTable.GetItemByID(record->id) : nullptr;
}

void SeasonBattlePassActivity::MarkDirty() { ActivityScreens::MarkDirty(SyncDataKind::BattlePassData); }

engine::DateTime SeasonBattlePassActivity::GetEndTime() const {
    return activityInfo ? activityInfo->endTime : engine::DateTime::MinValue;
}

bool SeasonBattlePassActivity::IsCompleted() const {
    // CheckFinished is not const, so the cast lets this const query share its test.
    return const_cast<SeasonBattlePassActivity*>(this)->CheckFinished();
}

void SeasonBattlePassActivity::Init(const ActivityInfo& info) {
    ActivityBase::Init(info);
    activityType = ActivityType::BattlePass;
    passData = SeasonRecord();
    TableMgr* tables = TableMgr::Instance();
    passInfo = tables ? tables->battlePassInfoTable.GetItemByID(info.activityID) : nullptr;
    if (passInfo && passData) EnterSeason(info);
}

void SeasonBattlePassActivity::EnterSeason(const ActivityInfo& info) {
    // An equal ID means the season was already entered, and Init may run again without touching
    // levels, claims or the premium flag.
    if (passData->id == info.activityID) return;
    passData->id = info.activityID;
    passData->level = 0;
    passData->exp = 0;
    passData->getExp = 0;
    passData->isFinish = false;
    passData->isBuy = false;
    passData->isOpen = true;
    passData->rewardLevelList.clear();
    // The starting points must come after getExp is cleared, or the reset would wipe them. They
    // are pending points, so the season still begins at level 0.
    AddBonusExp(BattlePassRules::kStartPoints);
    ActivityScreens::SetStat(StatKey::OpenBpUI, 0);
    MarkDirty();
    ActivityScreens::RefreshMainScreen(EntranceType::SeasonBp);
}

std::string SeasonBattlePassActivity::GetTokenIcon() const { return passInfo ? passInfo->coin : ""; }

std::string SeasonBattlePassActivity::GetUIName() const { return passInfo ? passInfo->ui : ""; }

std::string SeasonBattlePassActivity::GetButtonIcon() const { return passInfo ? passInfo->buttonIcon : ""; }

void SeasonBattlePassActivity::OpenUI(const std::any& argument) {
    if (UIMgr* windows = UIMgr::Instance(); windows && passInfo) windows->Open(passInfo->ui, argument);
}

void SeasonBattlePassActivity::OnEnd() {
    if (!passData) return;
    // With the ID at 0, the next Init with a nonzero activity ID goes through the full reset in
    // EnterSeason, even if it names the same season again.
    passData->id = 0;
    passData->isOpen = false;
    ActivityScreens::RefreshMainScreen();
    if (passInfo) ActivityScreens::CloseWindow(passInfo->ui);
    MarkDirty();
}

bool SeasonBattlePassActivity::AddPoints(int points) {
    // Points earned after the season closed or the pass was finished are refused, and the caller
    // learns it from the result. AddBonusExp skips this gate.
    if (!passData || !passData->isOpen || passData->isFinish) return false;
    AddBonusExp(points);
    return true;
}

void SeasonBattlePassActivity::AddBonusExp(int points) {
    if (!passData) return;
    passData->getExp += points;
    MarkDirty();
}

// ApplyExp expects the whole experience of the current level, not the gain: with 30 stored and 50
// earned it receives 80.
bool SeasonBattlePassActivity::AddExp(int experience) { return passData && ApplyExp(experience + passData->exp); }

bool SeasonBattlePassActivity::ApplyExp(int total) {
    if (!passData || !passInfo) return false;
    const std::int32_t season = passData->id;
    return BattlePassRules::ApplyExp(*passData, total, passInfo->expLevel, passInfo->maxLevel,
                                     [season](std::int32_t level) { return LevelRow(season, level + 1) != nullptr; });
}

bool SeasonBattlePassActivity::CheckFinished() {
    return passData && passInfo &&
           BattlePassRules::CheckFinished(*passData, passInfo->maxLevel, SyncDataKind::BattlePassData);
}

std::int32_t SeasonBattlePassActivity::GetSkipAllCost() const {
    // Each missing level costs the same: with a base cost of 100, a last level of 30 and level 12
    // reached, the price is 100 * 18 = 1800.
    return passData && passInfo ? passInfo->levelBaseCost * (passInfo->maxLevel - passData->level) : 0;
}

bool SeasonBattlePassActivity::SkipAllLevels() {
    return passData && passInfo &&
           BattlePassRules::SkipAll(*passData, passInfo->maxLevel, GetSkipAllCost(), SyncDataKind::BattlePassData);
}

bool SeasonBattlePassActivity::HasClaimableReward() const {
    return passData && passInfo && BattlePassRules::HasClaimableReward(*passData, passInfo->maxLevel);
}

bool SeasonBattlePassActivity::ClaimLevelReward(int level, bool premium) {
    // The checks run from cheap to final: the level must be reached, its row must exist, premium
    // must be owned and the claim must be new. Only then is anything granted.
    if (!passData || !passInfo || passData->level < level) return false;
    const BattlePassLevel_TableItem* row = LevelRow(passData->id, level);
    if (!row) return false;
    if (premium && !passData->isBuy) {
        if (UIMgr* windows = UIMgr::Instance()) windows->Open(passInfo->premuimUI);
        return false;
    }
    // Free and premium claims share one numbering, and the offset keeps them apart: level 7 is
    // claimed as 7 for free and as kPremiumOffset + 7 for premium.
    const std::int32_t claimId = premium ? BattlePassRules::kPremiumOffset + level : level;
    if (BattlePassRules::IsClaimed(*passData, claimId)) return false;
    BattlePassRules::GrantLevel(*passData, claimId, premium ? row->rewardHighArr : row->rewardLowArr, premium, claimId,
                                SyncDataKind::BattlePassData);
    return true;
}

void SeasonBattlePassActivity::BuyPremium() {
    const std::string product = passInfo ? BattlePassRules::ProductText(passInfo->productId) : "";
    if (product.empty()) return;
    // No order exists yet at this point, hence nullopt; OnPremiumBought reports again with the
    // order once the purchase has succeeded.
    BattlePassRules::ReportPurchase(product, kProductName, std::nullopt);
    // The callback captures nothing and looks the activity up again, so it holds no pointer to an
    // object that may be gone when the answer arrives.
    BattlePassRules::RequestPurchase(product, kSeasonProduct, [](bool success, const std::string& order) {
        // The season may have ended while the store answered.
        ActivityMgr* activities = ActivityMgr::Instance();
        auto* pass = activities
                         ? dynamic_cast<SeasonBattlePassActivity*>(activities->GetActivity(ActivityType::BattlePass))
                         : nullptr;
        if (pass) pass->OnPurchaseResult(success, order);
    });
}

void SeasonBattlePassActivity::OnPurchaseResult(bool success, const std::string& message) {
    // A failed purchase ends here without changing the record. On success the message carries the
    // order.
    if (!success || !passInfo) return;
    OnPremiumBought(BattlePassRules::ProductText(passInfo->productId), message, true, true);
}

void SeasonBattlePassActivity::OnPremiumBought(const std::string& product, const std::string& order, bool showReward,
                                               bool report) {
    if (!passData) return;
    // Premium is stored before the optional steps, so it is unlocked even when showReward and
    // report are both false.
    passData->isBuy = true;
    MarkDirty();
    if (showReward) BattlePassRules::ShowPremiumReward();
    if (report) BattlePassRules::ReportPurchase(product, kProductName, order);
}

} // namespace Game
