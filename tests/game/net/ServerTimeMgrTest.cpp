/*
 * Drives ServerTimeMgr and NetReachabilityMgr with a set engine clock, a scripted time endpoint
 * and the Berlin zone. A reply, or text passed straight to OnServerTimeText, sets the offset to
 * the device clock, and the refresh check then compares the corrected time with the stored day and
 * week stamps. The first check only creates the stamps, so many tests call it once before they
 * move the clock and look for events. Tick and the reachability change start further syncs, and
 * the refresh events are gathered in one shared list.
 */
#include "NetFixture.h"

#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "game/activities/ActivityMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/net/ServerTimeMgr.h"

#include <vector>

namespace Game::Testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

std::int64_t UtcTicks(int y, int mo, int d, int h, int mi, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc).Ticks();
}

class ServerTimeMgrTest : public NetFixture {
protected:
    // The body runs after all members are built, so the listener can use `raised`, although it is
    // declared after `time`.
    ServerTimeMgrTest() {
        engine.SetTimeZone("Europe/Berlin");
        reachability.Init(1.0f);
        time.AddRefreshListener([this](RefreshPeriod kind) { raised.push_back(kind); });
    }

    // Takes UTC; the local clock follows from the Berlin zone, one hour ahead in winter and two in
    // summer.
    void SetUtc(int y, int mo, int d, int h, int mi, int s = 0) { engine.SetClock(UtcTicks(y, mo, d, h, mi, s)); }
    // The reply text of the time endpoint for the engine clock plus `ahead` seconds.
    static std::string ServerText(int ahead = 0) {
        return DateTime::UtcNow().AddSeconds(ahead).ToString("yyyy-MM-dd HH:mm:ss");
    }
    // The text is fixed at the moment of the call, so a test that moves the clock has to call this
    // again before the next sync.
    void ServeNow(int ahead = 0) { server.SetReply("/timezone", {200, ServerText(ahead), {}}); }
    // Frames of `delta` engine seconds, a real millisecond apart.
    void Run(int frames, float delta) {
        // The pause gives a running request real time to finish, which stepping engine time alone
        // would not.
        for (int i = 0; i < frames; ++i) {
            engine.Step(1, delta);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Counts log entries that contain the fragment, not how often it occurs, and covers the whole
    // log of the test so far.
    int Logged(const char* fragment) {
        int count = 0;
        for (const auto& entry : engine.log().entries())
            count += entry.message.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }

    NetReachabilityMgr reachability;
    ServerTimeMgr time;
    std::vector<RefreshPeriod> raised;
};

TEST_F(ServerTimeMgrTest, TheReplySetsTheOffsetAndTheFirstBoundariesWithoutEvents) {
    SetUtc(2024, 3, 4, 9, 59);
    server.SetReply("/timezone", {200, "2024-03-04 10:00:00", {}});
    time.Init();
    // lastSyncRealtime stays negative until a reply has been accepted, so zero or more means the
    // first sync is done.
    ASSERT_TRUE(StepUntil([&] { return time.lastSyncRealtime >= 0; }));
    // The device says 09:59 and the server 10:00, so the offset is 60 seconds, or 600'000'000
    // ticks. The same tick count must reach the player record below.
    EXPECT_EQ(time.serverOffset.Ticks(), 60 * engine::TimeSpan::TicksPerSecond);
    EXPECT_EQ(time.UtcNow(), DateTime::UtcNow().AddSeconds(60));
    EXPECT_EQ(time.Now(), DateTime::Now().AddSeconds(60));
    ASSERT_TRUE(time.HasServerTime());
    EXPECT_EQ(time.GetNextDayRefresh(), DateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(time.GetNextWeekRefresh(), DateTime(2024, 3, 11, 0, 0, 0));
    EXPECT_EQ(time.GetNextUtcDayRefresh(), DateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(LocalSave::Instance().GetPlayerData()->serverTimeData->localTimeSpan, 600'000'000);
    // A new offset must also mark the time record for syncing, or the saved copy elsewhere would
    // keep the old one.
    EXPECT_NE(std::find(player.GetDirtyParts().begin(), player.GetDirtyParts().end(), SyncDataKind::ServerTime),
              player.GetDirtyParts().end());
    // Creating the first stamps is no refresh: nothing was due yet, so listeners must not hear of
    // it.
    EXPECT_TRUE(raised.empty());
}

TEST_F(ServerTimeMgrTest, RepliesAreTrimmedAndMustMatchTheFormatExactly) {
    SetUtc(2024, 3, 4, 9, 59);
    time.OnServerTimeText(" 2024-03-04 10:00:00\n");
    EXPECT_EQ(time.serverOffset.Ticks(), 60 * engine::TimeSpan::TicksPerSecond);
    // Each of these must leave the 60 seconds of the good reply in place and add one log entry.
    // The first fails only because month and day lack their leading zero.
    for (const char* bad : {"2024-3-4 10:00:00", "", "soon"}) {
        time.OnServerTimeText(bad);
        EXPECT_EQ(time.serverOffset.Ticks(), 60 * engine::TimeSpan::TicksPerSecond) << bad;
    }
    EXPECT_EQ(Logged("ServerTimeParseFail:"), 3);
}

TEST_F(ServerTimeMgrTest, AHugeReplyIsRefusedAndLoggedOnlyAsAnExcerpt) {
    SetUtc(2024, 3, 4, 9, 59);
    // 4 << 20 is 4,194,304 characters. This body has to end as a failed request, while the text
    // passed directly below tests the parser's own refusal.
    server.SetReply("/timezone", {200, std::string(4 << 20, '9'), {}});
    time.Init();
    ASSERT_TRUE(StepUntil([&] { return Logged("ServerTimeRequestFail:") > 0; }));
    time.OnServerTimeText(std::string(100'000, '7'));
    EXPECT_EQ(time.serverOffset.Ticks(), 0); // nothing taken from either
    // Covers each entry of the log, so neither long text may be copied into a message in full.
    for (const auto& entry : engine.log().entries()) EXPECT_LT(entry.message.size(), 400u);
}

TEST_F(ServerTimeMgrTest, RepliesAndSavedValuesOutOfRangeAreLoggedAndTreatedAsAbsent) {
    SetUtc(2024, 3, 4, 9, 59);
    PlayerData& data = *LocalSave::Instance().GetPlayerData();
    // Four of the five values lie at or beyond what a local date or an offset can hold. The last,
    // 1709852400, is 2024-03-08 00:00 on the Berlin clock, which is still ahead of 4 March and so
    // must be kept, even though it is not a Monday.
    ASSERT_TRUE(data.FromJson(engine::ParseJson(R"({"serverTimeData":{"localTimeSpan":9223372036854775807,
        "refreshOneDay":253402300800,"refreshOneWeek":253402300799,"refreshUTCTime_OneDay":-62135596800,
        "refreshUTCTime_OneWeek":1709852400}})")
                                  .Value()));
    server.SetReply("/timezone", {200, "9999-12-31 00:00:01", {}});
    time.Init();
    EXPECT_EQ(time.serverOffset.Ticks(), 0);
    // This reply has the right format, so it gets past the parser and is refused by the range
    // check, under a different log text. It must not count as a sync either, so lastSyncRealtime
    // stays negative.
    ASSERT_TRUE(StepUntil([&] { return Logged("ServerTimeOutOfRange:9999-12-31 00:00:01") > 0; }));
    EXPECT_LT(time.lastSyncRealtime, 0.0);
    EXPECT_EQ(time.serverOffset.Ticks(), 0);
    // The absent stamps were refreshed once onto fresh boundaries; the valid one was kept.
    EXPECT_EQ(time.GetNextDayRefresh(), DateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(time.GetNextUtcDayRefresh(), DateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(time.GetNextUtcWeekRefresh(), GameUtils::FromUnixSeconds(1709852400));
    // A record with an absent stamp differs from no record at all: the stamp counts as overdue, so
    // one event is raised.
    EXPECT_EQ(std::count(raised.begin(), raised.end(), RefreshPeriod::OneDay), 1);
    for (const char* reply : {"0001-01-01 00:00:00", "9999-12-31 23:59:59"}) {
        time.OnServerTimeText(reply);
        EXPECT_EQ(time.serverOffset.Ticks(), 0) << reply;
    }
}

// At exactly 00:00 the two functions differ. The day boundary is the next midnight, so Monday
// 00:00 gives Tuesday, while the week boundary accepts the given moment itself and gives the same
// Monday. One second later the week boundary moves on to 18 March.
TEST_F(ServerTimeMgrTest, DayAndWeekBoundaries) {
    struct Case {
        DateTime time;
        DateTime day;
        DateTime week;
    };
    const Case cases[] = {
        {DateTime(2024, 3, 11, 0, 0, 0), DateTime(2024, 3, 12, 0, 0, 0),
         DateTime(2024, 3, 11, 0, 0, 0)}, // Monday 00:00
        {DateTime(2024, 3, 11, 0, 0, 1), DateTime(2024, 3, 12, 0, 0, 0), DateTime(2024, 3, 18, 0, 0, 0)},
        {DateTime(2024, 3, 13, 15, 0, 0), DateTime(2024, 3, 14, 0, 0, 0), DateTime(2024, 3, 18, 0, 0, 0)}, // Wednesday
        {DateTime(2024, 3, 17, 23, 59, 59), DateTime(2024, 3, 18, 0, 0, 0), DateTime(2024, 3, 18, 0, 0, 0)}, // Sunday
        {DateTime(2024, 12, 31, 12, 0, 0), DateTime(2025, 1, 1, 0, 0, 0), DateTime(2025, 1, 6, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ServerTimeMgr::GetDayBoundary(1, c.time), c.day) << c.time.ToString();
        EXPECT_EQ(ServerTimeMgr::GetWeekBoundary(engine::DayOfWeek::Monday, c.time), c.week) << c.time.ToString();
    }
    // Periods of two days count from 1970-01-01.
    EXPECT_EQ(ServerTimeMgr::GetDayBoundary(2, DateTime(1970, 1, 1, 5, 0, 0)), DateTime(1970, 1, 3, 0, 0, 0));
    // 1 and 2 January share the first period, so both give 3 January; counting two days from the
    // given date would give 4 January here.
    EXPECT_EQ(ServerTimeMgr::GetDayBoundary(2, DateTime(1970, 1, 2, 5, 0, 0)), DateTime(1970, 1, 3, 0, 0, 0));
}

TEST_F(ServerTimeMgrTest, EveryRefreshEventFiresOnceAtItsOwnBoundaryInTheLocalZone) {
    SetUtc(2024, 3, 10, 22, 30); // Sunday 23:30 in Berlin, 22:30 UTC
    // Creates the stamps: local day and week end in 30 minutes, the UTC ones in 90.
    time.OnServerTimeText(ServerText());
    ASSERT_TRUE(raised.empty());

    engine.AdvanceClockSeconds(31 * 60); // Monday 00:01 local, Sunday 23:01 UTC
    time.OnServerTimeText(ServerText());
    // Day comes before week in the list, and the UTC kinds must be missing because UTC midnight is
    // still 59 minutes away.
    EXPECT_EQ(raised, (std::vector<RefreshPeriod>{RefreshPeriod::OneDay, RefreshPeriod::OneWeek}));
    EXPECT_EQ(time.GetNextDayRefresh(), DateTime(2024, 3, 12, 0, 0, 0));
    EXPECT_EQ(time.GetNextWeekRefresh(), DateTime(2024, 3, 18, 0, 0, 0));

    raised.clear();
    engine.AdvanceClockSeconds(60 * 60); // Monday 00:01 UTC
    time.OnServerTimeText(ServerText());
    // It is 01:01 in Berlin now. The local stamps already moved on at the last check, so only the
    // UTC kinds may fire.
    EXPECT_EQ(raised, (std::vector<RefreshPeriod>{RefreshPeriod::OneUTCDay, RefreshPeriod::OneUTCWeek}));

    raised.clear();
    engine.AdvanceClockSeconds(23 * 3600); // Tuesday 00:01 local, 23:01 UTC
    time.OnServerTimeText(ServerText());
    // 23 hours later only the local day has turned: the UTC day ends in 59 minutes, and both weeks
    // run until 18 March.
    EXPECT_EQ(raised, std::vector<RefreshPeriod>{RefreshPeriod::OneDay});
    EXPECT_EQ(Logged("Refresh One Day:"), 2);
    EXPECT_EQ(Logged("Refresh UTC One Week:"), 1);
}

TEST_F(ServerTimeMgrTest, DaylightSavingDoesNotShiftTheLocalMidnight) {
    SetUtc(2024, 3, 30, 12, 0); // the night of 31 March has only 23 hours in Berlin
    time.OnServerTimeText(ServerText());
    EXPECT_EQ(time.GetNextDayRefresh(), DateTime(2024, 3, 31, 0, 0, 0));
    SetUtc(2024, 3, 30, 23, 1); // 00:01 CET on the 31st
    time.OnServerTimeText(ServerText());
    EXPECT_EQ(raised, std::vector<RefreshPeriod>{RefreshPeriod::OneDay});
    // The boundary has to come from the calendar date. Adding 24 elapsed hours to midnight on the
    // 31st would give 01:00 on 1 April, because the clock skips an hour that night.
    EXPECT_EQ(time.GetNextDayRefresh(), DateTime(2024, 4, 1, 0, 0, 0));
}

TEST_F(ServerTimeMgrTest, ThreeDaysAwayRaiseEachKindOnce) {
    SetUtc(2024, 3, 13, 12, 0);
    time.OnServerTimeText(ServerText());
    // From Wednesday 12:00 to Saturday 13:00 UTC. Three midnights pass, but the check raises one
    // event per kind and moves the stamp straight to the next midnight, 17 March. The week ends on
    // the 18th, so it stays silent.
    engine.AdvanceClockSeconds(3 * 86400 + 3600);
    time.OnServerTimeText(ServerText());
    EXPECT_EQ(std::count(raised.begin(), raised.end(), RefreshPeriod::OneDay), 1);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), RefreshPeriod::OneUTCDay), 1);
    EXPECT_EQ(std::count(raised.begin(), raised.end(), RefreshPeriod::OneWeek), 0);
    EXPECT_EQ(time.GetNextDayRefresh(), DateTime(2024, 3, 17, 0, 0, 0));
    EXPECT_EQ(CountCalls("ActivityMgr.RefreshActivityStates"), 0); // no activity module here
}

TEST_F(ServerTimeMgrTest, EachRefreshCheckReevaluatesTheActivitiesAfterItsEvents) {
    // Making the module is enough for the refresh check to find it; the test before this one has
    // none and sees no such call.
    ActivityMgr activities;
    time.AddRefreshListener([](RefreshPeriod) { CallLog::Record("refresh"); });
    SetUtc(2024, 3, 13, 12, 0);
    time.OnServerTimeText(ServerText());
    // The activities are checked again even on the first pass, which raises no refresh event.
    EXPECT_EQ(CountCalls("ActivityMgr.RefreshActivityStates"), 1);
    engine.AdvanceClockSeconds(86400);
    time.OnServerTimeText(ServerText());
    const std::vector<std::string>& calls = CallLog::calls();
    EXPECT_EQ(CountCalls("ActivityMgr.RefreshActivityStates"), 2);
    // Listeners must have run first, so that the activities are judged after the reset work of the
    // new day.
    EXPECT_EQ(calls.back(), "ActivityMgr.RefreshActivityStates");
    EXPECT_EQ(CountCalls("refresh"), 2); // the local and the UTC day, before the activities
}

TEST_F(ServerTimeMgrTest, AClockSetBackPullsTheStampsBackWithoutEvents) {
    SetUtc(2024, 3, 13, 12, 0);
    time.OnServerTimeText(ServerText());
    engine.AdvanceClockSeconds(-86400);
    time.OnServerTimeText(ServerText());
    EXPECT_TRUE(raised.empty());
    // The stamp was 14 March. Had it stayed there with the clock on 12 March, the midnight of the
    // 13th would pass without a refresh.
    EXPECT_EQ(time.GetNextDayRefresh(), DateTime(2024, 3, 13, 0, 0, 0));
}

// Init is never called here, so no record exists. Tick must then neither create one nor send a
// request, however many frames pass.
TEST_F(ServerTimeMgrTest, WithoutARecordTheGettersGiveTheMinimumAndTheTickWaits) {
    EXPECT_FALSE(time.HasServerTime());
    EXPECT_EQ(time.GetNextDayRefresh(), DateTime::MinValue);
    EXPECT_EQ(time.GetNextUtcWeekRefresh(), DateTime::MinValue);
    for (int i = 0; i < 120; ++i) {
        engine.Step();
        time.Tick();
    }
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ServerTimeMgrTest, TheTickCallsSecondListenersAndSyncsAtABoundary) {
    SetUtc(2024, 3, 10, 22, 59, 58); // two seconds before local midnight
    ServeNow();
    time.Init();
    ASSERT_TRUE(StepUntil([&] { return time.lastSyncRealtime >= 0; }));
    std::vector<DateTime> seconds;
    time.AddSecondListener([&](const DateTime& now) { seconds.push_back(now); });
    // Each round moves the device clock by one second and the engine by about two, with a fresh
    // reply ready in case Tick starts a sync. The second round reaches 00:00:00 in Berlin.
    for (int i = 0; i < 4; ++i) {
        engine.AdvanceClockSeconds(1);
        ServeNow();
        Run(10, 0.1f);
        time.Tick();
        for (int f = 0; f < 9; ++f) {
            engine.Step(1, 0.1f);
            time.Tick();
        }
    }
    ASSERT_TRUE(StepUntil([&] { return !raised.empty(); }));
    EXPECT_EQ(raised.front(), RefreshPeriod::OneDay);
    EXPECT_GE(seconds.size(), 3u);
    // One request from Init and one for the boundary; later ticks must not ask again once the
    // stamp has moved on.
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(ServerTimeMgrTest, FailedSyncsBackOffInsteadOfRunningEveryFrame) {
    server.SetReply("/timezone", {500, "", {}});
    time.Init();                    // forced, no record: retries on its own
    for (int i = 0; i < 600; ++i) { // 30 s of frames
        engine.Step(1, 0.05f);
        time.Tick();
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    // 600 frames of 0.05 seconds make 30 engine seconds. A retry each frame would send far more
    // than 7 requests, and fewer than 3 would mean the retries had stopped.
    EXPECT_GE(server.RequestCount(), 3u);
    EXPECT_LE(server.RequestCount(), 7u);
    ASSERT_TRUE(time.HasServerTime()); // on the device clock meanwhile
    EXPECT_EQ(time.serverOffset.Ticks(), 0);
}

// With a time server that does not answer, the day resets still come, on the device clock;
// the first answer then sets the clock.
TEST_F(ServerTimeMgrTest, UntilTheFirstAnswerTheDeviceClockDrivesTheRefreshes) {
    server.SetReply("/timezone", {500, "", {}});
    SetUtc(2024, 3, 13, 22, 30); // 23:30 in Berlin
    time.Init();
    time.Tick();
    ASSERT_TRUE(time.HasServerTime());
    EXPECT_EQ(time.GetNextDayRefresh(), DateTime(2024, 3, 14, 0, 0, 0));
    EXPECT_TRUE(raised.empty());

    // 23:05 UTC is 00:05 on 14 March in Berlin, so only the local day is due. The second Tick
    // checks that the event is not repeated.
    SetUtc(2024, 3, 13, 23, 5); // past the local midnight, not the UTC one
    time.Tick();
    EXPECT_EQ(raised, (std::vector<RefreshPeriod>{RefreshPeriod::OneDay}));
    time.Tick();
    EXPECT_EQ(raised.size(), 1u);

    ServeNow(3600); // the server is an hour ahead: past the UTC midnight too
    // The wait has to call Tick, since the earlier requests failed and the retry is started from
    // there.
    ASSERT_TRUE(StepUntil([&] {
        time.Tick();
        return time.lastSyncRealtime >= 0;
    }));
    EXPECT_EQ(time.serverOffset.Ticks(), 3600 * engine::TimeSpan::TicksPerSecond);
    // With the hour added it is 00:05 UTC and 01:05 in Berlin. The UTC day is now due, but the
    // local day was already handled on the device clock and must not fire twice.
    EXPECT_EQ(raised, (std::vector<RefreshPeriod>{RefreshPeriod::OneDay, RefreshPeriod::OneUTCDay}));
}

TEST_F(ServerTimeMgrTest, OfflineTheFallbackRunsWithBackOffAndTheReturnOfTheNetworkSyncs) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Init is repeated after the change, so that the manager starts from the offline state and not
    // from the one the constructor met.
    reachability.Init(1.0f);
    SetUtc(2024, 3, 13, 12, 0);
    time.Init();
    ASSERT_TRUE(time.HasServerTime()); // created on the device clock
    for (int i = 0; i < 600; ++i) {
        engine.Step(1, 0.05f);
        time.Tick();
    }
    // Offline attempts show up as parse failures without reaching the server. At most 8 in 30
    // engine seconds shows that they are spaced out like failed requests.
    EXPECT_LE(Logged("ServerTimeParseFail:"), 8);
    EXPECT_EQ(server.RequestCount(), 0u);

    ServeNow(120);
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Only the reachability manager is ticked here, so the sync has to come from its change event
    // and not from the retry in ServerTimeMgr::Tick.
    ASSERT_TRUE(StepUntil([&] {
        reachability.Tick();
        return time.lastSyncRealtime >= 0;
    }));
    EXPECT_EQ(time.serverOffset.Ticks(), 120 * engine::TimeSpan::TicksPerSecond);
    EXPECT_EQ(reachability.reachabilityChanged.Count(), 0u); // the retry unsubscribed itself
}

TEST_F(ServerTimeMgrTest, TheFirstForcedRequestTimesOut) {
    server.SetReply("/timezone", {200, "2024-03-04 10:00:00", {}, 60.0});
    const auto started = std::chrono::steady_clock::now();
    time.Init();
    ASSERT_TRUE(StepUntil([&] { return Logged("ServerTimeRequestFail:") > 0; }, 20.0));
    // Measured on the real clock, because the request timeout does not follow engine frames; 3
    // seconds are left as slack.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(ServerTimeMgr::kFirstSyncTimeout + 3));
}

TEST_F(ServerTimeMgrTest, ReachabilityChangesAreRaisedOnceAndPausedTimeStopsThePolling) {
    std::vector<bool> changes;
    reachability.AddChangedListener([&](bool reachable) { changes.push_back(reachable); });
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    for (int i = 0; i < 70; ++i) {
        engine.Step();
        reachability.Tick();
    }
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    for (int i = 0; i < 130; ++i) {
        engine.Step();
        reachability.Tick();
    }
    // Many frames pass in each state, yet a listener hears of it once, when it differs from the
    // state before.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));

    // With the time scale at zero the polling interval never runs out, so the loss of the network
    // below must go unnoticed and the count stays at 2.
    engine::Time::SetTimeScale(0.0f);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    for (int i = 0; i < 130; ++i) {
        engine.Step();
        reachability.Tick();
    }
    EXPECT_EQ(changes.size(), 2u);
    // The scale is set by a static call and not held by this test, so it is put back.
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace Game::Testing
