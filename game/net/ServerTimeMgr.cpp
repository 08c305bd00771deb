/*
 * Keeps the game clock as the device clock plus serverOffset and raises refresh events when a day
 * or week boundary stored in the player's record has passed. RequestSync fetches the time,
 * OnServerTimeText turns the reply into the offset and saves it, and CheckRefresh compares the
 * clock with the boundaries and moves them on. Tick starts retries and new syncs; after Init and
 * until the first answer it lets the device clock stand in. The record comes from PlayerDataAccess
 * and can be absent.
 */
#include "game/net/ServerTimeMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"
#include "game/core/IEnumeratorHelper.h"
#include "game/core/utils/DateRange.h"
#include "game/core/utils/LogMask.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/net/PlayerDataAccess.h"
#include "game/net/ServerUrls.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

double Realtime() { return engine::Time::realtimeSinceStartupAsDouble(); }

std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

// The address is read once here, so an override set later does not change timeApiUrl.
ServerTimeMgr::ServerTimeMgr() : timeApiUrl(ServerUrls::GetTimeZoneApiUrl()) {}

// The offset is measured between two UTC times, so it corrects the error of the device clock and
// fits local time as well as UTC.
engine::DateTime ServerTimeMgr::Now() const { return engine::DateTime::Now() + serverOffset; }

engine::DateTime ServerTimeMgr::UtcNow() const { return engine::DateTime::UtcNow() + serverOffset; }

// True once a record exists, even one made from the device clock, so it does not tell whether the
// server has answered; lastSyncRealtime does.
bool ServerTimeMgr::HasServerTime() const { return Record() != nullptr; }

engine::DateTime ServerTimeMgr::GetNextDayRefresh() const {
    const ServerTimeData* record = Record();
    return record ? record->refreshTime_OneDay : engine::DateTime::MinValue;
}

engine::DateTime ServerTimeMgr::GetNextWeekRefresh() const {
    const ServerTimeData* record = Record();
    return record ? record->refreshTime_OneWeek : engine::DateTime::MinValue;
}

engine::DateTime ServerTimeMgr::GetNextUtcDayRefresh() const {
    const ServerTimeData* record = Record();
    return record ? record->refreshUTCTime_OneDay : engine::DateTime::MinValue;
}

engine::DateTime ServerTimeMgr::GetNextUtcWeekRefresh() const {
    const ServerTimeData* record = Record();
    return record ? record->refreshUTCTime_OneWeek : engine::DateTime::MinValue;
}

// For one day this is the next midnight after time. For more days it is the next midnight whose
// day count since the epoch is a multiple of days: with days 2 and day 3 at 10:00, phase is 1, the
// shift is 1 and the result is the start of day 4.
engine::DateTime ServerTimeMgr::GetDayBoundary(int days, const engine::DateTime& time) {
    const engine::DateTime start = time.Date();
    if (days <= 1) {
        return start <= time ? start.AddDays(1) : start;
    }
    const double sinceEpoch = (time - engine::DateTime(1970, 1, 1, time.Kind())).TotalDays();
    const int phase = static_cast<int>(std::trunc(std::fmod(sinceEpoch, days)));
    engine::DateTime candidate = start.AddDays(((days - phase) % days + days) % days);
    // On day 4 at 10:00 the shift is 0 and the candidate lies behind, so it moves on to day 6.
    if (candidate <= time) candidate = candidate.AddDays(days);
    return candidate;
}

engine::DateTime ServerTimeMgr::GetWeekBoundary(engine::DayOfWeek weekday, const engine::DateTime& time) {
    // Adding 7 keeps the remainder from going negative: Wednesday to Monday gives 5. Monday at
    // 09:00 gives 0, that midnight is already behind, and the result is a week later.
    const int ahead = (static_cast<int>(weekday) - static_cast<int>(time.DayOfWeek()) + 7) % 7;
    const engine::DateTime candidate = time.Date().AddDays(ahead);
    return candidate < time ? candidate.AddDays(7) : candidate;
}

void ServerTimeMgr::Init() {
    initialised = true;
    if (const ServerTimeData* record = Record()) {
        const engine::TimeSpan saved(record->localTimeSpan);
        // An unusable saved offset leaves serverOffset as it was; the sync requested below can
        // still set it.
        if (DateRange::IsUsableOffset(saved))
            serverOffset = saved;
        else
            engine::Debug::LogWarning("Saved server time offset out of range, ignored: " +
                                      std::to_string(record->localTimeSpan));
    }
    RequestSync(true);
}

void ServerTimeMgr::Tick() {
    if (initialised && lastSyncRealtime <= 0.0) FollowDeviceClock();
    if (!HasServerTime()) return;
    tickAccumulator += engine::Time::unscaledDeltaTime();
    if (tickAccumulator < kTickInterval) return;
    if (lastSyncRealtime <= 0.0) {
        if (Realtime() >= nextRetryRealtime) RequestSync(true);
        return;
    }
    if (BoundaryPassed()) RequestSync(true);
    // Subtracting instead of clearing keeps the remainder, so 1.02 seconds carry 0.02 into the
    // next second.
    tickAccumulator -= kTickInterval;
    secondListeners.Raise(Now());
}

// Needs a record: without one the getters return MinValue and each boundary counts as passed.
bool ServerTimeMgr::BoundaryPassed() const {
    const engine::DateTime now = Now();
    const engine::DateTime utcNow = UtcNow();
    return now >= GetNextDayRefresh() || now >= GetNextWeekRefresh() || utcNow >= GetNextUtcDayRefresh() ||
           utcNow >= GetNextUtcWeekRefresh();
}

void ServerTimeMgr::FollowDeviceClock() {
    // Has to be read before EnsureRecord, which does not mark a new record for saving itself.
    const bool created = !HasServerTime();
    if (!EnsureRecord()) return;
    if (created) PlayerDataAccess::MarkDirty(SyncDataKind::ServerTime);
    if (BoundaryPassed()) CheckRefresh();
}

void ServerTimeMgr::ScheduleRetry() {
    nextRetryRealtime = Realtime() + retryDelay;
    retryDelay = std::min(retryDelay * 2.0, kMaxRetryDelay);
}

void ServerTimeMgr::RequestSync(bool force) {
    // lastSyncRealtime is -1 before the first sync. A sync at most one second old is reported as a
    // success without a new request.
    if (lastSyncRealtime >= 0.0 && Realtime() - lastSyncRealtime <= 1.0) {
        syncedListeners.Raise(true);
        return;
    }
    if (!NetReachabilityMgr::IsReachable()) {
        // Empty text takes the parse failure path, which schedules a retry, makes a missing record
        // and still checks the refreshes while offline.
        OnServerTimeText("");
        syncedListeners.Raise(false);
        if (force) {
            if (NetReachabilityMgr* reachability = NetReachabilityMgr::Instance()) {
                // Removing first keeps a single registration however often this runs while
                // offline.
                reachability->RemoveChangedListener(this, &ServerTimeMgr::OnReachabilityChanged);
                reachability->AddChangedListener(this, &ServerTimeMgr::OnReachabilityChanged);
            }
        }
        return;
    }
    if (!timeRequest.running()) timeRequest = IEnumeratorHelper::Start(TimeRequestRoutine(force));
}

void ServerTimeMgr::OnReachabilityChanged(bool reachable) {
    if (!reachable) return;
    if (!timeRequest.running()) timeRequest = IEnumeratorHelper::Start(TimeRequestRoutine(true));
    if (NetReachabilityMgr* reachability = NetReachabilityMgr::Instance())
        reachability->RemoveChangedListener(this, &ServerTimeMgr::OnReachabilityChanged);
}

engine::Routine ServerTimeMgr::TimeRequestRoutine(bool force) {
    auto request = engine::WebRequest::Get(timeApiUrl);
    request->SetTimeout(force && !HasServerTime() ? kFirstSyncTimeout : kSyncTimeout);
    co_await request->SendWebRequest();
    if (request->result() != engine::WebRequestResult::Success) {
        engine::Debug::LogWarning("ServerTimeRequestFail:" + request->error());
        ScheduleRetry();
        syncedListeners.Raise(false);
    } else {
        OnServerTimeText(request->downloadHandler().text());
    }
    // Cleared before the retry below, because RequestSync starts nothing while timeRequest is
    // running and this routine would count as that request.
    timeRequest = engine::Coroutine();
    // With a record Tick does the retries. Without one Tick returns early, so a forced request
    // waits out the back-off here and repeats itself.
    if (!force || HasServerTime()) co_return;
    engine::RoutineWait retryDue = engine::WaitUntil([this] { return Realtime() >= nextRetryRealtime; });
    co_await retryDue;
    RequestSync(true);
}

ServerTimeData* ServerTimeMgr::Record() {
    const PlayerDataAccess* player = PlayerDataAccess::Get();
    return player ? player->ServerTime() : nullptr;
}

ServerTimeData* ServerTimeMgr::EnsureRecord() {
    if (ServerTimeData* record = Record()) return record;
    PlayerDataAccess* player = PlayerDataAccess::Get();
    ServerTimeData* created = player ? player->CreateServerTime() : nullptr;
    if (created == nullptr) return nullptr;
    ServerTimeData& record = *created;
    // The boundaries come from the corrected clock, so a new serverOffset has to be set before
    // this runs.
    record.refreshTime_OneDay = GetDayBoundary(1, Now());
    record.refreshTime_OneWeek = GetWeekBoundary(kWeekStart, Now());
    record.refreshUTCTime_OneDay = GetDayBoundary(1, UtcNow());
    record.refreshUTCTime_OneWeek = GetWeekBoundary(kWeekStart, UtcNow());
    return &record;
}

void ServerTimeMgr::OnServerTimeText(const std::string& text) {
    engine::DateTime serverUtc;
    bool parsed = engine::DateTime::TryParseExact(Trim(text), kTimeFormat, serverUtc);
    if (parsed && !DateRange::IsUsableOffset(serverUtc - engine::DateTime::UtcNow())) {
        engine::Debug::LogWarning("ServerTimeOutOfRange:" + LogMask::Excerpt(text));
        parsed = false;
    }
    if (parsed) {
        lastSyncRealtime = Realtime();
        retryDelay = 1.0;
        serverOffset = serverUtc - engine::DateTime::UtcNow();
        if (ServerTimeData* record = EnsureRecord()) record->localTimeSpan = serverOffset.Ticks();
        PlayerDataAccess::MarkDirty(SyncDataKind::ServerTime);
        syncedListeners.Raise(true);
    } else {
        ScheduleRetry();
        if (ServerTimeData* record = HasServerTime() ? nullptr : EnsureRecord()) {
            record->localTimeSpan = serverOffset.Ticks();
            PlayerDataAccess::MarkDirty(SyncDataKind::ServerTime);
        }
    }
    CheckRefresh();
    engine::Debug::Log((parsed ? "FixedTimeFinish:" : "ServerTimeParseFail:") + LogMask::Excerpt(text));
}

void ServerTimeMgr::CheckKind(RefreshPeriod kind, engine::DateTime& stamp, const engine::DateTime& clock,
                              const engine::DateTime& next, const char* logText) {
    // The stamp moves before the event, so a listener already reads the new boundary. As next is
    // counted from the clock, three missed days raise one event, not three.
    if (clock >= stamp) {
        stamp = next;
        refreshListeners.Raise(kind);
        PlayerDataAccess::MarkDirty(SyncDataKind::ServerTime);
        engine::Debug::Log(logText + next.ToString());
    } else if (next < stamp) {
        // The clock went back. With a stamp of Friday and a next midnight of Wednesday, the
        // refreshes in between would be missed, so the stamp is pulled back without an event.
        stamp = next;
        PlayerDataAccess::MarkDirty(SyncDataKind::ServerTime);
    }
}

void ServerTimeMgr::CheckRefresh() {
    if (ServerTimeData* record = Record()) {
        const engine::DateTime now = Now();
        const engine::DateTime utcNow = UtcNow();
        CheckKind(RefreshPeriod::OneDay, record->refreshTime_OneDay, now, GetDayBoundary(1, now), "Refresh One Day:");
        CheckKind(RefreshPeriod::OneWeek, record->refreshTime_OneWeek, now, GetWeekBoundary(kWeekStart, now),
                  "Refresh One Week:");
        CheckKind(RefreshPeriod::OneUTCDay, record->refreshUTCTime_OneDay, utcNow, GetDayBoundary(1, utcNow),
                  "Refresh UTC One Day:");
        CheckKind(RefreshPeriod::OneUTCWeek, record->refreshUTCTime_OneWeek, utcNow,
                  GetWeekBoundary(kWeekStart, utcNow), "Refresh UTC One Week:");
    }
    RefreshChecked.Raise();
}

// Raises the events without moving the stored boundaries, so a boundary that passes later still
// raises its own.
void ServerTimeMgr::RaiseDailyRefresh() {
    refreshListeners.Raise(RefreshPeriod::OneDay);
    refreshListeners.Raise(RefreshPeriod::OneUTCDay);
}

} // namespace Game
