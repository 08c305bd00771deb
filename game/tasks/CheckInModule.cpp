/*
 * Runs the check-in on two saved counters: days opened and days claimed. Progress checks and the
 * UTC-day refresh raise the first through OpenOneDay, ClaimToday raises the second, and a reward
 * is claimable while the second is lower. Init must run before rewards can be listed or claimed,
 * because it fetches the reward row. Animation flags and the one-time sync flag live in the key
 * store, apart from the counters.
 */
#include "game/tasks/CheckInModule.h"

#include "game/core/CallLog.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerEvents.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/CheckInUI.h"

namespace Game {

namespace {

// MoveLocalKeys turns this into the animation keys of day indexes 0 to 5.
constexpr int kMovedAnimDays = 6;

} // namespace

// Subscribes here rather than in Init, so both events are handled even before Init runs. The
// destructor must remove the same pairs, or the events would call into a destroyed module.
CheckInModule::CheckInModule() {
    PlayerEvents::ProgressChecked.Add(this, &CheckInModule::OnProgressChecked);
    UserDataManager::PlayerCopiedIntoStore.Add(this, &CheckInModule::MoveLocalKeys);
}

void CheckInModule::OnProgressChecked(std::int32_t parts) {
    if (parts >= 3) RefreshDay();
}

CheckInModule::~CheckInModule() {
    PlayerEvents::ProgressChecked.Remove(this, &CheckInModule::OnProgressChecked);
    UserDataManager::PlayerCopiedIntoStore.Remove(this, &CheckInModule::MoveLocalKeys);
    if (ServerTimeMgr* server = ServerTimeMgr::Instance())
        server->RemoveRefreshListener(this, &CheckInModule::OnRefresh);
}

void CheckInModule::RegisterScreenEntries() {
    MainScreenEntry entry;
    entry.name = "SevenDayBtn";
    entry.slot = 9;
    entry.type = EntranceType::SevenDay;
    entry.icon = "ui_box";
    entry.label = "7 Days";
    entry.tips = {RedTipType::SevenDay};
    entry.window = "CheckInUI";
    entry.param = 2; // "PopupOpenMode.EnterIcon"
    // Looks the module up at each call instead of capturing it, and returns nullopt rather than
    // false when there is none, so the two cases can be told apart.
    entry.shownWhen = []() -> std::optional<bool> {
        if (!Instance()) return std::nullopt;
        return Instance()->IsActive();
    };
    MainScreenEntries::Add(std::move(entry));
    MainScreenEntries::SetRedDotCount(RedTipType::SevenDay,
                                      [] { return Instance() && Instance()->CanClaim() ? 1 : 0; });
}

void CheckInModule::Init() {
    CallLog::Record("CheckInModule.Init");
    RegisterScreenEntries();
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) {
        // Removing first keeps a repeated Init from registering twice, which would open two days
        // per refresh.
        server->RemoveRefreshListener(this, &CheckInModule::OnRefresh);
        server->AddRefreshListener(this, &CheckInModule::OnRefresh);
    }
    TableMgr* tables = TableMgr::Instance();
    // Stays null without tables or without row 1; the list is then null, ClaimToday grants nothing
    // and IsFinished is false.
    rewardRow = tables ? tables->sevenDayRewardTable.GetItemByID(1) : nullptr;
    PlayerData* data = PlayerAccess::Data();
    if (!data || !PlayerAccess::Store() ||
        PlayerAccess::Store()->GetInt(kSyncOldKey, 0, false, StoreCategory::CheckInAndMovedKeys) != 0)
        return;
    // Runs once per save, guarded by the stored flag. Opened days are set equal to claimed ones:
    // with 3 claimed, 3 are open and nothing is claimable until the next opening makes it 4.
    data->SetCheckInShowDay(data->checkInGetDay);
    PlayerAccess::Store()->SetInt(kSyncOldKey, 1, false, StoreCategory::CheckInAndMovedKeys);
    PlayerAccess::Player()->MarkDirty(SyncDataKind::None);
}

void CheckInModule::OnRefresh(RefreshPeriod period) {
    // The data check also covers OpenOneDay, which uses the player data without testing it.
    if (period != RefreshPeriod::OneUTCDay || !PlayerAccess::Data()) return;
    OpenOneDay();
    if (UIMgr* ui = UIMgr::Instance())
        if (auto* window = ui->FindWindow<UI::CheckInUI>()) window->RefreshUI();
}

void CheckInModule::RefreshDay() {
    CallLog::Record("CheckInModule.RefreshDay");
    PlayerData* data = PlayerAccess::Data();
    if (!data || IsFinished()) return;
    // Any gap opens a single day: a player away for five days still gets one, not five.
    if (GameUtils::DaysBetween(data->checkInLastGetDate, PlayerMgr::Now()) == 0) return;
    OpenOneDay();
}

void CheckInModule::OpenOneDay() {
    PlayerData* data = PlayerAccess::Data();
    data->SetCheckInShowDay(data->checkInShowDay + 1);
    // This stamp is what stops RefreshDay from opening another day on the same date, for instance
    // after OnRefresh has already opened one.
    data->SetCheckInLastGetDate(PlayerMgr::Now());
}

std::optional<RewardItem> CheckInModule::ClaimToday() {
    PlayerData* data = PlayerAccess::Data();
    const std::vector<RewardItem>* rewards = GetRewardList();
    if (!data || !rewards) return std::nullopt;
    // The claimed count doubles as the zero-based index of the next reward: with 2 claimed, entry
    // 2 is paid, the count becomes 3 and the report says type 3.
    const int day = data->checkInGetDay;
    if (day < 0 || day >= static_cast<int>(rewards->size())) return std::nullopt;
    const RewardItem reward = (*rewards)[static_cast<std::size_t>(day)];
    PlayerAccess::Player()->AddReward(reward.itemType, reward.count, RewardSource::CheckIn, false);
    data->SetCheckInGetDay(day + 1);
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("event_sevenday",
                               {{"type", std::to_string(day + 1)}, {"day", std::to_string(PlayDay())}});
    PlayerAccess::Player()->MarkDirty(SyncDataKind::None);
    return reward;
}

int CheckInModule::PlayDay() {
    const PlayerData* data = PlayerAccess::Data();
    if (!data) return 1;
    // Compares dates, not elapsed hours: created at 23:50 and logged in at 00:10 the next day
    // gives 2. The first day gives 1, as does missing player data.
    return (data->loginTime.Date() - data->createTime.Date()).Days() + 1;
}

void CheckInModule::MoveLocalKeys() {
    CallLog::Record("CheckInModule.MoveLocalKeys");
    UserDataManager* store = PlayerAccess::Store();
    if (!store) return;
    std::vector<std::string> keys{kSyncOldKey};
    for (int day = 0; day < kMovedAnimDays; ++day) keys.push_back(AnimKey(day));
    // The sync flag travels with the animation keys. A key with no value at the source is written
    // as the default 0, replacing what the target held.
    for (const std::string& key : keys)
        store->SetInt(key, store->GetInt(key, 0, true, StoreCategory::Currencies), false,
                      StoreCategory::CheckInAndMovedKeys);
}

bool CheckInModule::IsUnlocked() const {
    return PlayerAccess::Player() && PlayerAccess::Player()->IsModuleOpen(ModuleId::CheckIn);
}

bool CheckInModule::IsFinished() const {
    const PlayerData* data = PlayerAccess::Data();
    return data && rewardRow && data->checkInGetDay >= static_cast<int>(rewardRow->rewardList.size());
}

bool CheckInModule::IsActive() const { return IsUnlocked() && !IsFinished(); }

// With 2 claimed and 3 open there is one reward to take; at 3 and 3 there is none.
bool CheckInModule::CanClaim() const { return IsActive() && GetClaimedDay() < GetOpenDay(); }

int CheckInModule::GetClaimedDay() const { return PlayerAccess::Data() ? PlayerAccess::Data()->checkInGetDay : 0; }

int CheckInModule::GetOpenDay() const { return PlayerAccess::Data() ? PlayerAccess::Data()->checkInShowDay : 0; }

// Points into the table's row, so the caller must not keep it beyond the table or free it.
const std::vector<RewardItem>* CheckInModule::GetRewardList() const {
    return rewardRow ? &rewardRow->rewardList : nullptr;
}

// Day index 2 gives "PlayRewardAniKey_1_2".
std::string CheckInModule::AnimKey(int day) { return std::string(kAnimKey) + "_1_" + std::to_string(day); }

bool CheckInModule::IsRewardAnimPlayed(int day) const {
    return PlayerAccess::Store() &&
           PlayerAccess::Store()->GetInt(AnimKey(day), 0, false, StoreCategory::CheckInAndMovedKeys) != 0;
}

void CheckInModule::SetRewardAnimPlayed(int day) {
    if (PlayerAccess::Store())
        PlayerAccess::Store()->SetInt(AnimKey(day), 1, false, StoreCategory::CheckInAndMovedKeys);
}

std::string CheckInModule::GetFinalRewardModelName() const {
    const std::vector<RewardItem>* rewards = GetRewardList();
    // For the last reward the count field is used as a model id, not as an amount, hence the test
    // for a positive value.
    if (!rewards || rewards->empty() || rewards->back().count <= 0) return {};
    TableMgr* tables = TableMgr::Instance();
    const Model_TableItem* model = tables ? tables->modelTable.GetItemByID(rewards->back().count) : nullptr;
    return model ? model->tid_name : std::string();
}

} // namespace Game
