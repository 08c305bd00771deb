/*
 * Tops up energy for elapsed time, charges and adds amounts, counts daily purchases and ad
 * refills, and holds unlimited minutes until they can be granted. The energy value and the start
 * of its regeneration are reached through PlayerMgr, while the counters, the free refill time and
 * the waiting minutes go through the key-value store. Init runs the catch-up, grants waiting
 * minutes and listens for the day change, which clears the daily counts. Without a player or a
 * store, reads fall back to defaults and writes do nothing.
 */
#include "game/save/PowerMgr.h"

#include "game/core/reports/AnalyticsReports.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerEvents.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <limits>

namespace Game {

namespace {

// Reads and writes of a key must name the same StoreCategory: the day counts and the free refill
// time use CheckInAndMovedKeys, the waiting minutes use Currencies.
constexpr const char* kDayBuyCountKey = "PowerCurDayBuyCount";
constexpr const char* kDayAdCountKey = "PowerCurDayAdCount";
constexpr const char* kFreeGetTimeKey = "PowerFreeGetTime";
constexpr const char* kSavedUnlimitedKey = "PowerSaveTimeKey";

std::int32_t ReadInt(const char* key, StoreCategory category) {
    UserDataManager* store = PlayerAccess::Store();
    return store ? store->GetInt(key, 0, false, category) : 0;
}

void WriteInt(const char* key, std::int32_t value, StoreCategory category) {
    if (UserDataManager* store = PlayerAccess::Store()) store->SetInt(key, value, false, category);
}

} // namespace

// Subscribed here and not in Init, so a copy made before Init still moves the keys.
PowerMgr::PowerMgr() { UserDataManager::PlayerCopiedIntoStore.Add(this, &PowerMgr::ResaveDailyKeys); }

PowerMgr::~PowerMgr() { UserDataManager::PlayerCopiedIntoStore.Remove(this, &PowerMgr::ResaveDailyKeys); }

void PowerMgr::Init() {
    RegenPower(false);
    ApplySavedUnlimitedTime();
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) {
        // Removed before it is added, so a repeated Init does not register the handler twice.
        server->RemoveRefreshListener(this, &PowerMgr::OnDayChange);
        server->AddRefreshListener(this, &PowerMgr::OnDayChange);
    }
}

std::int32_t PowerMgr::GetPower() const {
    PlayerMgr* player = PlayerMgr::Instance();
    return player ? player->GetCurrency(CurrencyType::POWER) : 0;
}

void PowerMgr::SetPower(std::int32_t value) {
    if (PlayerMgr* player = PlayerMgr::Instance()) player->SetCurrency(CurrencyType::POWER, value, true);
}

// Turns the time since the stored start into points. With 50 energy and 500 s elapsed, 500 / 120
// gives 4 points and a rest of 20 s: energy becomes 54 and secondsToNextPoint 100. With
// keepRemainder the new start is 100 - 120 = -20 s from now, so the rest still counts; otherwise
// it is now.
void PowerMgr::RegenPower(bool keepRemainder) {
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    if (!data) return;
    const auto start = data->currencyRegtimes.find(CurrencyType::POWER);
    if (start == data->currencyRegtimes.end() || start->second == engine::DateTime::MinValue) return;
    // Measured in real time, so a daylight-saving change neither adds nor holds back energy.
    const engine::TimeSpan elapsed = PlayerMgr::Now().ToUniversalTime() - start->second.ToUniversalTime();
    if (elapsed.Ticks() <= 0) return;
    const std::int32_t power = GetPower();
    // At the cap no time is credited and the start stays as it is; CostPower sets a new one once
    // spending drops below the cap.
    if (power >= maxPower) {
        secondsToNextPoint = 0;
        return;
    }
    const auto seconds = static_cast<std::int64_t>(elapsed.Ticks() / engine::TimeSpan::TicksPerSecond);
    const std::int64_t points = seconds / regenIntervalSeconds;
    secondsToNextPoint = regenIntervalSeconds - static_cast<std::int32_t>(seconds % regenIntervalSeconds);
    // The start is left alone here, so a partial interval keeps growing until it makes a whole
    // point.
    if (points < 1) return;
    SetPower(static_cast<std::int32_t>(std::min<std::int64_t>(power + points, maxPower)));
    RestartRegen(keepRemainder ? secondsToNextPoint - regenIntervalSeconds : 0);
}

// Puts the regeneration start at now plus the given seconds; a negative value credits time already
// waited. Nothing is written at a full bar, so the new energy must be set before this call.
void PowerMgr::RestartRegen(std::int32_t seconds) {
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    if (!data || GetPower() >= maxPower) return;
    data->SetCurrencyRegTime(CurrencyType::POWER, PlayerMgr::Now().AddSeconds(seconds));
    player->MarkDirty(SyncDataKind::None);
}

void PowerMgr::ReportEnergySpend(std::int32_t amount) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get()) analytics->ReportEvent("brick_consume_energy", amount);
}

bool PowerMgr::CostPower(std::int32_t amount) {
    const std::int32_t before = GetPower();
    // A negative cost would add energy; it is refused like a cost above the amount held.
    if (amount < 0 || before - amount < 0) return false;
    SetPower(before - amount);
    ReportEnergySpend(amount);
    // From 95, a cost of 3 leaves 92 and RestartRegen does nothing; a cost of 10 leaves 85 and the
    // clock starts now, so time spent at the cap yields no points. Below the cap the running start
    // is kept.
    if (before >= maxPower) RestartRegen(0);
    PlayerEvents::TaskEvent(TaskEventType::Cost_Power, amount);
    // A cost of 15 from 40 leaves 25, less than the 30 a build takes, so the shortage is flagged.
    if (before - amount < buildEnergyCost)
        if (PlayerMgr* player = PlayerMgr::Instance()) player->SetEnergyShortPending(true);
    return true;
}

void PowerMgr::AddPower(std::int32_t amount, bool allowOverflow) {
    // The sum is clamped to the int32 maximum before the cap applies: 85 + 10 gives 95 with
    // allowOverflow and 90 without.
    const std::int32_t total = PlayerMgr::ClampSum(GetPower(), amount, std::numeric_limits<std::int32_t>::max());
    SetPower(total < maxPower || allowOverflow ? total : maxPower);
}

bool PowerMgr::CanGetFreePower() const {
    UserDataManager* store = PlayerAccess::Store();
    if (!store) return false;
    const std::optional<engine::DateTime> taken =
        store->GetDateTime(kFreeGetTimeKey, std::nullopt, false, StoreCategory::CheckInAndMovedKeys);
    // With no stored time, the purchase statistic decides instead: the refill is open while it is
    // zero.
    if (!taken) return store->GetStatInt(StatKey::DayBuyPowerNum, 0, false, StoreCategory::Statistics) <= 0;
    return (PlayerMgr::Now() - *taken).Days() > 1;
}

void PowerMgr::MarkFreePowerTaken() {
    if (UserDataManager* store = PlayerAccess::Store())
        store->SetDateTime(kFreeGetTimeKey, PlayerMgr::Now(), false, StoreCategory::CheckInAndMovedKeys);
}

// The next purchase reads the row after today's count, and the last row's price repeats from then
// on: with 5 rows, no purchases read row 1 and 7 purchases read row 5.
std::int32_t PowerMgr::GetNextBuyPrice() const {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return defaultBuyPrice;
    const std::int32_t rows = tables->exchangeEnergyTable.ItemCount();
    const std::int32_t index = std::min(GetDayBuyCount() + 1, rows);
    const ExchangeEnergy_TableItem* row = tables->exchangeEnergyTable.GetItemByID(index);
    return row ? row->number : defaultBuyPrice;
}

void PowerMgr::AddDayBuyCount() {
    if (UserDataManager* store = PlayerAccess::Store())
        store->AddInt(kDayBuyCountKey, 1, false, StoreCategory::CheckInAndMovedKeys);
}

void PowerMgr::AddDayAdCount() {
    if (UserDataManager* store = PlayerAccess::Store())
        store->AddInt(kDayAdCountKey, 1, false, StoreCategory::CheckInAndMovedKeys);
}

std::int32_t PowerMgr::GetDayAdCount() const { return ReadInt(kDayAdCountKey, StoreCategory::CheckInAndMovedKeys); }

std::int32_t PowerMgr::GetDayBuyCount() const { return ReadInt(kDayBuyCountKey, StoreCategory::CheckInAndMovedKeys); }

// Adds to the minutes already waiting, so 20 and then 30 are granted later as 50.
void PowerMgr::SaveUnlimitedTime(std::int32_t minutes) {
    WriteInt(kSavedUnlimitedKey, ReadInt(kSavedUnlimitedKey, StoreCategory::Currencies) + minutes,
             StoreCategory::Currencies);
}

void PowerMgr::ApplySavedUnlimitedTime() {
    PlayerMgr* player = PlayerMgr::Instance();
    if (!player || !player->IsModuleOpen(ModuleId::Power)) return;
    const std::int32_t minutes = ReadInt(kSavedUnlimitedKey, StoreCategory::Currencies);
    if (minutes <= 0) return;
    player->AddReward(ItemType::UNLIMIT_POWER, minutes, RewardSource::Undefine, false);
    // Cleared after the grant, so the next call does not grant the same minutes again.
    WriteInt(kSavedUnlimitedKey, 0, StoreCategory::Currencies);
}

void PowerMgr::OnDayChange(RefreshPeriod kind) {
    if (kind == RefreshPeriod::OneDay) ResetDailyCounts();
}

void PowerMgr::ResetDailyCounts() {
    WriteInt(kDayBuyCountKey, 0, StoreCategory::CheckInAndMovedKeys);
    WriteInt(kDayAdCountKey, 0, StoreCategory::CheckInAndMovedKeys);
    // Raised after both writes, so listeners that read the counts see zero.
    dailyResetListeners.Raise();
}

// Copies the keys from Currencies to CheckInAndMovedKeys, where the other methods look for them. A
// missing count is written as 0, while a missing free refill time leaves the present entry
// untouched.
void PowerMgr::ResaveDailyKeys() {
    UserDataManager* store = PlayerAccess::Store();
    if (!store) return;
    for (const char* key : {kDayBuyCountKey, kDayAdCountKey})
        store->SetInt(key, store->GetInt(key, 0, true, StoreCategory::Currencies), false,
                      StoreCategory::CheckInAndMovedKeys);
    if (std::optional<engine::DateTime> taken =
            store->GetDateTime(kFreeGetTimeKey, std::nullopt, true, StoreCategory::Currencies))
        store->SetDateTime(kFreeGetTimeKey, *taken, false, StoreCategory::CheckInAndMovedKeys);
}

} // namespace Game
