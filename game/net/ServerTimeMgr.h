#pragma once

#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/Event.h"
#include "engine/text/TimeSpan.h"
#include "game/core/Singleton.h"
#include "game/net/RefreshPeriod.h"
#include "game/net/ServerTimeData.h"

#include <string>
#include <utility>

namespace Game {

// The game's clock: the device clocks plus the offset to a time endpoint. Raises the day and
// week refresh events when a stored boundary has passed and calls per-second listeners.
class ServerTimeMgr : public Singleton<ServerTimeMgr> {
public:
    static constexpr float kTickInterval = 1.0f;
    static constexpr engine::DayOfWeek kWeekStart = engine::DayOfWeek::Monday;
    // Time-outs of the time request: the first forced one of a player without a record, others.
    static constexpr int kFirstSyncTimeout = 10;
    static constexpr int kSyncTimeout = 3;
    // Retries of a failed sync wait 1, 2, 4 ... seconds, at most this long.
    static constexpr double kMaxRetryDelay = 60.0;

    // Raised at the end of each refresh check, after the refresh events it raised.
    static inline engine::Event<> RefreshChecked;

    ServerTimeMgr();

    engine::DateTime Now() const;
    engine::DateTime UtcNow() const;
    bool HasServerTime() const;
    engine::DateTime GetNextDayRefresh() const;
    engine::DateTime GetNextWeekRefresh() const;
    engine::DateTime GetNextUtcDayRefresh() const;
    engine::DateTime GetNextUtcWeekRefresh() const;

    template <class... Handler>
    auto AddRefreshListener(Handler&&... handler) {
        return refreshListeners.Add(std::forward<Handler>(handler)...);
    }
    template <class... Handler>
    bool RemoveRefreshListener(Handler&&... handler) {
        return refreshListeners.Remove(std::forward<Handler>(handler)...);
    }
    template <class... Handler>
    auto AddSecondListener(Handler&&... handler) {
        return secondListeners.Add(std::forward<Handler>(handler)...);
    }
    template <class... Handler>
    bool RemoveSecondListener(Handler&&... handler) {
        return secondListeners.Remove(std::forward<Handler>(handler)...);
    }
    template <class... Handler>
    auto AddSyncedListener(Handler&&... handler) {
        return syncedListeners.Add(std::forward<Handler>(handler)...);
    }

    void Init();
    void Tick();
    void RequestSync(bool force);
    void OnReachabilityChanged(bool reachable);
    void OnServerTimeText(const std::string& text);
    void CheckRefresh();
    void RaiseDailyRefresh();

    static engine::DateTime GetDayBoundary(int days, const engine::DateTime& time);
    static engine::DateTime GetWeekBoundary(engine::DayOfWeek weekday, const engine::DateTime& time);

    engine::TimeSpan serverOffset;
    std::string timeApiUrl;
    engine::Coroutine timeRequest;
    engine::Event<bool> syncedListeners;
    engine::Event<RefreshPeriod> refreshListeners;
    engine::Event<engine::DateTime> secondListeners;
    float tickAccumulator = 0.0f;
    bool initialised = false; // Init has run: the device clock may stand in for the server
    double lastSyncRealtime = -1.0;
    // Back-off of failed syncs: the next attempt is not before nextRetryRealtime.
    double retryDelay = 1.0;
    double nextRetryRealtime = 0.0;

private:
    engine::Routine TimeRequestRoutine(bool force);
    // The player data's record; EnsureRecord creates it with the next boundaries.
    static ServerTimeData* Record();
    ServerTimeData* EnsureRecord();
    void ScheduleRetry();
    // Whether a stored day or week boundary (local or UTC) has passed.
    bool BoundaryPassed() const;
    // Until the time server first answers in this run the device clock (with the stored
    // offset) drives the refreshes: creates the record and raises what has passed.
    void FollowDeviceClock();
    // One kind of refresh: true when its stamp changed.
    void CheckKind(RefreshPeriod kind, engine::DateTime& stamp, const engine::DateTime& clock,
                   const engine::DateTime& next, const char* logText);
};

} // namespace Game
