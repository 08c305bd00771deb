/*
 * Changes the player's saved state on behalf of the game: currencies, rewards, modules, guides,
 * level, avatar items and card boxes. The data is fetched from LocalSave when needed, while single
 * statistics go through the store from PlayerAccess. Changes are noted in isDirty and, for some
 * parts, queued in dirtyParts; Tick later saves the queued parts and lets the store commit. Init
 * has to come before OnGameLaunch, because it reads isFirstRun and OnGameLaunch clears it. Other
 * systems learn of changes through PlayerEvents.
 */
#include "game/save/PlayerMgr.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/ContentLimits.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/reports/AttributionReports.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/LocalSave.h"
#include "game/save/NewPlayerSets.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerEvents.h"
#include "game/save/PlayerItemCatalog.h"
#include "game/save/PowerMgr.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Game {

namespace {

constexpr std::int32_t kDefaultItem = 9999;
constexpr std::int32_t kFirstSet = NewPlayerSets::first;
constexpr std::int32_t kSecondSet = NewPlayerSets::second;

TableMgr* Tables() { return TableMgr::Instance(); }
AnalyticsReports* Analytics() { return AnalyticsReports::Get(); }

} // namespace

// Server time, with the device clock as the fallback while no ServerTimeMgr exists; the daily
// login check and the end of unlimited power both depend on it.
engine::DateTime PlayerMgr::Now() {
    ServerTimeMgr* server = ServerTimeMgr::Instance();
    return server ? server->Now() : engine::DateTime::Now();
}

// ---- Core ----

PlayerData* PlayerMgr::GetPlayerData() const { return LocalSave::Instance().GetPlayerData(); }

void PlayerMgr::AddStat(StatKey key) {
    if (UserDataManager* store = PlayerAccess::Store()) store->AddStatInt(key, 1, false, StoreCategory::Statistics);
}

void PlayerMgr::SetStat(StatKey key, std::int32_t value) {
    if (UserDataManager* store = PlayerAccess::Store()) store->SetStatInt(key, value, StoreCategory::Statistics);
}

std::int32_t PlayerMgr::GetStat(StatKey key) const {
    UserDataManager* store = PlayerAccess::Store();
    return store ? store->GetStatInt(key, 0, false, StoreCategory::Statistics) : 0;
}

void PlayerMgr::Init() {
    UserDataManager* store = PlayerAccess::Store();
    if (store && store->isFirstRun)
        InitDefaultPlayerData();
    else if (PlayerData* data = GetPlayerData())
        data->LoadAll();
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) {
        // Removing first keeps a second Init from registering the same handler twice, which would
        // run each refresh twice.
        server->RemoveRefreshListener(this, &PlayerMgr::OnRefresh);
        server->AddRefreshListener(this, &PlayerMgr::OnRefresh);
    }
}

// The order matters: the profile comes first, then the starting items, then the chapter and sets,
// since the current set is picked from openSets after both OpenSet calls.
void PlayerMgr::InitDefaultPlayerData() {
    engine::Debug::Log("InitDefaultPlayerData ");
    isNewPlayer = true;
    PlayerData* data = GetPlayerData();
    if (!data) return;
    data->SetCreateTime(engine::DateTime::Today());
    PlayerInfoData& info = data->playerInfo;
    info.playerName = "Trunveler";
    info.playerGuestID = UserDataManager::DeviceUniqueIdentifier();
    info.playerLevel = 1;
    // These seven kinds each have a field in PlayerInfoData, so ItemInUse is dereferenced without
    // a null test. A kind outside them would give a null pointer here.
    for (AvatarPartType kind :
         {AvatarPartType::Icon, AvatarPartType::Banner, AvatarPartType::Background, AvatarPartType::Drawing,
          AvatarPartType::Desktop, AvatarPartType::Effect, AvatarPartType::Tray}) {
        *info.ItemInUse(kind) = kDefaultItem;
        AddAvatarItem(kind, kDefaultItem, true);
    }
    StartNextChapter();
    OpenSet(kFirstSet);
    OpenSet(kSecondSet);
    if (!data->openSets.empty()) data->SetCurSetID(data->openSets.front());
    UserDataManager* store = PlayerAccess::Store();
    // The creation version is written only when none is stored, so it keeps its first value if
    // this runs again.
    if (store && store->GetStatString(StatKey::CreateVersion, false, StoreCategory::Statistics).empty())
        store->SetStatString(StatKey::CreateVersion, engine::Application::version(), StoreCategory::Statistics);
    SetCurrency(CurrencyType::POWER, Tables() ? Tables()->valueTable.init_player_power : 0, true);
    if (ContentLimits::startPowerPart > 0) SetStat(StatKey::StartPowerPart, ContentLimits::startPowerPart);
    MarkDirty(SyncDataKind::All);
}

// Subscribed for the whole life of the object; the destructor removes the handler so that the
// event does not call a destroyed manager.
PlayerMgr::PlayerMgr() { UserDataStore::ValueStored.Add(this, &PlayerMgr::OnStoreValue); }

PlayerMgr::~PlayerMgr() { UserDataStore::ValueStored.Remove(this, &PlayerMgr::OnStoreValue); }

void PlayerMgr::OnStoreValue(const std::string&, StoreCategory) { MarkDirty(SyncDataKind::None); }

// SyncDataKind::None sets the flag alone. A part already queued is not added again, so Tick saves
// it once however often it was marked.
void PlayerMgr::MarkDirty(SyncDataKind kind) {
    isDirty = true;
    if (kind == SyncDataKind::None) return;
    if (std::find(dirtyParts.begin(), dirtyParts.end(), kind) != dirtyParts.end()) return;
    dirtyParts.push_back(kind);
}

// After the parts, the store commits what it held since the last tick (each store in one
// transaction) and makes failed writes again when due.
void PlayerMgr::Tick() {
    UserDataManager* store = PlayerAccess::Store();
    if (isDirty) {
        // The queue is taken out first: a part marked while the parts are stored waits for the
        // next tick instead of being dropped with the list.
        std::vector<SyncDataKind> parts;
        parts.swap(dirtyParts);
        const engine::PlayerPrefs::Batch oneCommit; // the tick's device writes land together or not at all
        if (PlayerData* data = GetPlayerData())
            for (SyncDataKind kind : parts) data->SavePart(kind);
        // Set from the new queue, so a MarkDirty(None) that arrived during the saving does not by
        // itself cause another round. A part marked meanwhile does, and so does a change made by a
        // listener of PartsStored, which is raised after this line.
        isDirty = !dirtyParts.empty();
        PlayerEvents::PartsStored.Raise();
    }
    if (!store) return;
    store->CommitHeld();
    store->RetryUnsavedWhenDue();
}

bool PlayerMgr::DeleteSave() {
    LocalSave::Instance().DeleteFiles();
    return false;
}

bool PlayerMgr::ImportLocalSave() {
    UserDataManager* store = PlayerAccess::Store();
    // User data already in the store wins over a local save, so the import is refused before the
    // save is loaded.
    if (store && store->IsUserDataInitialized()) return false;
    LocalSave& save = LocalSave::Instance();
    save.LoadAndRemember();
    if (!save.loaded) return false;
    // The store is initialised only after a successful load, so a failed import does not block a
    // later attempt at the check above.
    if (store) store->InitUserData();
    return true;
}

void PlayerMgr::OnGameLaunch() {
    FixDefaultAvatarItems();
    ReportUserProperties();
    CheckChapterAdvance();
    UnlockTypedThemes();
    UnlockModulesByProgress();
    ReportVersion();
    MarkTrackingReported();
    const PlayerData* data = GetPlayerData();
    const std::string userId = data ? std::to_string(data->playerInfo.playerUserID) : "0";
    PlayerEvents::Attribute("af_login", userId);
    PlayerEvents::Attribute("app_open", userId);
    if (AnalyticsReports* analytics = Analytics()) {
        analytics->SetBaseUserProperties();
        analytics->UpdateUserProperties();
    }
    ReportFirstLaunch();
}

void PlayerMgr::ReportVersion() {
    UserDataManager* store = PlayerAccess::Store();
    if (!store) return;
    const std::string& version = engine::Application::version();
    const std::string stored = store->GetStatString(StatKey::CurrentVersion, false, StoreCategory::Statistics);
    if (stored.empty()) {
        store->SetStatString(StatKey::CurrentVersion, version, StoreCategory::Statistics);
        return;
    }
    if (stored == version) return;
    // The counter goes up before the report reads it back, so the number sent includes this
    // update.
    store->AddStatInt(StatKey::VersionUpdate, 1, false, StoreCategory::Statistics);
    store->SetStatString(StatKey::CurrentVersion, version, StoreCategory::Statistics);
    PlayerEvents::Report("version_update",
                         {{"version", version}, {"number", std::to_string(GetStat(StatKey::VersionUpdate))}});
    PlayerEvents::Attribute("af_update", version);
}

void PlayerMgr::ReportFirstLaunch() {
    UserDataManager* store = PlayerAccess::Store();
    if (!store || !store->isFirstRun) return;
    // Cleared before anything is sent, so a second call in the same run reports nothing.
    store->isFirstRun = false;
    const PlayerData* data = GetPlayerData();
    const std::string userId = data ? std::to_string(data->playerInfo.playerUserID) : "0";
    PlayerEvents::Report("brick_FirstLancher", {{"uid", userId}});
    PlayerEvents::Attribute("First_launch", userId);
    PlayerEvents::Attribute("af_complete_registration", userId);
}

void PlayerMgr::ReportUserProperties() {
    if (AnalyticsReports* analytics = Analytics()) {
        analytics->SetUserProperty("current_coin", std::to_string(GetCurrency(CurrencyType::COIN)));
        analytics->SetUserProperty("current_gem", std::to_string(GetCurrency(CurrencyType::DIAMOND)));
        analytics->SetUserProperty("current_key", std::to_string(GetCurrency(CurrencyType::KEY)));
        analytics->SetUserProperty("current_tips", std::to_string(GetCurrency(CurrencyType::TIPITEM)));
    }
    PlayerData* data = GetPlayerData();
    if (!data) return;
    const engine::DateTime now = Now();
    // Everything below runs once per calendar date: after a login at 23:50 one at 00:10 runs it
    // again, while a second at 23:55 stops here.
    if (data->loginTime.Date() == now.Date()) return;
    data->SetLoginTime(now);
    isDirty = true;
    // The position in this array is the number sent as type: DIAMOND 1, COIN 2, KEY 3, TIPITEM 4.
    // Reordering it would change the meaning of the reports.
    const std::array<CurrencyType, 4> kinds = {CurrencyType::DIAMOND, CurrencyType::COIN, CurrencyType::KEY,
                                               CurrencyType::TIPITEM};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        PlayerEvents::Report("item_number",
                             {{"type", std::to_string(i + 1)}, {"number", std::to_string(GetCurrency(kinds[i]))}});
    AddStat(StatKey::PlayDays);
    if (AttributionReports* attribution = AttributionReports::Get()) attribution->ReportRetentionDay();
}

void PlayerMgr::MarkTrackingReported() {
    if (engine::PlayerPrefs::GetInt("hadReportTrackingResultKey", 0) == 0)
        engine::PlayerPrefs::SetInt("hadReportTrackingResultKey", 1);
}

// Periods other than these three are ignored. The plain day resets the finished-part,
// power-purchase and ad chest counts; the two UTC periods reset the like totals.
void PlayerMgr::OnRefresh(RefreshPeriod period) {
    switch (period) {
    case RefreshPeriod::OneDay:
        OnDayRefresh();
        break;
    case RefreshPeriod::OneUTCDay:
        OnUtcDayRefresh();
        break;
    case RefreshPeriod::OneUTCWeek:
        OnUtcWeekRefresh();
        break;
    default:
        break;
    }
}

void PlayerMgr::OnDayRefresh() {
    engine::Debug::Log("RefreshDayData");
    SetStat(StatKey::DayPartFinish, 0);
    SetStat(StatKey::DayBuyPowerNum, 0);
    if (PlayerData* data = GetPlayerData()) data->SetDayAdChestBoxCount(0);
    isDirty = true;
}

void PlayerMgr::OnUtcDayRefresh() {
    SetCurrency(CurrencyType::DAY_LIKE, 0, true);
    engine::Debug::Log("RefreshUTCDayData");
    isDirty = true;
}

void PlayerMgr::OnUtcWeekRefresh() {
    SetCurrency(CurrencyType::WEEK_LIKE, 0, true);
    engine::Debug::Log("RefreshUTCWeekData");
    isDirty = true;
}

void PlayerMgr::SetNewPlayerUnlimitedPowerFlag(std::int32_t flag) {
    if (PlayerData* data = GetPlayerData()) data->SetNewPlayerUnlimitPowerFlag(flag);
    isDirty = true;
}

void PlayerMgr::AddDailyAdChestCount(std::int32_t n) {
    if (PlayerData* data = GetPlayerData()) data->SetDayAdChestBoxCount(data->perDayAdChestBoxCount + n);
    isDirty = true;
}

std::string PlayerMgr::GetPlayerIdText() const {
    const PlayerData* data = GetPlayerData();
    return std::to_string(data ? data->playerID : 0);
}

// Adds in 64 bits so that the sum cannot overflow before it is compared: 2147483640 + 10 with the
// int32 maximum as max gives 2147483647. Only the upper end is limited.
std::int32_t PlayerMgr::ClampSum(std::int32_t a, std::int32_t b, std::int32_t max) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return sum > max ? max : static_cast<std::int32_t>(sum);
}

// Returns how many whole periods fit in the span and leaves the rest in it: 3700 seconds with a
// period of 1800 give 2, and the span becomes 100 seconds. A span no longer than one period, or a
// period of 0, gives 0 and leaves the span as it was.
std::int32_t PlayerMgr::SplitPeriods(engine::TimeSpan& span, std::int32_t periodSeconds) {
    const double total = span.TotalSeconds();
    if (periodSeconds == 0 || total <= periodSeconds) return 0;
    const auto periods = static_cast<std::int32_t>(static_cast<std::int64_t>(total) / periodSeconds);
    span = engine::TimeSpan::FromSeconds(std::fmod(total, periodSeconds));
    return periods;
}

// ---- Currencies and rewards ----

std::int32_t PlayerMgr::GetCurrency(CurrencyType kind) const {
    const PlayerData* data = GetPlayerData();
    return data ? data->GetCurrency(kind) : 0;
}

// Passes the value on as given; AddCurrency and SpendCurrency apply the limits before they call
// it. The window event carries the kind, not the amount, so a receiver has to read the balance
// itself.
void PlayerMgr::SetCurrency(CurrencyType kind, std::int32_t value, bool raiseEvent) {
    if (PlayerData* data = GetPlayerData()) data->SetCurrency(kind, value);
    if (raiseEvent) RaiseCurrencyEvent(kind);
    isDirty = true;
}

void PlayerMgr::RaiseCurrencyEvent(CurrencyType kind) { PlayerEvents::SendWindowEvent(GameEventId::CURRENCY, kind); }

bool PlayerMgr::AddCurrency(CurrencyType kind, std::int32_t amount, bool raiseEvent) {
    if (amount < 0) return false;
    SetCurrency(kind, ClampSum(GetCurrency(kind), amount, std::numeric_limits<std::int32_t>::max()), raiseEvent);
    if (kind == CurrencyType::TIPITEM)
        OpenModule(ModuleId::TipsItem);
    else if (kind == CurrencyType::DIAMOND)
        PlayerEvents::TaskEvent(TaskEventType::Collect_Diamond, amount);
    return true;
}

void PlayerMgr::SpendCurrency(CurrencyType kind, std::int32_t amount, bool raiseEvent) {
    // A negative amount would raise the balance below, so it is stopped here together with 0.
    if (amount <= 0) return;
    // Spending more than the balance ends at 0 and is not reported as a failure: 30 minus 50
    // leaves 0. A caller that has to refuse a purchase compares the balance first.
    SetCurrency(kind, std::max(0, GetCurrency(kind) - amount), raiseEvent);
    if (kind == CurrencyType::DIAMOND)
        PlayerEvents::TaskEvent(TaskEventType::Cost_Diamond, amount);
    else if (kind == CurrencyType::KEY)
        PlayerEvents::Report("brick_consume_key", {{"number", std::to_string(amount)}});
    else if (kind == CurrencyType::TIPITEM) {
        PlayerEvents::Report("brick_consume_tips", {{"number", std::to_string(amount)}});
        OpenModule(ModuleId::TipsItem);
    }
}

// The meaning of count depends on the type: an amount for currencies and experience, a set ID for
// SET, an item ID for avatar items and minutes for UNLIMIT_POWER.
void PlayerMgr::AddReward(ItemType type, std::int32_t count, RewardSource source, bool show) {
    switch (type) {
    case ItemType::LIKE:
        // One like counts in three totals: the lasting one and those of the day and week, which
        // the UTC refreshes clear.
        AddCurrency(CurrencyType::LIKE, count, true);
        AddCurrency(CurrencyType::DAY_LIKE, count, true);
        AddCurrency(CurrencyType::WEEK_LIKE, count, true);
        break;
    case ItemType::SET:
        OpenSet(count);
        break;
    case ItemType::POWER:
        if (PowerMgr* power = PowerMgr::Instance()) power->AddPower(count, true);
        break;
    case ItemType::EXP:
        AddPlayerExp(count);
        break;
    case ItemType::BP_EXP:
    case ItemType::BP_PREMUIM:
        break; // the season pass follows RewardGranted
    case ItemType::UNLIMIT_POWER:
        ApplyTimedReward(ItemType::UNLIMIT_POWER, count);
        break;
    case ItemType::REMOVE_AD:
        SetNoAds();
        break;
    // PlayerItemCatalog decides for these types: avatar items go to their dictionary and
    // currencies to their balance. A type with neither, such as TREASURE_BOX, changes nothing here
    // and only reaches the steps after the switch.
    case ItemType::Undefine:
    case ItemType::DIAMOND:
    case ItemType::COIN:
    case ItemType::KEY:
    case ItemType::TREASURE_BOX:
    case ItemType::TIPITEM:
    case ItemType::PLAYER_ICON:
    case ItemType::PLAYER_BANNER:
    case ItemType::PLAYER_BACKGROUND:
    case ItemType::WEEK_TASK_EXP:
    case ItemType::GIFT_VIP:
    case ItemType::ICON_COIN:
    case ItemType::BANNER_COIN:
    case ItemType::BACKGROUND_COIN:
    case ItemType::DRAWING_COIN:
    case ItemType::EFFECT_COIN:
    case ItemType::DESKTOP_COIN:
    case ItemType::TRAY_COIN:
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
        if (PlayerItemCatalog::IsItemReward(type))
            AddAvatarItem(PlayerItemCatalog::AvatarKindOf(type), count, false);
        else if (const CurrencyType kind = PlayerItemCatalog::ItemTypeToCurrency(type); kind != CurrencyType::Undefine)
            AddCurrency(kind, count, true);
        break;
    }
    // Raised for each type, also those the switch leaves alone, and after the switch has run, so
    // listeners see the state with the reward applied.
    PlayerEvents::RewardGranted.Raise(type, count);
    if (show) ShowReward(type, count);
    if (source != RewardSource::Undefine)
        if (AnalyticsReports* analytics = Analytics()) analytics->ReportProductGain(type, count, source);
}

void PlayerMgr::ShowReward(ItemType type, std::int32_t count) {
    // Types numbered above 29 open no window here, whatever they map to.
    if (static_cast<std::int32_t>(type) > 29) return;
    if (PlayerItemCatalog::IsCurrencyReward(type)) {
        PlayerEvents::OpenWindow("RewardCollectUI");
        PlayerEvents::SendWindowEvent(GameEventId::COLLECT_REWARD, RewardItem(type, count));
    } else if (PlayerItemCatalog::IsItemReward(type))
        PlayerEvents::OpenWindow("PlayerGetRewardUI", std::vector<RewardItem>{RewardItem(type, count)});
}

void PlayerMgr::ApplyTimedReward(ItemType type, std::int32_t minutes) {
    if (type == ItemType::UNLIMIT_POWER) AddUnlimitedPowerMinutes(minutes);
    isDirty = true;
    PlayerEvents::SendWindowEvent(GameEventId::CHANGE_UNLIMIT_POWER);
}

void PlayerMgr::AddUnlimitedPowerMinutes(std::int32_t minutes) {
    // While the Power module is closed, the minutes are handed to PowerMgr and no end time is set.
    if (!IsModuleOpen(ModuleId::Power)) {
        if (PowerMgr* power = PowerMgr::Instance()) power->SaveUnlimitedTime(minutes);
        return;
    }
    PlayerData* data = GetPlayerData();
    if (!data) return;
    // A running period is extended from its end, a finished one starts from now: with 20 minutes
    // left, 30 more give 50; with none left, they give 30.
    const engine::DateTime base = IsUnlimitedPowerActive() ? data->unLimitPowerEndTime : Now();
    data->SetUnlimitPowerEndTime(base.AddMinutes(minutes));
}

bool PlayerMgr::IsUnlimitedPowerActive() const {
    const PlayerData* data = GetPlayerData();
    return data && Now() <= data->unLimitPowerEndTime;
}

void PlayerMgr::SetNoAds() {
    if (PlayerData* data = GetPlayerData()) data->SetBuyRemoveAdFlag(1);
    isDirty = true;
}

// ---- Modules, guides and level ----

bool PlayerMgr::IsModuleOpen(ModuleId id) const {
    const PlayerData* data = GetPlayerData();
    return data && std::ranges::find(data->openModules, static_cast<std::int32_t>(id)) != data->openModules.end();
}

void PlayerMgr::OpenModule(ModuleId id) {
    PlayerData* data = GetPlayerData();
    // Repeats stop here, so one module is not listed or announced twice, and callers need no test
    // of their own.
    if (!data || id == ModuleId::Undefine || IsModuleOpen(id)) return;
    data->openModules.push_back(static_cast<std::int32_t>(id));
    MarkDirty(SyncDataKind::OpenModule);
    PlayerEvents::ModuleOpened.Raise(id);
}

// The thresholds build on each other: with 3 finished parts the modules for 1, 2 and 3 are all
// opened. OpenModule skips those already open, so this can run again after each step of progress,
// and a module added to a lower threshold also reaches players already past it.
void PlayerMgr::UnlockModulesByProgress() {
    const std::int32_t parts = GetStat(StatKey::PartFinish);
    if (parts >= 1) OpenModule(ModuleId::Avatar);
    if (parts >= 2) {
        OpenModule(ModuleId::Store);
        OpenModule(ModuleId::Library);
        OpenModule(ModuleId::Rating);
    }
    if (parts >= 3) {
        OpenModule(ModuleId::DiamondShop);
        OpenModule(ModuleId::SeasonActivity);
        OpenModule(ModuleId::Gift);
        OpenModule(ModuleId::CheckIn);
    }
    if (parts >= 4) {
        OpenModule(ModuleId::Theme);
        OpenModule(ModuleId::DailyAdSet);
    }
    if (parts >= 5) {
        OpenModule(ModuleId::Task);
        OpenModule(ModuleId::Replay);
    }
    if (parts >= 6) OpenModule(ModuleId::Vip);
    if (parts >= 7) OpenModule(ModuleId::SetSale);
    if (parts >= 10) OpenModule(ModuleId::Ranking);
    // These two follow the level, not the parts: WeekTask needs level 11 and Mail level 3.
    if (GetPlayerLevel() > 10) OpenModule(ModuleId::WeekTask);
    if (GetPlayerLevel() > 2) OpenModule(ModuleId::Mail);
    if (parts >= GetStat(StatKey::StartPowerPart)) OpenModule(ModuleId::Power);
    PlayerEvents::ProgressChecked.Raise(parts);
}

bool PlayerMgr::IsGuideFinished(std::int32_t guideId) const {
    const PlayerData* data = GetPlayerData();
    return data && std::ranges::find(data->finishGuides, guideId) != data->finishGuides.end();
}

void PlayerMgr::FinishGuide(std::int32_t guideId) {
    PlayerData* data = GetPlayerData();
    if (!data || IsGuideFinished(guideId)) return;
    data->finishGuides.push_back(guideId);
    MarkDirty(SyncDataKind::FinishGuide);
}

std::int32_t PlayerMgr::GetPlayerLevel() const {
    const PlayerData* data = GetPlayerData();
    return data ? data->playerInfo.playerLevel : 0;
}

std::int32_t PlayerMgr::GetPlayerExp() const {
    const PlayerData* data = GetPlayerData();
    return data ? data->playerInfo.playerExp : 0;
}

bool PlayerMgr::AddPlayerExp(std::int32_t n) { return SetPlayerExp(GetPlayerExp() + n); }

// Sets the experience and gains levels by calling itself with the remainder until that is too
// small. With invented needs of 100 at level 1 and 120 at level 2, 250 at level 1 becomes level 2
// with 150, then level 3 with 30. Returns true if at least one level was gained.
bool PlayerMgr::SetPlayerExp(std::int32_t exp) {
    PlayerData* data = GetPlayerData();
    if (!data || !Tables()) return false;
    PlayerInfoData& info = data->playerInfo;
    info.playerExp = exp;
    const Player_TableItem* row = Tables()->playerTable.GetItemByID(info.playerLevel);
    // A level without its own row uses the default row, so levels beyond the table can still be
    // gained.
    if (!row) row = Tables()->playerTable.GetItemByID(Tables()->valueTable.player_lvup_default);
    SetStat(StatKey::PlayerLevel, info.playerLevel);
    // Without a row, or with a row that needs no experience, no level is gained (it would never end).
    const std::int32_t need = row ? row->exp : 0;
    engine::Debug::Log("lvupExp = " + std::to_string(need) + ", DB.playerExp = " + std::to_string(info.playerExp));
    if (!row || need <= 0 || info.playerExp < need) {
        // The innermost call ends here, so the profile is queued for saving after the last level
        // is settled.
        MarkDirty(SyncDataKind::PlayerInfo);
        return false;
    }
    info.playerLevel += 1;
    info.playerRewardLv = info.playerLevel;
    SetPlayerExp(info.playerExp - need);
    SetStat(StatKey::PlayerLevel, info.playerLevel);
    PlayerEvents::Report("brick_levelup", {{"player_level", std::to_string(info.playerLevel)}});
    if (AttributionReports* attribution = AttributionReports::Get()) attribution->ReportBrickLevelUp(info.playerLevel);
    // row still points at the level this call started from, not at one reached by the inner calls.
    // The list holds type and value in turn, and one TREASURE_BOX among the types is enough to set
    // the flag.
    for (std::size_t i = 0; i + 1 < row->rewardArr.size(); i += 2)
        if (row->rewardArr[i] == static_cast<std::int32_t>(ItemType::TREASURE_BOX))
            finishState.boxOnlyLevelReward = true;
    return true;
}

// Overwrites the flag: a single pair with a type other than TREASURE_BOX makes it false. A null
// row leaves it as it was.
void PlayerMgr::CheckLevelRewardKind(const Player_TableItem* row) {
    if (!row) return;
    bool allBoxes = true;
    for (std::size_t i = 0; i + 1 < row->rewardArr.size(); i += 2)
        allBoxes = allBoxes && row->rewardArr[i] == static_cast<std::int32_t>(ItemType::TREASURE_BOX);
    finishState.boxOnlyLevelReward = allBoxes;
}

// ---- Avatar items ----

RecordMap<AvatarData>* PlayerMgr::GetAvatarDictionary(AvatarPartType kind) const {
    PlayerData* data = GetPlayerData();
    return data ? data->playerInfo.Items(kind) : nullptr;
}

// The dictionary keeps ownership of the returned item, so callers must not delete it. Null means
// missing player data, an unknown kind or an item not owned.
AvatarData* PlayerMgr::GetAvatarItem(AvatarPartType kind, std::int32_t itemId) const {
    RecordMap<AvatarData>* items = GetAvatarDictionary(kind);
    if (!items) return nullptr;
    const auto found = items->Find(itemId);
    return found == items->end() ? nullptr : found->second.get();
}

bool PlayerMgr::AddAvatarItem(AvatarPartType kind, std::int32_t itemId, bool inUse) {
    RecordMap<AvatarData>* items = GetAvatarDictionary(kind);
    // An owned item is left as it is, its isUse included, and its counter does not rise again.
    if (!items || items->Contains(itemId)) return false;
    items->Set(itemId, std::make_unique<AvatarData>(itemId, inUse));
    AddStat(PlayerItemCatalog::OwnedItemCounter(kind));
    MarkDirty(SyncDataKind::PlayerInfo);
    return true;
}

// Sets only the item's own isUse flag; the item in use of the kind is a separate field, written by
// UseAvatarItem.
void PlayerMgr::SetAvatarItemUsed(AvatarPartType kind, std::int32_t itemId) {
    AvatarData* item = GetAvatarItem(kind, itemId);
    if (!item) return;
    item->isUse = true;
    MarkDirty(SyncDataKind::PlayerInfo);
}

void PlayerMgr::UseAvatarItem(AvatarPartType kind, std::int32_t itemId) {
    PlayerData* data = GetPlayerData();
    if (std::int32_t* inUse = data ? data->playerInfo.ItemInUse(kind) : nullptr) *inUse = itemId;
    if (kind == AvatarPartType::Icon)
        PlayerEvents::SendWindowEvent(GameEventId::PLAYER_ICON);
    else if (kind == AvatarPartType::Banner)
        PlayerEvents::SendWindowEvent(GameEventId::PLAYER_BANNER);
    else if (kind == AvatarPartType::Background)
        PlayerEvents::SendWindowEvent(GameEventId::PLAYER_BACKGROUND);
    MarkDirty(SyncDataKind::PlayerInfo);
}

void PlayerMgr::FixDefaultAvatarItems() {
    PlayerData* data = GetPlayerData();
    if (!data) return;
    for (AvatarPartType kind :
         {AvatarPartType::Icon, AvatarPartType::Banner, AvatarPartType::Background, AvatarPartType::Drawing,
          AvatarPartType::Desktop, AvatarPartType::Tray, AvatarPartType::Effect}) {
        std::int32_t* inUse = data->playerInfo.ItemInUse(kind);
        // A value above 0 counts as a chosen item. 0 is what the field holds by default, so a
        // profile without a choice for this kind gets the starting item.
        if (*inUse > 0) continue;
        *inUse = kDefaultItem;
        AddAvatarItem(kind, kDefaultItem, true);
    }
}

// ---- Card boxes ----

CardBoxData* PlayerMgr::GetCardBoxData(std::int32_t boxId) const {
    PlayerData* data = GetPlayerData();
    if (!data) return nullptr;
    const auto found = data->cardBoxDataDic.Find(boxId);
    return found == data->cardBoxDataDic.end() ? nullptr : found->second.get();
}

CardBoxData* PlayerMgr::GetOrCreateCardBoxData(std::int32_t boxId) {
    if (CardBoxData* box = GetCardBoxData(boxId)) return box;
    PlayerData* data = GetPlayerData();
    if (!data) return nullptr;
    auto box = std::make_unique<CardBoxData>();
    box->cardBoxType = boxId;
    // The plain pointer is taken before the move, since box is empty afterwards; the dictionary
    // owns the record from then on.
    CardBoxData* created = box.get();
    data->cardBoxDataDic.Set(boxId, std::move(box));
    isDirty = true;
    return created;
}

bool PlayerMgr::AddCardBoxProgress(std::int32_t boxId, std::int32_t cards) {
    CardBoxData* box = GetCardBoxData(boxId);
    if (!box) return false;
    box->cardBoxHaveCount += cards;
    const bool complete = box->CanLevelUp();
    if (complete) {
        // At most one level is gained per call. The level rises first, so the row of the level
        // just left is cardBoxLevel - 1: at level 2, below maxLevel, with 13 cards and a levelup
        // of 10, the box goes to level 3 and keeps 3.
        if (box->cardBoxLevel < box->maxLevel) box->cardBoxLevel += 1;
        const CardBox_TableItem* done = Tables()->cardBoxTable.GetItemByID(box->cardBoxLevel - 1);
        if (done) box->cardBoxHaveCount -= done->levelup;
    }
    isDirty = true;
    return complete;
}

void PlayerMgr::ClearCardBoxRewards() {
    PlayerData* data = GetPlayerData();
    if (data && !data->cardBoxRewardDataDic.Empty()) data->cardBoxRewardDataDic = RecordMap<CardBoxRewardData>();
    isDirty = true;
}

// picks may be null; then no reward changes and only the flag is set. Each pick becomes a new
// record under its cardBoxType, which is also its rewardType.
void PlayerMgr::SaveCardBoxRewards(const std::vector<CardPickEntry>* picks) {
    PlayerData* data = GetPlayerData();
    if (picks && data) {
        for (const CardPickEntry& pick : *picks) {
            auto reward = std::make_unique<CardBoxRewardData>();
            reward->rewardType = pick.cardBoxType;
            reward->rewardCount = pick.cardCount;
            data->cardBoxRewardDataDic.Set(pick.cardBoxType, std::move(reward));
        }
    }
    isDirty = true;
}

} // namespace Game
