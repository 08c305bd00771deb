/*
 * Turns the activity schedule table into live activities. Init builds one entry per table row,
 * still without a state, and starts the timer. RefreshActivityStates first gives an entry its
 * state, after the version and finished-part gates, and TimerPass then moves it from NotStarted to
 * Running to Ended. Entering Running creates or re-initialises the one object of that kind, to
 * which questions from the game are forwarded. The main screen's callbacks look the module up anew
 * at each call, so they hold no pointer to it.
 */
#include "game/activities/ActivityMgr.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/activities/DailyActiveProgressUI.h"
#include "game/activities/DailyActivity.h"
#include "game/activities/ModelTripActivity.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/activities/SpinActivity.h"
#include "game/core/CallLog.h"
#include "game/core/IEnumeratorHelper.h"
#include "game/core/MainScreenEntries.h"
#include "game/net/EntranceClocks.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/ServerUrls.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerEvents.h"
#include "game/tables/TableMgr.h"

#include <algorithm>

namespace Game {

namespace {

// Used for log lines only. "Unknown" covers numbers without an enumerator, which a table row can
// carry because MakeInfo casts its type unchecked.
const char* NameOf(ActivityType type) {
    switch (type) {
    case ActivityType::None:
        return "None";
    case ActivityType::BattlePass:
        return "BattlePass";
    case ActivityType::Spin:
        return "Spin";
    case ActivityType::ModelTrip:
        return "ModelTrip";
    case ActivityType::DailyActivity:
        return "DailyActivity";
    case ActivityType::SeasonActivity:
        return "SeasonActivity";
    }
    return "Unknown";
}

// Table times are UTC written without an offset; an unreadable text keeps the default, so the
// entry never runs.
void ParseTime(const std::string& text, engine::DateTime& time) {
    engine::DateTime parsed;
    // The parsed ticks are kept and only marked as UTC, so 2024-05-01T08:00:00 becomes 08:00 UTC
    // with no shift.
    if (engine::DateTime::TryParseExact(text, "s", parsed))
        time = engine::DateTime(parsed.Ticks(), engine::DateTimeKind::Utc);
    else
        engine::Debug::LogError("ActivityTime time is not ISO 8601: " + text);
}

// Without a store this is 0, so entries with a startPart above 0 stay behind the gate in
// RefreshActivityStates.
std::int32_t FinishedParts() {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetStatInt(StatKey::PartFinish, 0, false, StoreCategory::Statistics) : 0;
}

// A new kind of activity needs a case here. For other types StartActivity gets null and adds no
// object, although the entry itself is still marked Running.
std::unique_ptr<ActivityBase> MakeActivity(ActivityType type) {
    switch (type) {
    case ActivityType::BattlePass:
        return std::make_unique<SeasonBattlePassActivity>();
    case ActivityType::Spin:
        return std::make_unique<SpinActivity>();
    case ActivityType::ModelTrip:
        return std::make_unique<ModelTripActivity>();
    case ActivityType::DailyActivity:
        return std::make_unique<DailyActivity>();
    default:
        return nullptr;
    }
}

} // namespace

ActivityMgr::ActivityMgr() {
    PlayerEvents::RewardGranted.Add(this, &ActivityMgr::OnRewardGranted);
    PlayerEvents::ModuleOpened.Add(this, &ActivityMgr::OnModuleOpened);
    ServerTimeMgr::RefreshChecked.Add(this, &ActivityMgr::RefreshActivityStates);
}

// Each Add of the constructor needs its matching Remove here, or the event would call into a
// destroyed module. The day listener is removed only if Init managed to add it.
ActivityMgr::~ActivityMgr() {
    PlayerEvents::RewardGranted.Remove(this, &ActivityMgr::OnRewardGranted);
    PlayerEvents::ModuleOpened.Remove(this, &ActivityMgr::OnModuleOpened);
    ServerTimeMgr::RefreshChecked.Remove(this, &ActivityMgr::RefreshActivityStates);
    if (listening_)
        if (ServerTimeMgr* time = ServerTimeMgr::Instance()) time->RemoveRefreshListener(this, &ActivityMgr::OnRefresh);
}

ActivityInfo ActivityMgr::MakeInfo(const ActivityTime_TableItem& row) {
    ActivityInfo info;
    info.type = static_cast<ActivityType>(row.type);
    info.activityID = row.activityID;
    info.version = row.version;
    info.startPart = row.startPart;
    ParseTime(row.startTime, info.startTime);
    ParseTime(row.endTime, info.endTime);
    return info;
}

namespace {

// The optional always holds a value: without the module the answer is false, not empty.
std::optional<bool> Running(ActivityType type) {
    const ActivityMgr* activities = ActivityMgr::Instance();
    return activities && activities->IsActivityRunning(type);
}

// Finds the object by kind whether its entry is running or has ended. Null comes back without a
// module, before the kind first started, or when the object is of another class.
template <class Activity>
Activity* RunningActivity(ActivityType type) {
    ActivityMgr* activities = ActivityMgr::Instance();
    return activities ? dynamic_cast<Activity*>(activities->GetActivity(type)) : nullptr;
}

// A season activity's button: shown while it runs, counting down to its end on the UTC clock.
MainScreenEntry SeasonEntry(const char* name, int slot, EntranceType entrance, ActivityType type) {
    MainScreenEntry entry;
    entry.name = name;
    entry.slot = slot;
    entry.type = entrance;
    entry.countdown = true;
    entry.shownWhen = [type] { return Running(type); };
    entry.timeLeft = EntranceClocks::StoredUtcEnd();
    // Empty means there is no module. With a module but no object of the kind yet, GetEndTime
    // gives DateTime::MinValue.
    entry.periodEnd = [type]() -> std::optional<engine::DateTime> {
        const ActivityMgr* activities = ActivityMgr::Instance();
        if (!activities) return std::nullopt;
        return activities->GetEndTime(type);
    };
    return entry;
}

// Opens the activity's own screen.
std::function<void()> OpenActivity(ActivityType type) {
    return [type] {
        if (ActivityMgr* activities = ActivityMgr::Instance()) activities->OpenUI(type, {});
    };
}

// The icon is asked for at each call, so it follows the entry the activity was last initialised
// with, if the activity's answer depends on it.
std::function<std::string()> ButtonIcon(ActivityType type) {
    return [type] {
        const ActivityMgr* activities = ActivityMgr::Instance();
        return activities ? activities->GetButtonIcon(type) : std::string();
    };
}

void RegisterPass() {
    MainScreenEntry pass = SeasonEntry("SeasonBpBtn", 4, EntranceType::SeasonBp, ActivityType::BattlePass);
    pass.icon = "ui_BP";
    pass.label = "Pass";
    pass.tips = {RedTipType::SeasonBpReward};
    pass.open = OpenActivity(ActivityType::BattlePass);
    pass.periodIcon = ButtonIcon(ActivityType::BattlePass);
    MainScreenEntries::Add(std::move(pass));
    // The count is only ever 1 or 0: it tells that something can be claimed, not how many rewards
    // wait.
    MainScreenEntries::SetRedDotCount(RedTipType::SeasonBpReward, [] {
        auto* running = RunningActivity<SeasonBattlePassActivity>(ActivityType::BattlePass);
        return running && running->HasClaimableReward() ? 1 : 0;
    });
}

void RegisterSpin() {
    MainScreenEntry spin = SeasonEntry("SeasonSpinBtn", 5, EntranceType::SeasonSpin, ActivityType::Spin);
    spin.icon = "ui_gold";
    spin.label = "Spin";
    spin.tips = {RedTipType::SeasonSpinFree};
    spin.open = OpenActivity(ActivityType::Spin);
    spin.periodIcon = ButtonIcon(ActivityType::Spin);
    // The free spin comes back with the next UTC day.
    spin.periodEnd = []() -> std::optional<engine::DateTime> {
        const ServerTimeMgr* clock = ServerTimeMgr::Instance();
        if (!clock) return std::nullopt;
        // Date() drops the time of day, so at 17:30 UTC on 1 May the countdown runs to 00:00 UTC
        // on 2 May. This replaces the activity end set by SeasonEntry.
        return clock->UtcNow().Date().AddDays(1);
    };
    MainScreenEntries::Add(std::move(spin));
    MainScreenEntries::SetRedDotCount(RedTipType::SeasonSpinFree, [] {
        auto* running = RunningActivity<SpinActivity>(ActivityType::Spin);
        return running && running->IsFreeSpinAvailable() ? 1 : 0;
    });
}

void RegisterTripAndDaily() {
    MainScreenEntry trip = SeasonEntry("ModelTripBtn", 8, EntranceType::ModelTrip, ActivityType::ModelTrip);
    trip.icon = "ui_Modelbox";
    trip.label = "Trip";
    trip.clickType = 22;
    trip.window = "PuzzleUI";
    MainScreenEntries::Add(std::move(trip));
    MainScreenEntry daily;
    daily.name = "DailyActiveProgress";
    // Unlike the season buttons, this entry also disappears while the activity still runs, once it
    // reports itself completed. Without the module, Running gives false and the bar stays hidden.
    daily.shownWhen = [] {
        const ActivityMgr* activities = ActivityMgr::Instance();
        return std::optional<bool>(Running(ActivityType::DailyActivity).value_or(false) &&
                                   !(activities && activities->IsCompleted(ActivityType::DailyActivity)));
    };
    daily.decorate = [](engine::GameObject& bar, engine::ui::Text*) { bar.AddComponent<DailyActiveProgressUI>(); };
    MainScreenEntries::Add(std::move(daily));
}

} // namespace

void ActivityMgr::RegisterScreenEntries() {
    RegisterPass();
    RegisterSpin();
    RegisterTripAndDaily();
    MainScreenEntries::AddArrivalPopup(30, [] { return Instance() && Instance()->TryAutoPopupAny(); });
}

// Only the two season pass item types matter here. A grant that arrives before the pass has first
// started finds no object and has no effect in this module.
void ActivityMgr::OnRewardGranted(ItemType type, std::int32_t count) {
    if (type != ItemType::BP_EXP && type != ItemType::BP_PREMUIM) return;
    auto* pass = dynamic_cast<SeasonBattlePassActivity*>(GetActivity(ActivityType::BattlePass));
    if (!pass) return;
    if (type == ItemType::BP_EXP)
        pass->AddBonusExp(count);
    else
        pass->OnPremiumBought("", "", true, false);
}

void ActivityMgr::OnModuleOpened(ModuleId id) {
    // Runs the full pass over the entries at once instead of waiting for the next refresh check of
    // the server clock.
    if (id == ModuleId::SeasonActivity) RefreshActivityStates();
}

void ActivityMgr::Init() {
    CallLog::Record("ActivityMgr.Init");
    RegisterScreenEntries();
    // The rebuilt entries have state 0, which TimerPass ignores, so none of them starts until
    // RefreshActivityStates has run. They are held by unique_ptr because activities keep a pointer
    // to their entry, which must not move when the vector grows.
    activityInfos.clear();
    if (TableMgr* tables = TableMgr::Instance())
        for (const ActivityTime_TableItem* row : tables->activityTimeTable.Items())
            activityInfos.push_back(std::make_unique<ActivityInfo>(MakeInfo(*row)));
    // The flag keeps a repeated Init from adding the listener twice. If the clock does not exist
    // yet the flag stays false, so a later Init tries again.
    if (ServerTimeMgr* time = ServerTimeMgr::Instance(); time && !listening_) {
        time->AddRefreshListener(this, &ActivityMgr::OnRefresh);
        listening_ = true;
    }
    // Raising the generation retires the timer of an earlier Init: after a second call the routine
    // holding 1 wakes, sees 2 and returns, leaving one timer running.
    IEnumeratorHelper::Start(StateTimer(++timerGeneration_));
}

engine::Routine ActivityMgr::StateTimer(std::uint64_t generation) {
    while (true) {
        co_await engine::WaitForSeconds(kTimerSeconds);
        // The module is looked up again after each wait because it may have been destroyed
        // meanwhile. The routine is static and keeps only its generation number, so it touches no
        // stale object.
        ActivityMgr* module = Instance();
        if (!module || module->timerGeneration_ != generation) co_return;
        module->TimerPass();
    }
}

// Falls back to the engine's own clock while there is no server clock.
engine::DateTime ActivityMgr::UtcNow() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    return time ? time->UtcNow() : engine::DateTime::UtcNow();
}

void ActivityMgr::LogState(const ActivityInfo& info, const char* what) const {
    // Gives lines such as "Spin Activity 12 Started!".
    engine::Debug::Log(engine::Format("{0} Activity {1} {2}!", NameOf(info.type), info.activityID, what));
}

void ActivityMgr::RefreshActivityStates() {
    CallLog::Record("ActivityMgr.RefreshActivityStates");
    const engine::DateTime now = UtcNow();
    // Time and finished parts are read once, so every entry of the pass is judged by the same
    // values.
    const std::int32_t parts = FinishedParts();
    for (const auto& entry : activityInfos) {
        ActivityInfo& info = *entry;
        // An entry that fails a gate keeps the state it had. One that never passed stays at 0 and
        // so is left alone by the timer as well.
        if (info.version > ServerUrls::AppVersionCode || parts < info.startPart) continue;
        if (now < info.startTime) {
            info.state = ActivityState::NotStarted;
            LogState(info, "NotStarted");
        } else if (now > info.endTime) {
            info.state = ActivityState::Ended;
            LogState(info, "Ended");
        } else {
            info.state = ActivityState::Running;
            // This runs on every pass while the entry is running, not just on the first, so an
            // activity's Init must cope with being called again for the same entry.
            StartActivity(info);
            LogState(info, "Running");
        }
    }
}

// The finished-part gate is not repeated here: a state of NotStarted or Running can only come from
// an entry that already passed it in RefreshActivityStates. Each entry makes at most one step per
// pass, so one whose start and end have both gone by starts now and ends on the next pass.
void ActivityMgr::TimerPass() {
    const engine::DateTime now = UtcNow();
    for (const auto& entry : activityInfos) {
        ActivityInfo& info = *entry;
        if (info.version > ServerUrls::AppVersionCode) continue;
        if (info.state == ActivityState::NotStarted && now >= info.startTime) {
            info.state = ActivityState::Running;
            StartActivity(info);
            LogState(info, "Started");
        } else if (info.state == ActivityState::Running && now >= info.endTime) {
            info.state = ActivityState::Ended;
            EndActivity(info);
            LogState(info, "Ended");
        }
    }
}

void ActivityMgr::StartActivity(const ActivityInfo& info) {
    // There is one object per kind, reused by later entries. If entries 1 and 2 of a kind both
    // run, the one later in the list is initialised last and the object ends up with id 2.
    if (ActivityBase* existing = GetActivity(info.type)) {
        existing->Init(info);
        return;
    }
    std::unique_ptr<ActivityBase> created = MakeActivity(info.type);
    if (!created) return;
    created->Init(info);
    // The object is added only after its Init, so GetActivity does not find a new activity while
    // its first Init is running.
    activities.emplace_back(info.type, std::move(created));
}

void ActivityMgr::EndActivity(const ActivityInfo& info) {
    ActivityBase* activity = GetActivity(info.type);
    // The id check matters when the object has moved on to another entry of its kind: if it now
    // holds id 2, the end of entry 1 must not call OnEnd on it.
    if (activity && activity->activityId == info.activityID) activity->OnEnd();
}

void ActivityMgr::OnRefresh(RefreshPeriod period) {
    if (period != RefreshPeriod::OneUTCDay) return;
    // OnDayRefresh must not lead to a new kind being started, because adding to the list would
    // invalidate this loop.
    for (const auto& [type, activity] : activities) activity->OnDayRefresh();
}

ActivityBase* ActivityMgr::GetActivity(ActivityType type) const {
    const auto found =
        std::find_if(activities.begin(), activities.end(), [type](const auto& pair) { return pair.first == type; });
    return found == activities.end() ? nullptr : found->second.get();
}

// Answers from the schedule entries, not the objects, so an object left over from an ended entry
// does not count. One running entry of the kind is enough.
bool ActivityMgr::IsActivityRunning(ActivityType type) const {
    return std::any_of(activityInfos.begin(), activityInfos.end(), [type](const auto& info) {
        return info->type == type && info->state == ActivityState::Running;
    });
}

bool ActivityMgr::IsActivityRunningWithId(ActivityType type, std::int32_t activityId) const {
    return std::any_of(activityInfos.begin(), activityInfos.end(), [type, activityId](const auto& info) {
        return info->type == type && info->activityID == activityId && info->state == ActivityState::Running;
    });
}

// The entry's state is not checked here, so an ended activity is asked too and decides for itself
// whether to take the points.
bool ActivityMgr::AddPoints(ActivityType type, int points) {
    CallLog::Record(engine::Format("ActivityMgr.AddPoints({0},{1})", static_cast<int>(type), points));
    ActivityBase* activity = GetActivity(type);
    return activity && activity->AddPoints(points);
}

engine::DateTime ActivityMgr::GetEndTime(ActivityType type) const {
    const ActivityBase* activity = GetActivity(type);
    return activity ? activity->GetEndTime() : engine::DateTime::MinValue;
}

std::string ActivityMgr::GetButtonIcon(ActivityType type) const {
    const ActivityBase* activity = GetActivity(type);
    return activity ? activity->GetButtonIcon() : "";
}

std::string ActivityMgr::GetTokenIcon(ActivityType type) const {
    const ActivityBase* activity = GetActivity(type);
    return activity ? activity->GetTokenIcon() : "";
}

std::string ActivityMgr::GetUIName(ActivityType type) const {
    const ActivityBase* activity = GetActivity(type);
    return activity ? activity->GetUIName() : "";
}

bool ActivityMgr::IsCompleted(ActivityType type) const {
    const ActivityBase* activity = GetActivity(type);
    return activity && activity->IsCompleted();
}

void ActivityMgr::OpenUI(ActivityType type, const std::any& argument) {
    CallLog::Record(engine::Format("ActivityMgr.OpenUI({0})", static_cast<int>(type)));
    if (ActivityBase* activity = GetActivity(type)) activity->OpenUI(argument);
}

bool ActivityMgr::TryAutoPopupAny() {
    CallLog::Record("ActivityMgr.TryAutoPopupAny");
    // Stops at the first success, so at most one activity reports a popup per call. Activities
    // further down the list get their turn at a later call.
    for (const auto& [type, activity] : activities)
        if (activity->TryAutoPopup()) return true;
    return false;
}

} // namespace Game
