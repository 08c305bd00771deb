#include "game/save/PlayerMgr.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/CardBoxMgr.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/content/GameUpdateMgr.h"
#include "game/core/records/JsonRecord.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/ChangePlayerInfoReq.h"
#include "game/net/ChangePlayerInfoRes.h"
#include "game/net/NetMessageDataPool.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/net/NetWorkManager.h"
#include "game/net/PlayerResetDataRes.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/profile/RankingMgr.h"
#include "game/save/LocalSave.h"
#include "game/save/PowerMgr.h"
#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/AttributionMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/CheckInModule.h"
#include "game/tasks/TaskMgr.h"
#include "game/ui/RedTipsMgr.h"
#include "game/ui/RewardCollectUI.h"
#include "game/ui/UIMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Game {

namespace {

constexpr std::int32_t kDefaultItem = 9999;
constexpr std::int32_t kFirstSet = 1003;
constexpr std::int32_t kSecondSet = 1002;

TableMgr* Tables() { return TableMgr::Instance(); }
UserDataManager* Store() { return UserDataManager::Instance(); }

const Set_TableItem* SetRow(std::int32_t id) { return Tables() ? Tables()->setTable.GetItemByID(id) : nullptr; }
const Model_TableItem* ModelRow(std::int32_t id) { return Tables() ? Tables()->modelTable.GetItemByID(id) : nullptr; }
const Theme_TableItem* ThemeRow(std::int32_t id) { return Tables() ? Tables()->themeTable.GetItemByID(id) : nullptr; }

void TaskEvent(TaskEventType type, std::int32_t amount) {
    if (TaskMgr* tasks = TaskMgr::Instance()) tasks->OnTaskEvent(type, amount, -1);
}

void SendWindowEvent(GameEventId id, const std::any& argument = {}) {
    if (UIMgr* ui = UIMgr::Instance()) ui->SendEvent(id, argument);
}

void OpenWindow(const std::string& name, const std::any& parameter = {}) {
    if (UIMgr* ui = UIMgr::Instance()) ui->Open(name, parameter);
}

void Report(const std::string& name, const AnalyticsMgr::Properties& properties) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->ReportEvent(name, properties);
}

void Attribute(const std::string& name, const std::string& value) {
    if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportEvent(name, value);
}

AnalyticsMgr* Analytics() { return AnalyticsMgr::Instance(); }

bool AddPoints(ActivityType type, std::int32_t points) {
    ActivityMgr* activities = ActivityMgr::Instance();
    return activities && activities->AddPoints(type, points);
}

SeasonBattlePassActivity* SeasonPass() {
    ActivityMgr* activities = ActivityMgr::Instance();
    return activities ? dynamic_cast<SeasonBattlePassActivity*>(activities->GetActivity(ActivityType::BattlePass))
                      : nullptr;
}

StatKey OwnedItemCounter(AvatarPartType kind) {
    switch (kind) {
    case AvatarPartType::Icon:
        return StatKey::IconNum;
    case AvatarPartType::Banner:
        return StatKey::BannerNum;
    case AvatarPartType::Background:
        return StatKey::BackgroundNum;
    case AvatarPartType::Drawing:
        return StatKey::DrawingNum;
    case AvatarPartType::Effect:
        return StatKey::EffectNum;
    case AvatarPartType::Desktop:
        return StatKey::DesktopNum;
    default:
        return StatKey::TrayNum;
    }
}

bool IsCurrencyReward(ItemType type) {
    const auto value = static_cast<std::int32_t>(type);
    return (value >= 1 && value <= 4) || type == ItemType::POWER || type == ItemType::TIPITEM ||
           (value >= static_cast<std::int32_t>(ItemType::ICON_COIN) &&
            value <= static_cast<std::int32_t>(ItemType::TRAY_COIN));
}

bool IsItemReward(ItemType type) {
    return type == ItemType::PLAYER_ICON || type == ItemType::PLAYER_BANNER || type == ItemType::PLAYER_BACKGROUND ||
           type == ItemType::INGAME_DRAWING || type == ItemType::INGAME_EFFECT || type == ItemType::INGAME_DESKTOP ||
           type == ItemType::INGAME_TRAY;
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::int32_t Likes(std::int32_t exp) { return static_cast<std::int32_t>(static_cast<float>(exp) * 1.5f); }

} // namespace

AvatarPartType PlayerMgr::AvatarKindOf(ItemType type) {
    switch (type) {
    case ItemType::PLAYER_ICON:
        return AvatarPartType::Icon;
    case ItemType::PLAYER_BANNER:
        return AvatarPartType::Banner;
    case ItemType::PLAYER_BACKGROUND:
        return AvatarPartType::Background;
    case ItemType::INGAME_DRAWING:
        return AvatarPartType::Drawing;
    case ItemType::INGAME_EFFECT:
        return AvatarPartType::Effect;
    case ItemType::INGAME_DESKTOP:
        return AvatarPartType::Desktop;
    case ItemType::INGAME_TRAY:
        return AvatarPartType::Tray;
    default:
        return AvatarPartType::Undefine;
    }
}

engine::DateTime PlayerMgr::Now() {
    ServerTimeMgr* server = ServerTimeMgr::Instance();
    return server ? server->Now() : engine::DateTime::Now();
}

// ---- Core ----

PlayerData* PlayerMgr::GetPlayerData() const { return LocalSave::Instance().GetPlayerData(); }

void PlayerMgr::AddStat(StatKey key) {
    if (UserDataManager* store = Store()) store->AddStatInt(key, 1, false, StoreCategory::Statistics);
}

void PlayerMgr::SetStat(StatKey key, std::int32_t value) {
    if (UserDataManager* store = Store()) store->SetStatInt(key, value, StoreCategory::Statistics);
}

std::int32_t PlayerMgr::GetStat(StatKey key) const {
    UserDataManager* store = Store();
    return store ? store->GetStatInt(key, 0, false, StoreCategory::Statistics) : 0;
}

void PlayerMgr::Init() {
    UserDataManager* store = Store();
    if (store && store->isFirstRun)
        InitDefaultPlayerData();
    else if (PlayerData* data = GetPlayerData())
        data->LoadAll();
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) {
        server->RemoveRefreshListener(this, &PlayerMgr::OnRefresh);
        server->AddRefreshListener(this, &PlayerMgr::OnRefresh);
    }
}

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
    UserDataManager* store = Store();
    if (store && store->GetStatString(StatKey::CreateVersion, false, StoreCategory::Statistics).empty())
        store->SetStatString(StatKey::CreateVersion, engine::Application::version(), StoreCategory::Statistics);
    SetCurrency(CurrencyType::POWER, Tables() ? Tables()->valueTable.init_player_power : 0, true);
    if (GameUpdateMgr::StartPowerPart > 0) SetStat(StatKey::StartPowerPart, GameUpdateMgr::StartPowerPart);
    MarkDirty(SyncDataKind::All);
}

PlayerMgr::PlayerMgr() { UserDataStore::ValueStored.Add(this, &PlayerMgr::OnStoreValue); }

PlayerMgr::~PlayerMgr() { UserDataStore::ValueStored.Remove(this, &PlayerMgr::OnStoreValue); }

void PlayerMgr::OnStoreValue(const std::string&, StoreCategory) { MarkDirty(SyncDataKind::None); }

void PlayerMgr::MarkDirty(SyncDataKind kind) {
    isDirty = true;
    if (kind == SyncDataKind::None) return;
    if (std::find(dirtyParts.begin(), dirtyParts.end(), kind) != dirtyParts.end()) return;
    dirtyParts.push_back(kind);
}

void PlayerMgr::Tick() {
    if (!isDirty) return;
    // The queue is taken out first: a part marked while the parts are stored waits for the
    // next tick instead of being dropped with the list.
    std::vector<SyncDataKind> parts;
    parts.swap(dirtyParts);
    const engine::PlayerPrefs::Batch oneCommit; // the tick's device writes land together or not at all
    if (PlayerData* data = GetPlayerData())
        for (SyncDataKind kind : parts) data->SavePart(kind);
    isDirty = !dirtyParts.empty();
    if (RedTipsMgr* redTips = RedTipsMgr::Instance()) redTips->Refresh();
}

bool PlayerMgr::DeleteSave() {
    LocalSave::Instance().DeleteFiles();
    return false;
}

bool PlayerMgr::ImportLocalSave() {
    UserDataManager* store = Store();
    if (store && store->IsUserDataInitialized()) return false;
    LocalSave& save = LocalSave::Instance();
    save.LoadAndRemember();
    if (!save.loaded) return false;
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
    Attribute("af_login", userId);
    Attribute("app_open", userId);
    if (AnalyticsMgr* analytics = Analytics()) {
        analytics->SetBaseUserProperties();
        analytics->UpdateUserProperties();
    }
    ReportFirstLaunch();
}

void PlayerMgr::ReportVersion() {
    UserDataManager* store = Store();
    if (!store) return;
    const std::string& version = engine::Application::version();
    const std::string stored = store->GetStatString(StatKey::CurrentVersion, false, StoreCategory::Statistics);
    if (stored.empty()) {
        store->SetStatString(StatKey::CurrentVersion, version, StoreCategory::Statistics);
        return;
    }
    if (stored == version) return;
    store->AddStatInt(StatKey::VersionUpdate, 1, false, StoreCategory::Statistics);
    store->SetStatString(StatKey::CurrentVersion, version, StoreCategory::Statistics);
    Report("version_update", {{"version", version}, {"number", std::to_string(GetStat(StatKey::VersionUpdate))}});
    Attribute("af_update", version);
}

void PlayerMgr::ReportFirstLaunch() {
    UserDataManager* store = Store();
    if (!store || !store->isFirstRun) return;
    store->isFirstRun = false;
    const PlayerData* data = GetPlayerData();
    const std::string userId = data ? std::to_string(data->playerInfo.playerUserID) : "0";
    Report("brick_FirstLancher", {{"uid", userId}});
    Attribute("First_launch", userId);
    Attribute("af_complete_registration", userId);
}

void PlayerMgr::ReportUserProperties() {
    if (AnalyticsMgr* analytics = Analytics()) {
        analytics->SetUserProperty("current_coin", std::to_string(GetCurrency(CurrencyType::COIN)));
        analytics->SetUserProperty("current_gem", std::to_string(GetCurrency(CurrencyType::DIAMOND)));
        analytics->SetUserProperty("current_key", std::to_string(GetCurrency(CurrencyType::KEY)));
        analytics->SetUserProperty("current_tips", std::to_string(GetCurrency(CurrencyType::TIPITEM)));
    }
    PlayerData* data = GetPlayerData();
    if (!data) return;
    const engine::DateTime now = Now();
    if (data->loginTime.Date() == now.Date()) return;
    data->SetLoginTime(now);
    isDirty = true;
    const std::array<CurrencyType, 4> kinds = {CurrencyType::DIAMOND, CurrencyType::COIN, CurrencyType::KEY,
                                               CurrencyType::TIPITEM};
    for (std::size_t i = 0; i < kinds.size(); ++i)
        Report("item_number", {{"type", std::to_string(i + 1)}, {"number", std::to_string(GetCurrency(kinds[i]))}});
    AddStat(StatKey::PlayDays);
    if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportRetentionDay();
}

void PlayerMgr::MarkTrackingReported() {
    if (engine::PlayerPrefs::GetInt("hadReportTrackingResultKey", 0) == 0)
        engine::PlayerPrefs::SetInt("hadReportTrackingResultKey", 1);
}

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

std::int32_t PlayerMgr::ClampSum(std::int32_t a, std::int32_t b, std::int32_t max) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return sum > max ? max : static_cast<std::int32_t>(sum);
}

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

void PlayerMgr::SetCurrency(CurrencyType kind, std::int32_t value, bool raiseEvent) {
    if (PlayerData* data = GetPlayerData()) data->SetCurrency(kind, value);
    if (raiseEvent) RaiseCurrencyEvent(kind);
    isDirty = true;
}

void PlayerMgr::RaiseCurrencyEvent(CurrencyType kind) { SendWindowEvent(GameEventId::CURRENCY, kind); }

bool PlayerMgr::AddCurrency(CurrencyType kind, std::int32_t amount, bool raiseEvent) {
    if (amount < 0) return false;
    SetCurrency(kind, ClampSum(GetCurrency(kind), amount, std::numeric_limits<std::int32_t>::max()), raiseEvent);
    if (kind == CurrencyType::TIPITEM)
        OpenModule(ModuleId::TipsItem);
    else if (kind == CurrencyType::DIAMOND)
        TaskEvent(TaskEventType::Collect_Diamond, amount);
    return true;
}

void PlayerMgr::SpendCurrency(CurrencyType kind, std::int32_t amount, bool raiseEvent) {
    if (amount <= 0) return;
    SetCurrency(kind, std::max(0, GetCurrency(kind) - amount), raiseEvent);
    if (kind == CurrencyType::DIAMOND)
        TaskEvent(TaskEventType::Cost_Diamond, amount);
    else if (kind == CurrencyType::KEY)
        Report("brick_consume_key", {{"number", std::to_string(amount)}});
    else if (kind == CurrencyType::TIPITEM) {
        Report("brick_consume_tips", {{"number", std::to_string(amount)}});
        OpenModule(ModuleId::TipsItem);
    }
}

CurrencyType PlayerMgr::ItemTypeToCurrency(ItemType type) {
    const auto value = static_cast<std::int32_t>(type);
    switch (type) {
    case ItemType::LIKE:
        return CurrencyType::LIKE;
    case ItemType::DIAMOND:
        return CurrencyType::DIAMOND;
    case ItemType::COIN:
        return CurrencyType::COIN;
    case ItemType::KEY:
        return CurrencyType::KEY;
    case ItemType::POWER:
        return CurrencyType::POWER;
    case ItemType::TIPITEM:
        return CurrencyType::TIPITEM;
    default:
        break;
    }
    constexpr auto firstCoin = static_cast<std::int32_t>(ItemType::ICON_COIN);
    constexpr auto lastCoin = static_cast<std::int32_t>(ItemType::TRAY_COIN);
    if (value >= firstCoin && value <= lastCoin)
        return static_cast<CurrencyType>(static_cast<std::int32_t>(CurrencyType::ICON_COIN) + value - firstCoin);
    return CurrencyType::Undefine;
}

std::string PlayerMgr::GetItemIconName(ItemType type) {
    switch (type) {
    case ItemType::LIKE:
        return "ui_like";
    case ItemType::DIAMOND:
        return "ui_diamond";
    case ItemType::COIN:
        return "ui_gold";
    case ItemType::KEY:
        return "ui_key";
    case ItemType::SET:
    case ItemType::MULTIPLE_SETS:
        return "ui_Modelbox";
    case ItemType::POWER:
        return "ui_power";
    case ItemType::TREASURE_BOX:
        return "ui_box";
    case ItemType::TIPITEM:
        return "ui_tips";
    case ItemType::EXP:
        return "ui_Exp";
    case ItemType::WEEK_TASK_EXP:
        return "ui_WeeklyEXP";
    case ItemType::BP_EXP:
        return "ui_BP";
    case ItemType::BP_PREMUIM:
        return "UI_BP_Premuim";
    case ItemType::GIFT_VIP:
        return "ui_VIPIcon";
    case ItemType::UNLIMIT_POWER:
        return "ui_powerunlimited2";
    case ItemType::REMOVE_AD:
        return "UI_NoAdsIocn";
    case ItemType::COMPLETE_CHAPTER:
        return "ui_Themeicon";
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN: {
        ActivityMgr* activities = ActivityMgr::Instance();
        if (!activities) return "";
        return activities->GetTokenIcon(type == ItemType::PUZZLE_COIN ? ActivityType::ModelTrip
                                                                      : ActivityType::BattlePass);
    }
    default:
        break;
    }
    const CurrencyType coin = ItemTypeToCurrency(type);
    return coin >= CurrencyType::ICON_COIN ? GetCurrencyIconName(coin) : "";
}

std::string PlayerMgr::GetCurrencyIconName(CurrencyType kind) {
    static const std::array<const char*, 17> names = {"",
                                                      "ui_like",
                                                      "ui_diamond",
                                                      "ui_gold",
                                                      "ui_key",
                                                      "",
                                                      "ui_power",
                                                      "",
                                                      "",
                                                      "",
                                                      "UI_Avatar_Playericon",
                                                      "UI_Avatar_Playerbanner",
                                                      "UI_Avatar_Playerbg",
                                                      "UI_Avatar_INDr",
                                                      "UI_Avatar_INEff",
                                                      "UI_Avatar_INDe",
                                                      "UI_Avatar_INTray"};
    const auto value = static_cast<std::int32_t>(kind);
    return value >= 1 && value <= 16 ? names[static_cast<std::size_t>(value)] : "";
}

void PlayerMgr::GrantLikes(std::int32_t likes, RewardSource source) { AddReward(ItemType::LIKE, likes, source, false); }

void PlayerMgr::AddReward(ItemType type, std::int32_t count, RewardSource source, bool show) {
    switch (type) {
    case ItemType::LIKE:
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
        if (SeasonBattlePassActivity* pass = SeasonPass()) pass->AddBonusExp(count);
        break;
    case ItemType::BP_PREMUIM:
        if (SeasonBattlePassActivity* pass = SeasonPass()) pass->OnPremiumBought("", "", true, false);
        break;
    case ItemType::UNLIMIT_POWER:
        ApplyTimedReward(ItemType::UNLIMIT_POWER, count);
        break;
    case ItemType::REMOVE_AD:
        SetNoAds();
        break;
    default:
        if (IsItemReward(type))
            AddAvatarItem(AvatarKindOf(type), count, false);
        else if (const CurrencyType kind = ItemTypeToCurrency(type); kind != CurrencyType::Undefine)
            AddCurrency(kind, count, true);
        break;
    }
    if (show) ShowReward(type, count);
    if (source != RewardSource::Undefine)
        if (AnalyticsMgr* analytics = Analytics()) analytics->ReportProductGain(type, count, source);
}

void PlayerMgr::ShowReward(ItemType type, std::int32_t count) {
    if (static_cast<std::int32_t>(type) > 29) return;
    if (IsCurrencyReward(type)) {
        UIMgr* ui = UIMgr::Instance();
        if (auto* collect = ui ? dynamic_cast<UI::RewardCollectUI*>(ui->Open("RewardCollectUI")) : nullptr)
            collect->AddReward(type, count, nullptr, nullptr);
    } else if (IsItemReward(type))
        OpenWindow("PlayerGetRewardUI", std::vector<RewardItem>{RewardItem(type, count)});
}

void PlayerMgr::ApplyTimedReward(ItemType type, std::int32_t minutes) {
    if (type == ItemType::UNLIMIT_POWER) AddUnlimitedPowerMinutes(minutes);
    isDirty = true;
    SendWindowEvent(GameEventId::CHANGE_UNLIMIT_POWER);
}

void PlayerMgr::AddUnlimitedPowerMinutes(std::int32_t minutes) {
    if (!IsModuleOpen(ModuleId::Power)) {
        if (PowerMgr* power = PowerMgr::Instance()) power->SaveUnlimitedTime(minutes);
        return;
    }
    PlayerData* data = GetPlayerData();
    if (!data) return;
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

// ---- Sets and parts ----

SetData* PlayerMgr::GetSetData(std::int32_t setId) const {
    PlayerData* data = GetPlayerData();
    return data ? data->GetOrLoadSetData(setId) : nullptr;
}

StageData* PlayerMgr::GetStageData(std::int32_t modelId) const {
    PlayerData* data = GetPlayerData();
    return data ? data->GetOrLoadStageData(modelId) : nullptr;
}

bool PlayerMgr::OpenSet(std::int32_t setId) {
    PlayerData* data = GetPlayerData();
    const Set_TableItem* set = SetRow(setId);
    const Model_TableItem* model = set ? ModelRow(set->model) : nullptr;
    if (!data || !model || model->model.empty()) return false;
    if (!Contains(data->openSets, setId)) data->openSets.push_back(setId);
    UnlockStage(model->id);
    SetData* record = data->GetOrLoadSetData(setId);
    if (!record) {
        auto created = std::make_unique<SetData>();
        record = created.get();
        data->setDatas.Set(setId, std::move(created));
    }
    record->setID = setId;
    record->isUnlock = true;
    MarkThemeUnlocked(model->theme);
    AddStat(StatKey::SetGet);
    MarkDirty(SyncDataKind::OpenSet);
    data->SaveSetData(setId);
    if (CardBoxMgr* cardBoxes = CardBoxMgr::Instance()) cardBoxes->RemoveObtainableSet(setId);
    SendWindowEvent(GameEventId::SET);
    if (AnalyticsMgr* analytics = Analytics()) {
        if (const Theme_TableItem* theme = ThemeRow(model->theme)) {
            analytics->ReportSeries(2, theme->id);
            analytics->ReportChapter(2, theme->chapter);
        }
        analytics->ReportSet(1, model->id);
    }
    return true;
}

void PlayerMgr::UnlockStage(std::int32_t modelId) {
    PlayerData* data = GetPlayerData();
    if (!data) return;
    StageData* stage = data->GetOrLoadStageData(modelId);
    if (!stage) {
        auto created = std::make_unique<StageData>();
        stage = created.get();
        data->stageDatas.Set(modelId, std::move(created));
    }
    stage->modelID = modelId;
    stage->isUnlock = true;
    stage->getTime = engine::DateTime::Now();
    data->SaveStageData(modelId);
}

std::int32_t PlayerMgr::EnterSet(std::int32_t setId, std::int32_t) {
    PlayerData* data = GetPlayerData();
    const Set_TableItem* set = SetRow(setId);
    const Model_TableItem* model = set ? ModelRow(set->model) : nullptr;
    if (!data || !model || !data->GetOrLoadSetData(setId)) return 0;
    curModelID = model->id;
    data->SetCurSetID(setId);
    StageData* stage = data->GetOrLoadStageData(model->id);
    if (!stage) return 0;
    stage->enterTimes += 1;
    if (stage->stageID >= model->stage()) stage->stageID = 0;
    if (stage->enterTimes == 1)
        if (AnalyticsMgr* analytics = Analytics()) analytics->ReportSet(2, model->id);
    MarkThemeStarted(model->theme);
    AddStat(StatKey::PartStart);
    if (AnalyticsMgr* analytics = Analytics())
        analytics->ReportGameplayProgress(1, model->id, stage->stageID + 1, 0, 1, 0, 0);
    data->SaveStageData(model->id);
    return model->id;
}

void PlayerMgr::FinishPart(std::int32_t nextPart, std::int32_t exp) {
    PlayerData* data = GetPlayerData();
    if (!data || curModelID < 1) return;
    const std::int32_t setId = data->curSetID;
    const std::int32_t modelId = curModelID;
    SetData* set = data->GetOrLoadSetData(setId);
    const Model_TableItem* model = ModelRow(modelId);
    StageData* stage = data->GetOrLoadStageData(modelId);
    if (!set || !SetRow(setId) || !model || !stage) return;

    if (PowerMgr* power = PowerMgr::Instance()) power->RegenPower(false);
    stage->stageID = nextPart;
    stage->maxWaves = 0;
    stage->finishWaves = 0;
    set->stageID += 1;
    finishState.Reset();
    data->ClearStageRecord();
    if (!set->isFinish) {
        finishState.levelUp = AddPlayerExp(exp);
        finishState.expGained = exp;
        engine::Debug::Log("AddPlayerExp " + std::to_string(exp));
    }
    const std::int32_t likes = Likes(exp);
    GrantLikes(likes, RewardSource::FinishModel);
    finishState.likeGained = likes;
    TaskEvent(TaskEventType::Collect_Like, likes);
    AddPoints(ActivityType::DailyActivity, 1);
    if (AddPoints(ActivityType::BattlePass, 10)) finishState.bpCoinGained = 10;
    finishState.setID = setId;
    finishState.modelID = modelId;
    finishState.stageID = set->stageID;
    finishState.setFinished = set->isFinish;
    if (stage->maxPassTimes < 1) finishState.modelFinishedBefore = false;
    if (stage->stageID >= model->stage()) CompleteModel(*stage, *set, modelId, model->theme);

    AddStat(StatKey::PartFinish);
    ActivityMgr* activities = ActivityMgr::Instance();
    if (activities && activities->IsActivityRunning(ActivityType::ModelTrip)) AddStat(StatKey::ModelTripPartFinish);
    if (TaskMgr* tasks = TaskMgr::Instance()) tasks->AddPartCount(1);
    TaskEvent(TaskEventType::Finish_Part, 1);
    ReportRankingLikes(likes, modelId);
    UnlockModulesByProgress();
    if (GetStat(StatKey::PartFinish) == 3) {
        Attribute("af_tutorial_completion", "3");
        if (AnalyticsMgr* analytics = Analytics())
            analytics->ReportMobileEvent("tutorial_complete", {{"tutorial_complete", "3"}});
    }
    data->SaveStageData(modelId);
    data->SaveSetData(setId);
}

void PlayerMgr::CompleteModel(StageData& stage, SetData& set, std::int32_t modelId, std::int32_t themeId) {
    PlayerData* data = GetPlayerData();
    stage.finish = true;
    stage.maxPassTimes += 1;
    stage.finishTime = engine::DateTime::Now();
    set.modelIndex += 1;
    if (!set.isFinish) {
        set.isFinish = true;
        CardBoxMgr* cardBoxes = CardBoxMgr::Instance();
        finishState.themeCompleted = cardBoxes && cardBoxes->IsThemeAllSetsOwned(themeId);
        if (finishState.themeCompleted) FinishTheme(themeId);
        AddReward(ItemType::KEY, 1, RewardSource::FinishModel, false);
        finishState.keyGained = 1;
        if (cardBoxes && cardBoxes->IsSetInChapterTheme(data->curSetID)) {
            data->SetThemeFinishSetCount(data->themeFinishSetCount + 1);
            CheckChapterAdvance();
        }
        if (AddPoints(ActivityType::ModelTrip, 1)) finishState.puzzleCoinGained = 1;
        AddStat(StatKey::SetEnd);
        if (AnalyticsMgr* analytics = Analytics()) analytics->ReportSet(3, modelId);
    }
    set.maxPassTimes += 1;
    if (set.maxPassTimes <= 3) finishState.setPassCount = set.maxPassTimes;
    finishState.setFinished = set.isFinish;
    if (TaskMgr* tasks = TaskMgr::Instance()) tasks->AddCompletedModel(modelId);
    TaskEvent(TaskEventType::Finish_Set, 1);
}

void PlayerMgr::ReportRankingLikes(std::int32_t likes, std::int32_t modelId) {
    if (NetReachabilityMgr::IsReachable()) {
        if (RankingMgr* ranking = RankingMgr::Instance()) ranking->ReportRanking(likes, modelId, false, false, false, nullptr);
        return;
    }
    PlayerData* data = GetPlayerData();
    AddRankingData pending;
    pending.like = likes;
    pending.levelId = modelId;
    pending.time = GameUtils::NowUnixTime(false);
    data->playerInfo.addRankList.push_back(pending);
    // A rebuilt model earns no experience, so nothing else saves the profile with its pending like.
    MarkDirty(SyncDataKind::PlayerInfo);
}

void PlayerMgr::ResetStage(std::int32_t modelId) {
    PlayerData* data = GetPlayerData();
    StageData* stage = data ? data->GetOrLoadStageData(modelId) : nullptr;
    if (!stage) return;
    stage->finish = false;
    stage->stageID = 0;
    data->SaveStageData(modelId);
}

void PlayerMgr::ResetStageWaves(std::int32_t modelId) {
    PlayerData* data = GetPlayerData();
    if (!data) return;
    StageData* stage = data->GetOrLoadStageData(modelId);
    if (!stage) {
        auto created = std::make_unique<StageData>();
        created->modelID = modelId;
        stage = created.get();
        data->stageDatas.Set(modelId, std::move(created));
    }
    stage->maxWaves = 0;
    stage->finishWaves = 0;
    data->SaveStageData(modelId);
    data->ClearStageRecord();
}

void PlayerMgr::SaveStageRecord(std::int32_t finishedWaves, std::int32_t maxWaves) {
    if (PlayerData* data = GetPlayerData()) data->SaveStageRecord(curModelID, maxWaves, finishedWaves);
}

void PlayerMgr::LightSetModel(std::int32_t setId) {
    const Set_TableItem* row = SetRow(setId);
    if (GetSetData(setId) && row) LightModel(row->model);
}

void PlayerMgr::LightModel(std::int32_t modelId) {
    PlayerData* data = GetPlayerData();
    StageData* stage = data ? data->GetOrLoadStageData(modelId) : nullptr;
    if (!stage) return;
    stage->isLight = true;
    data->SaveStageData(modelId);
}

bool PlayerMgr::IsStageFinished(std::int32_t modelId) const {
    const StageData* stage = GetStageData(modelId);
    return stage && stage->finish;
}

bool PlayerMgr::IsSetFinished(std::int32_t setId) const {
    const SetData* set = GetSetData(setId);
    return set && set->isFinish;
}

std::int32_t PlayerMgr::CountFinishedSets() const {
    const PlayerData* data = GetPlayerData();
    if (!data) return 0;
    std::int32_t count = 0;
    for (const auto& [id, set] : data->setDatas) count += set->isFinish ? 1 : 0;
    return count;
}

std::int32_t PlayerMgr::CountFinishedStages() const {
    const PlayerData* data = GetPlayerData();
    if (!data) return 0;
    std::int32_t count = 0;
    for (const auto& [id, stage] : data->stageDatas) count += stage->finish ? 1 : 0;
    return count;
}

bool PlayerMgr::AreAllStagesFinished() const {
    const PlayerData* data = GetPlayerData();
    if (!data) return true;
    return std::all_of(data->stageDatas.begin(), data->stageDatas.end(),
                       [](const auto& entry) { return entry.second->finish; });
}

bool PlayerMgr::HasFinishedUnclaimedSet(std::int32_t themeId) const {
    const CardBoxMgr* cardBoxes = CardBoxMgr::Instance();
    const std::vector<std::int32_t>* sets = cardBoxes ? cardBoxes->GetThemeSetIds(themeId) : nullptr;
    if (!sets) return false;
    return std::any_of(sets->begin(), sets->end(), [this](std::int32_t id) {
        const SetData* set = GetSetData(id);
        return set && set->isFinish && !set->isGetReward;
    });
}

bool PlayerMgr::AreAllThemeSetsOpen(std::int32_t themeId) const {
    const CardBoxMgr* cardBoxes = CardBoxMgr::Instance();
    const std::vector<std::int32_t>* sets = cardBoxes ? cardBoxes->GetThemeSetIds(themeId) : nullptr;
    const PlayerData* data = GetPlayerData();
    if (!sets || !data) return false;
    return std::all_of(sets->begin(), sets->end(), [data](std::int32_t id) { return Contains(data->openSets, id); });
}

bool PlayerMgr::AreAllChapterSetsOpen(std::int32_t chapter) const {
    const std::vector<Theme_TableItem*>* themes = Tables() ? Tables()->themeTable.GetThemesOfChapter(chapter) : nullptr;
    if (!themes) return false;
    return std::all_of(themes->begin(), themes->end(),
                       [this](const Theme_TableItem* theme) { return AreAllThemeSetsOpen(theme->id); });
}

// ---- Themes and chapters ----

ThemeStateData* PlayerMgr::GetThemeData(std::int32_t themeId) const {
    PlayerData* data = GetPlayerData();
    return data ? data->GetOrLoadThemeData(themeId) : nullptr;
}

bool PlayerMgr::UnlockTheme(std::int32_t themeId) {
    PlayerData* data = GetPlayerData();
    const Theme_TableItem* row = ThemeRow(themeId);
    if (!data || !row || data->GetOrLoadThemeData(themeId)) return false;
    auto record = std::make_unique<ThemeStateData>();
    record->themeID = themeId;
    if (row->chapter <= 0) {
        data->activtyThemeDatas.Set(themeId, std::move(record));
    } else {
        data->themeDatas.Set(themeId, std::move(record));
        data->SetThemeUnlockSetCount(data->themeUnlockSetCount + CountModelSets(themeId));
        SetStat(StatKey::SetUnlock, data->themeUnlockSetCount);
        AddStat(StatKey::ThemeUnlock);
        if (CardBoxMgr* cardBoxes = CardBoxMgr::Instance()) cardBoxes->AddThemeSets(themeId);
        finishState.unlockedThemeIDs.push_back(themeId);
    }
    data->SaveThemeData(themeId);
    return true;
}

void PlayerMgr::MarkThemeUnlocked(std::int32_t themeId) {
    ThemeStateData* theme = GetThemeData(themeId);
    if (!theme || theme->isUnlock) return;
    theme->isUnlock = true;
    GetPlayerData()->SaveThemeData(themeId);
    if (AnalyticsMgr* analytics = Analytics()) analytics->ReportSeries(1, themeId);
}

void PlayerMgr::MarkThemeStarted(std::int32_t themeId) {
    ThemeStateData* theme = GetThemeData(themeId);
    if (!theme || theme->isStart) return;
    theme->isStart = true;
    GetPlayerData()->SaveThemeData(themeId);
    AddStat(StatKey::ThemeStart);
    if (AnalyticsMgr* analytics = Analytics()) analytics->ReportSeries(4, themeId);
}

void PlayerMgr::FinishTheme(std::int32_t themeId) {
    ThemeStateData* theme = GetThemeData(themeId);
    if (!theme) return;
    theme->isFinish = true;
    TaskEvent(TaskEventType::Finish_Theme, 1);
    AddStat(StatKey::ThemeEnd);
    GetPlayerData()->SaveThemeData(themeId);
    if (AnalyticsMgr* analytics = Analytics()) analytics->ReportSeries(3, themeId);
    CheckChapterFinished(themeId);
}

void PlayerMgr::CheckChapterFinished(std::int32_t themeId) {
    const Theme_TableItem* row = ThemeRow(themeId);
    const std::vector<Theme_TableItem*>* themes =
        row && Tables() ? Tables()->themeTable.GetThemesOfChapter(row->chapter) : nullptr;
    if (!themes) return;
    for (const Theme_TableItem* theme : *themes) {
        const ThemeStateData* record = GetThemeData(theme->id);
        if (!record || !record->isFinish) return;
    }
    AddStat(StatKey::ChapterEnd);
    if (AnalyticsMgr* analytics = Analytics()) analytics->ReportChapter(3, row->chapter);
}

bool PlayerMgr::IsThemeFinished(std::int32_t themeId) const {
    const ThemeStateData* theme = GetThemeData(themeId);
    return theme && theme->isFinish;
}

bool PlayerMgr::IsThemeRewardClaimed(std::int32_t themeId) const {
    const ThemeStateData* theme = GetThemeData(themeId);
    return theme && theme->isReward;
}

bool PlayerMgr::CanClaimThemeReward(std::int32_t themeId) const {
    const ThemeStateData* theme = GetThemeData(themeId);
    return theme && theme->isFinish && !theme->isReward;
}

bool PlayerMgr::ClaimThemeReward(std::int32_t themeId) {
    ThemeStateData* theme = GetThemeData(themeId);
    const Theme_TableItem* row = ThemeRow(themeId);
    if (!theme || !theme->isFinish || theme->isReward || !row) return false;
    GrantThemeRewardList(&row->rewardList);
    theme->isReward = true;
    GetPlayerData()->SaveThemeData(themeId);
    const RewardItem first = row->rewardList.empty() ? RewardItem(ItemType::Undefine, 0) : row->rewardList.front();
    Report("brick_claim_series_reward", {{"type", row->themeType == 1 ? "1" : "2"},
                                         {"state", "1"},
                                         {"chapter", std::to_string(row->chapter)},
                                         {"series", std::to_string(themeId)},
                                         {"reward", std::to_string(static_cast<std::int32_t>(first.itemType))},
                                         {"number", std::to_string(first.count)},
                                         {"player_level", std::to_string(GetPlayerLevel())}});
    return true;
}

void PlayerMgr::GrantThemeRewardList(const std::vector<RewardItem>* rewards) {
    if (!rewards || rewards->empty()) return;
    const RewardItem& first = rewards->front();
    AddReward(first.itemType, first.count, RewardSource::ThemeReward, false);
    OpenWindow("PlayerGetRewardUI", std::vector<RewardItem>{RewardItem(first.itemType, first.count)});
}

std::int32_t PlayerMgr::CountModelSets(std::int32_t themeId) const {
    if (!Tables()) return 0;
    std::int32_t count = 0;
    for (const Set_TableItem* set : Tables()->setTable.Items()) {
        const Model_TableItem* model = Tables()->modelTable.GetItemByID(set->model);
        if (model && model->theme == themeId) ++count;
    }
    return count;
}

bool PlayerMgr::StartNextChapter() {
    PlayerData* data = GetPlayerData();
    if (!data || !Tables() || data->themeChapter >= GameUpdateMgr::MaxChapterId) return false;
    const std::int32_t chapter = data->themeChapter + 1;
    const std::vector<Theme_TableItem*>* themes = Tables()->themeTable.GetThemesOfChapter(chapter);
    if (!themes) return false;
    data->SetThemeChapter(chapter);
    AddStat(StatKey::ChapterStart);
    for (const Theme_TableItem* theme : std::vector<Theme_TableItem*>(*themes)) UnlockTheme(theme->id);
    if (AnalyticsMgr* analytics = Analytics()) {
        analytics->SetSuperProperty("top_chapter", std::to_string(chapter));
        analytics->ReportChapter(1, chapter);
    }
    return true;
}

void PlayerMgr::CheckChapterAdvance() {
    PlayerData* data = GetPlayerData();
    if (!data || data->themeFinishSetCount <= 0) return;
    if (data->themeFinishSetCount < data->themeUnlockSetCount / 2) return;
    if (!StartNextChapter()) return;
    data->SetThemeUnlockSetCount(data->themeUnlockSetCount - data->themeFinishSetCount);
    data->SetThemeFinishSetCount(0);
    isDirty = true;
}

void PlayerMgr::UnlockTypedThemes() {
    if (!Tables()) return;
    for (const Theme_TableItem* row : Tables()->themeTable.Items())
        if (row->themeType > 0) UnlockTheme(row->id);
}

std::int32_t PlayerMgr::CountFinishedThemes() const {
    const PlayerData* data = GetPlayerData();
    if (!data) return 0;
    std::int32_t count = 0;
    for (const auto& [id, theme] : data->themeDatas) count += theme->isFinish ? 1 : 0;
    return count;
}

std::int32_t PlayerMgr::CountFinishedActivityThemes() const {
    const PlayerData* data = GetPlayerData();
    if (!data) return 0;
    std::int32_t count = 0;
    for (const auto& [id, theme] : data->activtyThemeDatas) count += theme->isFinish ? 1 : 0;
    return count;
}

void PlayerMgr::CompleteUpToChapter(std::int32_t chapter) {
    for (std::int32_t id = 1; id <= 22; ++id) OpenModule(static_cast<ModuleId>(id));
    for (std::int32_t guide = 1; guide <= 27; ++guide) FinishGuide(guide);
    PlayerData* data = GetPlayerData();
    if (!data || !Tables() || chapter > GameUpdateMgr::MaxChapterId) return;
    std::vector<std::int32_t> themeIds;
    for (std::int32_t current = data->themeChapter; current <= chapter; ++current) {
        const std::vector<Theme_TableItem*>* themes = Tables()->themeTable.GetThemesOfChapter(current);
        if (!themes) return;
        data->SetThemeChapter(current);
        for (const Theme_TableItem* theme : *themes) {
            ThemeStateData* record =
                data->themeDatas.Contains(theme->id) ? data->themeDatas.At(theme->id).get() : nullptr;
            if (!record) {
                data->themeDatas.Set(theme->id, std::make_unique<ThemeStateData>());
                record = data->themeDatas.At(theme->id).get();
            }
            *record = ThemeStateData();
            record->themeID = theme->id;
            record->isUnlock = record->isFinish = record->isReward = record->isStart = true;
            themeIds.push_back(theme->id);
        }
    }
    CompleteChapterModels(themeIds);
    data->SetThemeFinishSetCount(0);
    data->SetThemeUnlockSetCount(0);
    StartNextChapter();
    data->playerInfo.playerRewardLv = 0;
    MarkDirty(SyncDataKind::All);
}

void PlayerMgr::CompleteChapterModels(const std::vector<std::int32_t>& themeIds) {
    PlayerData* data = GetPlayerData();
    for (const Model_TableItem* row : Tables()->modelTable.Items()) {
        if (!Contains(themeIds, row->theme)) continue;
        const std::int32_t id = row->id;
        if (!Contains(data->openSets, id)) data->openSets.push_back(id);
        StageData* stage = data->GetOrLoadStageData(id);
        if (stage && stage->finish) continue;
        if (!stage) {
            data->stageDatas.Set(id, std::make_unique<StageData>());
            stage = data->stageDatas.At(id).get();
        }
        stage->isUnlock = stage->finish = true;
        stage->modelID = id;
        stage->getTime = stage->finishTime = engine::DateTime::Now();
        data->SaveStageData(id);
        SetData* set = data->GetOrLoadSetData(id);
        if (!set) {
            data->setDatas.Set(id, std::make_unique<SetData>());
            set = data->setDatas.At(id).get();
        }
        set->isUnlock = set->isFinish = set->isGetReward = true;
        set->setID = id;
        data->SaveSetData(id);
        AddPlayerExp(row->count);
        AddReward(ItemType::LIKE, Likes(row->count), RewardSource::Undefine, false);
    }
}

// ---- Modules, guides and level ----

bool PlayerMgr::IsModuleOpen(ModuleId id) const {
    const PlayerData* data = GetPlayerData();
    return data && Contains(data->openModules, static_cast<std::int32_t>(id));
}

void PlayerMgr::OpenModule(ModuleId id) {
    PlayerData* data = GetPlayerData();
    if (!data || id == ModuleId::Undefine || IsModuleOpen(id)) return;
    data->openModules.push_back(static_cast<std::int32_t>(id));
    MarkDirty(SyncDataKind::OpenModule);
    TaskMgr* tasks = TaskMgr::Instance();
    if (id == ModuleId::Task && tasks)
        tasks->RefreshDailyTasks();
    else if (id == ModuleId::WeekTask && tasks)
        tasks->RefreshWeekTasks(Now());
    else if (id == ModuleId::SeasonActivity)
        if (ActivityMgr* activities = ActivityMgr::Instance()) activities->RefreshActivityStates();
}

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
        if (CheckInModule* checkIn = CheckInModule::Instance()) checkIn->RefreshDay();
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
    if (GetPlayerLevel() > 10) OpenModule(ModuleId::WeekTask);
    if (GetPlayerLevel() > 2) OpenModule(ModuleId::Mail);
    if (parts >= GetStat(StatKey::StartPowerPart)) OpenModule(ModuleId::Power);
}

bool PlayerMgr::IsGuideFinished(std::int32_t guideId) const {
    const PlayerData* data = GetPlayerData();
    return data && Contains(data->finishGuides, guideId);
}

void PlayerMgr::FinishGuide(std::int32_t guideId) {
    PlayerData* data = GetPlayerData();
    if (!data || Contains(data->finishGuides, guideId)) return;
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

bool PlayerMgr::SetPlayerExp(std::int32_t exp) {
    PlayerData* data = GetPlayerData();
    if (!data || !Tables()) return false;
    PlayerInfoData& info = data->playerInfo;
    info.playerExp = exp;
    const Player_TableItem* row = Tables()->playerTable.GetItemByID(info.playerLevel);
    if (!row) row = Tables()->playerTable.GetItemByID(Tables()->valueTable.player_lvup_default);
    SetStat(StatKey::PlayerLevel, info.playerLevel);
    // Without a row, or with a row that needs no experience, no level is gained (it would never end).
    const std::int32_t need = row ? row->exp : 0;
    engine::Debug::Log("lvupExp = " + std::to_string(need) + ", DB.playerExp = " + std::to_string(info.playerExp));
    if (!row || need <= 0 || info.playerExp < need) {
        MarkDirty(SyncDataKind::PlayerInfo);
        return false;
    }
    info.playerLevel += 1;
    info.playerRewardLv = info.playerLevel;
    SetPlayerExp(info.playerExp - need);
    SetStat(StatKey::PlayerLevel, info.playerLevel);
    Report("brick_levelup", {{"player_level", std::to_string(info.playerLevel)}});
    if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportBrickLevelUp(info.playerLevel);
    for (std::size_t i = 0; i + 1 < row->rewardArr.size(); i += 2)
        if (row->rewardArr[i] == static_cast<std::int32_t>(ItemType::TREASURE_BOX))
            finishState.boxOnlyLevelReward = true;
    return true;
}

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

AvatarData* PlayerMgr::GetAvatarItem(AvatarPartType kind, std::int32_t itemId) const {
    RecordMap<AvatarData>* items = GetAvatarDictionary(kind);
    if (!items) return nullptr;
    const auto found = items->Find(itemId);
    return found == items->end() ? nullptr : found->second.get();
}

bool PlayerMgr::AddAvatarItem(AvatarPartType kind, std::int32_t itemId, bool inUse) {
    RecordMap<AvatarData>* items = GetAvatarDictionary(kind);
    if (!items || items->Contains(itemId)) return false;
    items->Set(itemId, std::make_unique<AvatarData>(itemId, inUse));
    AddStat(OwnedItemCounter(kind));
    MarkDirty(SyncDataKind::PlayerInfo);
    return true;
}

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
        SendWindowEvent(GameEventId::PLAYER_ICON);
    else if (kind == AvatarPartType::Banner)
        SendWindowEvent(GameEventId::PLAYER_BANNER);
    else if (kind == AvatarPartType::Background)
        SendWindowEvent(GameEventId::PLAYER_BACKGROUND);
    MarkDirty(SyncDataKind::PlayerInfo);
}

void PlayerMgr::FixDefaultAvatarItems() {
    PlayerData* data = GetPlayerData();
    if (!data) return;
    for (AvatarPartType kind :
         {AvatarPartType::Icon, AvatarPartType::Banner, AvatarPartType::Background, AvatarPartType::Drawing,
          AvatarPartType::Desktop, AvatarPartType::Tray, AvatarPartType::Effect}) {
        std::int32_t* inUse = data->playerInfo.ItemInUse(kind);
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

// ---- Profile ----

std::string PlayerMgr::BuildPlayerInfoBody() const {
    const PlayerData* data = GetPlayerData();
    ChangePlayerInfoReq body;
    if (!data) return JsonRecord::Write(body);
    const PlayerInfoData& info = data->playerInfo;
    body.userName = info.playerName;
    body.icon = info.playerIcon;
    body.frame = info.playerBanner;
    body.background = info.playerBackground;
    body.rankData = RankingMgr::PublicFigures(0);
    return JsonRecord::Write(body);
}

void PlayerMgr::UploadPlayerInfo(bool retry, bool checkNetwork, bool showErrorHint, std::function<void()> onNoNetwork) {
    NetWorkManager* network = NetWorkManager::Instance();
    if (!network) return;
    std::shared_ptr<NetMessageData> message = NetMessageDataPool::Instance().Get();
    message->onSuccess = [this](const std::string& reply, bool flag) { OnChangePlayerInfoResponse(reply, flag); };
    message->onFail = [this](const std::string& error, bool flag) { OnUploadPlayerInfoFailed(error, flag); };
    if (checkNetwork) message->onNoNetwork = std::move(onNoNetwork);
    message->checkNetwork = checkNetwork;
    message->showErrorHint = showErrorHint;
    message->showConnecting = false;
    message->messageId = 102;
    message->uuid = network->GetGuid(retry);
    message->jsonBody = BuildPlayerInfoBody();
    network->Send(message);
}

void PlayerMgr::SetPlayerName(const std::string& name) {
    if (PlayerData* data = GetPlayerData()) data->playerInfo.playerName = name;
    MarkDirty(SyncDataKind::PlayerInfo);
    UploadPlayerInfo(false, true, false, nullptr);
    SendWindowEvent(GameEventId::PLAYER_NAME);
    if (UserDataManager* store = Store()) store->SetStatString(StatKey::PlayerName, name, StoreCategory::Statistics);
}

void PlayerMgr::OnChangePlayerInfoResponse(const std::string& reply, bool) {
    JsonRecord::Parse<ChangePlayerInfoRes>(reply);
}

void PlayerMgr::OnUploadPlayerInfoFailed(const std::string&, bool) {}

void PlayerMgr::OnPlayerResetDataResponse(const std::string& reply, bool) {
    JsonRecord::Parse<PlayerResetDataRes>(reply);
}

void PlayerMgr::OnResetDataFailed(const std::string&, bool) {}

} // namespace Game
