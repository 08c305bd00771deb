/*
 * Runs the standing pass and the carnival wheel over two saved records. StartStanding loads them,
 * Init reads the table constants, and OpenPeriods then starts whichever period isn't running, so
 * that order matters. After that the daily refresh closes ended periods, builds a new wheel round
 * and opens the next period. Rules shared with other passes live in BattlePassRules and the
 * wheel's slots in SpinWheelRecord, while this class checks for the record first and saves after
 * most changes.
 */
#include "game/activities/BattlePassMgr.h"

#include "engine/core/Debug.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/BattlePassRules.h"
#include "game/activities/SpinWheelRecord.h"
#include "game/activities/StandingPassStore.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/window/UIMgr.h"
#include "game/net/EntranceClocks.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/BattlePassData.h"
#include "game/save/SpinData.h"
#include "game/tables/TableMgr.h"
#include "game/ui/PlayerGetRewardUI.h"

namespace Game {

namespace {

constexpr const char* kProductName = "BP";
constexpr const char* kCarnivalWindow = "BrickCarnivalUI";

// Server time decides the periods; the device clock is used only while there is no ServerTimeMgr.
engine::DateTime Now() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    return time ? time->Now() : engine::DateTime::Now();
}

BattlePassLevel_TableItem* LevelRow(std::int32_t level) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->battlePassLevelTable.GetItemByID(level) : nullptr;
}

// Returns a copy of the group's row list, empty when the tables or the group are missing.
std::vector<SpinReward_TableItem*> CarnivalRows() {
    TableMgr* tables = TableMgr::Instance();
    const auto* rows = tables ? tables->spinRewardTable.GetGroup(BattlePassMgr::kCarnivalGroup) : nullptr;
    return rows ? *rows : std::vector<SpinReward_TableItem*>{};
}

} // namespace

BattlePassMgr::BattlePassMgr() = default;

BattlePassMgr::~BattlePassMgr() {
    // Only a module that registered itself has a listener to remove, and ServerTimeMgr may already
    // be gone by then.
    if (listening_)
        if (ServerTimeMgr* time = ServerTimeMgr::Instance())
            time->RemoveRefreshListener(this, &BattlePassMgr::OnRefresh);
}

void BattlePassMgr::Save() const {
    StandingPassStore::Save(passData, carnivalData);
    ActivityScreens::MarkDirty(SyncDataKind::None);
}

namespace {

MainScreenEntry StandingEntry(const char* name, int slot, EntranceType type, const char* icon, const char* label,
                              const char* window, bool (BattlePassMgr::*open)() const) {
    MainScreenEntry entry;
    entry.name = name;
    entry.slot = slot;
    entry.type = type;
    entry.icon = icon;
    entry.label = label;
    entry.window = window;
    // Captures just the member pointer and looks the module up at each call, so an entry may
    // outlive the module; with no module it answers false.
    entry.shownWhen = [open] {
        const BattlePassMgr* standing = BattlePassMgr::Instance();
        return std::optional<bool>(standing && (standing->*open)());
    };
    return entry;
}

} // namespace

void BattlePassMgr::RegisterScreenEntries() {
    MainScreenEntry pass =
        StandingEntry("BpBtn", 6, EntranceType::Bp, "ui_BP", "Pass+", "BattlePassUI", &BattlePassMgr::IsPassOpen);
    pass.timeLeft = EntranceClocks::StoredEnd();
    MainScreenEntries::Add(std::move(pass));
    MainScreenEntry carnival = StandingEntry("BrickCarnivalBtn", 7, EntranceType::BrickCarnival, "ui_gold", "Carnival",
                                             "BrickCarnivalUI", &BattlePassMgr::IsCarnivalOpen);
    carnival.timeLeft = EntranceClocks::NextDay();
    MainScreenEntries::Add(std::move(carnival));
}

void BattlePassMgr::StartStanding() {
    RegisterScreenEntries();
    // The records are allocated once and later overwritten in place, so pointers that screens took
    // from passData or carnivalData stay valid across logins.
    if (!savedPass_) {
        savedPass_ = std::make_unique<BattlePassData>();
        savedCarnival_ = std::make_unique<SpinData>();
    }
    // Each login reads its own player's records; the objects stay, for the screens that hold them.
    *savedPass_ = BattlePassData();
    *savedCarnival_ = SpinData();
    StandingPassStore::Load(*savedPass_, *savedCarnival_);
    passData = savedPass_.get();
    carnivalData = savedCarnival_.get();
    Init();
    OpenPeriods();
}

// Each start is tried only when the matching check finds no open period, so calling this again
// during a running period changes nothing. The maxLevel test keeps a pass from starting before its
// info row was read.
bool BattlePassMgr::OpenPeriods() {
    bool started = false;
    if (passData && maxLevel > 0 && !CheckPassOpen()) {
        StartPass();
        started = true;
    }
    if (carnivalData && !CheckCarnivalOpen()) {
        StartCarnival();
        // StartCarnival gives up without its SpinInfo row, so the open flag, not the call, tells
        // whether a period began.
        started = carnivalData->isOpen || started;
    }
    if (started) ActivityScreens::RefreshMainScreen();
    return started;
}

bool BattlePassMgr::HasPass(const char* operation) const {
    if (passData) return true;
    engine::Debug::Log(std::string("BattlePassMgr.") + operation + ": no pass record");
    return false;
}

bool BattlePassMgr::HasCarnival(const char* operation) const {
    if (carnivalData) return true;
    engine::Debug::Log(std::string("BattlePassMgr.") + operation + ": no carnival record");
    return false;
}

// A missing table row leaves the fields as they were, for example levelBaseCost at its default of
// 50. The two checks close periods that ended while the player was away; opening new ones is left
// to OpenPeriods.
void BattlePassMgr::Init() {
    TableMgr* tables = TableMgr::Instance();
    if (const BattlePassInfo_TableItem* info = tables ? tables->battlePassInfoTable.GetItemByID(kInfoRow) : nullptr) {
        maxLevel = info->maxLevel;
        expLevel = info->expLevel;
        castDays = info->castDays;
        productId = info->productId;
        levelBaseCost = info->levelBaseCost;
    }
    if (const SpinInfo_TableItem* spin = tables ? tables->spinInfoTable.GetItemByID(kInfoRow) : nullptr) {
        spinLimit = spin->maxCount;
        if (!spin->costList.empty()) spinCost = spin->costList.front();
    }
    CheckPassOpen();
    CheckCarnivalOpen();
    // Init runs at each login, so the flag keeps the listener from being registered twice.
    if (ServerTimeMgr* time = ServerTimeMgr::Instance(); time && !listening_) {
        time->AddRefreshListener(this, &BattlePassMgr::OnRefresh);
        listening_ = true;
    }
}

void BattlePassMgr::StartPass() {
    if (!HasPass("StartPass")) return;
    passData->id = kInfoRow;
    passData->level = 0;
    passData->exp = 0;
    // Counts whole days from the start of today: a pass started at 15:00 on 1 June with castDays
    // 30 ends at 00:00 on 1 July.
    passData->endTime = Now().Date().AddDays(castDays);
    passData->isFinish = false;
    passData->isBuy = false;
    passData->isOpen = true;
    passData->rewardLevelList.clear();
    // The starting points go to getExp, the pending points, not to exp, so the new pass still
    // stands at level 0.
    AddBonusExp(BattlePassRules::kStartPoints);
    MarkDirty();
}

// Sets the points and turns full levels into level-ups, true when at least one level was gained.
// The callback asks for the row of the level after the current one, so levelling stops where the
// table ends. Unlike AddBonusExp, this doesn't save.
bool BattlePassMgr::SetExp(std::int32_t total) {
    if (!HasPass("SetExp")) return false;
    return BattlePassRules::ApplyExp(*passData, total, expLevel, maxLevel,
                                     [](std::int32_t level) { return LevelRow(level + 1) != nullptr; });
}

// Without a record SetExp(0) is called just for its log line and its false.
bool BattlePassMgr::AddExp(std::int32_t amount) { return passData ? SetExp(passData->exp + amount) : SetExp(0); }

void BattlePassMgr::AddBonusExp(std::int32_t amount) {
    if (!HasPass("AddBonusExp")) return;
    passData->getExp += amount;
    MarkDirty();
}

bool BattlePassMgr::IsPassFinished() {
    if (!HasPass("IsPassFinished")) return false;
    // The finish flag is compared before and after, so the records are written only when this call
    // sets it.
    const bool wasFinished = passData->isFinish;
    const bool finished = BattlePassRules::CheckFinished(*passData, maxLevel, SyncDataKind::None);
    if (finished != wasFinished) MarkDirty();
    return finished;
}

// Claims one reached level, false when nothing was granted. A premium claim without the purchase
// opens the offer window and also returns false, so false doesn't always mean the level is out of
// reach.
bool BattlePassMgr::ClaimLevelReward(std::int32_t level, bool premium) {
    if (!HasPass("ClaimLevelReward") || passData->level < level) return false;
    const BattlePassLevel_TableItem* row = LevelRow(level);
    if (!row) return false;
    if (premium && !passData->isBuy) {
        if (UIMgr* windows = UIMgr::Instance()) windows->Open("BattlePassPremuimUI");
        return false;
    }
    // Free and premium claims share one list: level 3 is stored as 3 for the free reward and as
    // kPremiumOffset + 3 for the premium one, so either can be claimed without blocking the other.
    const std::int32_t claimId = premium ? BattlePassRules::kPremiumOffset + level : level;
    if (BattlePassRules::IsClaimed(*passData, claimId)) return false;
    BattlePassRules::GrantLevel(*passData, claimId, premium ? row->rewardHighArr : row->rewardLowArr, premium,
                                std::nullopt, SyncDataKind::None);
    MarkDirty();
    return true;
}

void BattlePassMgr::BuyPremium() {
    // The purchase needs a pass to deliver to.
    if (!HasPass("BuyPremium")) return;
    const std::string product = BattlePassRules::ProductText(productId);
    if (product.empty()) return;
    // With no order this reports the click; the result is reported later by OnPremiumBought, and
    // only after a successful purchase.
    BattlePassRules::ReportPurchase(product, kProductName, std::nullopt);
    // The callback holds this module and its own copy of the product text, so the module has to
    // live until the shop answers.
    BattlePassRules::RequestPurchase(product, kProduct, [this, product](bool success, const std::string& order) {
        if (success) OnPremiumBought(product, order, true);
    });
}

void BattlePassMgr::OnPremiumBought(const std::string& product, const std::string& message, bool showReward) {
    if (!HasPass("OnPremiumBought")) return;
    // Premium is set and saved before the reward window opens, so it doesn't depend on the player
    // closing that window.
    passData->isBuy = true;
    MarkDirty();
    if (showReward) BattlePassRules::ShowPremiumReward();
    BattlePassRules::ReportPurchase(product, kProductName, message);
}

// Price of the levels still missing: at 50 per level, level 12 of 30 costs 50 x 18 = 900. At the
// last level it is 0, which SkipAll refuses.
std::int32_t BattlePassMgr::GetSkipAllCost() const {
    return HasPass("GetSkipAllCost") ? levelBaseCost * (maxLevel - passData->level) : 0;
}

bool BattlePassMgr::SkipAllLevels() {
    if (!HasPass("SkipAllLevels") ||
        !BattlePassRules::SkipAll(*passData, maxLevel, GetSkipAllCost(), SyncDataKind::None))
        return false;
    MarkDirty();
    return true;
}

// Reads the stored flag only and changes nothing; CheckPassOpen is the one that compares the
// clock.
bool BattlePassMgr::IsPassOpen() const { return HasPass("IsPassOpen") && passData->isOpen; }

bool BattlePassMgr::CheckPassOpen() {
    if (!HasPass("CheckPassOpen") || !passData->isOpen) return false;
    // The end time itself is already outside the period, so at exactly endTime the pass closes.
    if (Now() < passData->endTime) return true;
    passData->isOpen = false;
    ActivityScreens::RefreshMainScreen();
    MarkDirty();
    return false;
}

bool BattlePassMgr::HasClaimableReward() const {
    return HasPass("HasClaimableReward") && BattlePassRules::HasClaimableReward(*passData, maxLevel);
}

engine::DateTime BattlePassMgr::GetPassEndTime() const {
    return passData ? passData->endTime : engine::DateTime::MinValue;
}

void BattlePassMgr::StartCarnival() {
    TableMgr* tables = TableMgr::Instance();
    const SpinInfo_TableItem* spin = tables ? tables->spinInfoTable.GetItemByID(kInfoRow) : nullptr;
    if (!HasCarnival("StartCarnival") || !spin) return;
    carnivalData->id = kInfoRow;
    carnivalData->allBuyCount = 0;
    carnivalData->endTime = Now().Date().AddDays(spin->castDays);
    carnivalData->isOpen = true;
    // Must come after endTime and isOpen are set, since the reset returns at once for a carnival
    // that isn't open.
    ResetCarnivalRound();
    MarkDirty();
}

// Expired periods are closed first. An open carnival then gets its daily round here, while an
// ended one is closed by the same reset and receives its first new round from StartCarnival
// through OpenPeriods.
void BattlePassMgr::OnRefresh(RefreshPeriod period) {
    if (period != RefreshPeriod::OneDay) return;
    CheckPassOpen();
    ResetCarnivalRound();
    // A standing feature starts its next period once the last one is over.
    OpenPeriods();
}

void BattlePassMgr::ResetCarnivalRound() {
    if (!CheckCarnivalOpen()) return;
    UIMgr* windows = UIMgr::Instance();
    if (windows) windows->SendEvent(GameEventId::SPIN_RESET);
    SpinWheelRecord::BuildSlots(*carnivalData, CarnivalRows());
    // An open carnival window is closed and opened again so that it is built from the new slots; a
    // closed one is left closed.
    if (windows && windows->FindEntry(kCarnivalWindow)) {
        windows->Close(kCarnivalWindow);
        windows->Open(kCarnivalWindow);
    }
    MarkDirty();
}

bool BattlePassMgr::CheckCarnivalOpen() {
    if (!HasCarnival("CheckCarnivalOpen") || !carnivalData->isOpen) return false;
    if (Now() < carnivalData->endTime) return true;
    carnivalData->isOpen = false;
    ActivityScreens::RefreshMainScreen();
    MarkDirty();
    return false;
}

bool BattlePassMgr::IsCarnivalOpen() const { return HasCarnival("IsCarnivalOpen") && carnivalData->isOpen; }

engine::DateTime BattlePassMgr::GetCarnivalEndTime() const {
    return carnivalData ? carnivalData->endTime : engine::DateTime::MinValue;
}

bool BattlePassMgr::IsCarnivalFinished() {
    if (!HasCarnival("IsCarnivalFinished")) return false;
    // Once set, the flag answers without counting. Otherwise the wheel is finished when the list
    // of won ids reaches spinLimit, so a limit of 0, as before the SpinInfo row is read, counts as
    // finished.
    if (carnivalData->isFinish) return true;
    if (static_cast<std::int32_t>(carnivalData->rewardIdList.size()) < spinLimit) return false;
    carnivalData->isFinish = true;
    MarkDirty();
    return true;
}

bool BattlePassMgr::IsSpinCountUsedUp() const {
    return HasCarnival("IsSpinCountUsedUp") && carnivalData->todatSpinCount == spinLimit;
}

bool BattlePassMgr::HasFreeSpin() const {
    // The first spin of a round is the free one; after it GetSpinCost answers spinCost instead of
    // 0.
    return HasCarnival("HasFreeSpin") && !carnivalData->isFinish && carnivalData->todatSpinCount < 1;
}

std::int32_t BattlePassMgr::GetSpinCost() const {
    if (!HasCarnival("GetSpinCost")) return 0;
    return carnivalData->todatSpinCount < 1 ? 0 : spinCost;
}

// Draws and counts one spin; it neither charges the price nor hands out the prize, which
// ClaimSpinReward does by the returned id.
std::int32_t BattlePassMgr::StartSpin(bool paid) {
    if (!HasCarnival("StartSpin") || IsCarnivalFinished()) return 0;
    if (paid && carnivalData->todatSpinCount < 1) return 0;
    const std::int32_t id = DrawSpinReward();
    // A failed draw leaves before any counter moves, so it uses up no spin.
    if (id == 0) return 0;
    if (paid) carnivalData->allBuyCount += 1;
    carnivalData->todatSpinCount += 1;
    // With a limit of 8, the spin that moves the count from 7 to 8 also finishes the wheel, and
    // the next StartSpin returns 0.
    if (carnivalData->todatSpinCount >= spinLimit) carnivalData->isFinish = true;
    engine::Debug::Log("StartSpin " + std::to_string(id));
    MarkDirty();
    return id;
}

std::int32_t BattlePassMgr::DrawSpinReward() const {
    return HasCarnival("DrawSpinReward") ? SpinWheelRecord::Draw(*carnivalData, CarnivalRows()) : 0;
}

std::optional<std::vector<RewardItem>> BattlePassMgr::ClaimSpinReward(std::int32_t id) {
    if (!HasCarnival("ClaimSpinReward")) return std::nullopt;
    std::optional<std::vector<RewardItem>> rewards = SpinWheelRecord::Claim(*carnivalData, id);
    // An empty optional means the claim was refused, so there is nothing to save.
    if (rewards) MarkDirty();
    return rewards;
}

// True while the row has a first-time reward and its id isn't yet in rewardFirstList. A missing
// record gives a quiet false, without a log line.
bool BattlePassMgr::IsFirstReward(std::int32_t id) const {
    TableMgr* tables = TableMgr::Instance();
    const SpinReward_TableItem* row = tables ? tables->spinRewardTable.GetItemByID(id) : nullptr;
    return carnivalData && row && !row->rewardFirstArr.empty() &&
           !SpinWheelRecord::Contains(carnivalData->rewardFirstList, id);
}

} // namespace Game
