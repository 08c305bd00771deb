/*
 * Feeds random and extreme times through the date conversions, the server clock and the store, and
 * checks that nothing throws and that the dates and offsets kept are usable. FuzzSeconds supplies
 * raw seconds and FuzzDateText builds texts from FuzzField, both drawing from a generator with a
 * fixed seed so that a failure can be repeated. The clock tests then call UseTheClock, since a bad
 * value may only do harm when the time is next read.
 */
#include "NetFixture.h"

#include "engine/text/Format.h"
#include "game/core/utils/DateRange.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/net/ServerTimeData.h"
#include "game/net/ServerTimeMgr.h"

#include <iterator>
#include <limits>
#include <random>

namespace Game::Testing {
namespace {

using engine::DateTime;

// Seconds near the edges of the date range and anywhere between.
std::int64_t FuzzSeconds(std::mt19937_64& rng) {
    // Apart from the integer limits and zero, the values are the seconds just outside and just
    // inside each end of the date range.
    constexpr std::int64_t kEdges[] = {
        std::numeric_limits<std::int64_t>::min(), -62135596801, -62135596800, 0, 253402300799, 253402300800,
        std::numeric_limits<std::int64_t>::max()};
    switch (rng() % 3) {
    case 0: {
        const std::int64_t edge = kEdges[rng() % std::size(kEdges)];
        std::int64_t near = 0;
        // Moves the edge by -3 to 3 seconds. A sum that does not fit, such as the smallest integer
        // minus 1, falls back to the edge itself.
        return __builtin_add_overflow(edge, static_cast<std::int64_t>(rng() % 7) - 3, &near) ? edge : near;
    }
    case 1:
        return static_cast<std::int64_t>(rng());
    default:
        // The cast comes before the subtraction so that the result can be negative. The span runs
        // from -300 to 300 billion, past both ends of the date range, and about half of the values
        // are real dates.
        return static_cast<std::int64_t>(rng() % 600'000'000'000) - 300'000'000'000;
    }
}

int FuzzField(std::mt19937_64& rng, int usualMax) {
    constexpr int kOdd[] = {0, 1, 9999, 10000, -1, 60, 99, std::numeric_limits<int>::max()};
    // One call in four takes an odd value and the others give 0 to usualMax inclusive, so a month
    // drawn with 12 can also be 0. usualMax must not be negative or the largest int, because 1 is
    // added to it.
    return rng() % 4 == 0 ? kOdd[rng() % std::size(kOdd)] : static_cast<int>(rng() % (usualMax + 1));
}

// A time text as the time endpoint or the store would hold it, fields possibly out of range.
std::string FuzzDateText(std::mt19937_64& rng, const char* format) {
    // C++ leaves open in which order these arguments draw from rng, so the same seed can give
    // other texts with another compiler. The tests therefore print the text on failure.
    return engine::Format(format, FuzzField(rng, 9999), FuzzField(rng, 12), FuzzField(rng, 31), FuzzField(rng, 23),
                          FuzzField(rng, 59), FuzzField(rng, 59));
}

class DateFuzzTest : public NetFixture {
protected:
    DateFuzzTest() {
        // A fixed clock keeps the runs repeatable; the chosen day is a Monday.
        engine.SetClock(DateTime(2024, 3, 4, 9, 59, 0, engine::DateTimeKind::Utc).Ticks());
        reachability.Init(1.0f);
    }

    // What the game does with the time after a reply or a restored record: nothing may throw.
    void UseTheClock() {
        time.CheckRefresh();
        (void)ServerTimeMgr::GetDayBoundary(1, time.Now());
        (void)ServerTimeMgr::GetWeekBoundary(engine::DayOfWeek::Monday, time.UtcNow());
    }

    NetReachabilityMgr reachability;
    ServerTimeMgr time;
};

TEST_F(DateFuzzTest, UnixSecondsConvertWithoutThrowingAndUsableDatesRoundTrip) {
    std::mt19937_64 rng(46);
    // The two Pacific zones lie near opposite ends of the offsets in use, 14 hours ahead of UTC
    // and 10 behind in winter, so dates near the limits are pushed across them in both directions.
    for (const char* zone : {"UTC", "Pacific/Kiritimati", "America/Adak"}) {
        engine.SetTimeZone(zone);
        for (int round = 0; round < 3000; ++round) {
            const std::int64_t seconds = FuzzSeconds(rng);
            ASSERT_NO_THROW((void)GameUtils::FromUnixSeconds(seconds)) << zone << " " << seconds;
            const auto date = DateRange::FromUnixSeconds(seconds);
            if (!date) continue;
            // A usable date must leave room for a week to be added, so the usable range has to end
            // at least seven days before the last possible date.
            ASSERT_NO_THROW((void)date->AddDays(7)) << seconds;
            EXPECT_EQ(GameUtils::ToUnixSeconds(*date), seconds);
        }
    }
}

TEST_F(DateFuzzTest, TimeRepliesNeverStopTheClock) {
    std::mt19937_64 rng(4601);
    engine::Debug::LogCapture quiet;
    for (int round = 0; round < 2000; ++round) {
        const std::string reply = FuzzDateText(rng, "{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}");
        ASSERT_NO_THROW({
            time.OnServerTimeText(reply);
            UseTheClock();
        }) << reply;
        // The same clock serves all rounds, so each reply meets the offset left by the earlier
        // ones, and that offset must stay usable even after a nonsensical reply.
        ASSERT_TRUE(DateRange::IsUsableOffset(time.serverOffset)) << reply;
        // Drops the captured lines so that they do not pile up over 2000 rounds.
        quiet.Clear();
    }
}

TEST_F(DateFuzzTest, SavedStampsAndOffsetsNeverStopTheClock) {
    std::mt19937_64 rng(4602);
    engine::Debug::LogCapture quiet;
    PlayerData& data = *LocalSave::Instance().GetPlayerData();
    for (int round = 0; round < 2000; ++round) {
        engine::Json saved = engine::Json::object();
        saved[TimeRefreshKeys::localTimeSpan] = static_cast<std::int64_t>(rng());
        for (const char* key : {TimeRefreshKeys::refreshOneDay, TimeRefreshKeys::refreshOneWeek,
                                TimeRefreshKeys::refreshUTCTime_OneDay, TimeRefreshKeys::refreshUTCTime_OneWeek})
            saved[key] = FuzzSeconds(rng);
        // Each round replaces the record and frees the old one, so no pointer to it may be kept
        // across rounds.
        data.serverTimeData = std::make_unique<ServerTimeData>();
        ASSERT_NO_THROW({
            data.serverTimeData->FromJson(saved);
            time.serverOffset = engine::TimeSpan(0);
            time.Init();
            UseTheClock();
        }) << engine::WriteJson(saved);
        quiet.Clear();
    }
}

TEST_F(DateFuzzTest, StoredDateTextsGiveUsableDatesOrTheDefault) {
    std::mt19937_64 rng(4603);
    engine::Debug::LogCapture quiet;
    UserDataManager store;
    store.Init();
    const DateTime fallback(2024, 1, 5, 9, 3, 0);
    for (int round = 0; round < 2000; ++round) {
        const std::string text = FuzzDateText(rng, "{0},{1},{2},{3},{4},{5}");
        store.SetString("PowerFreeGetTime", text, true, StoreCategory::Progress);
        // Either outcome is accepted: a text that makes a real date gives that date, and the
        // others give the fallback. The result must be present and usable in both cases.
        const auto date = store.GetDateTime("PowerFreeGetTime", fallback, true, StoreCategory::Progress);
        ASSERT_TRUE(date) << text;
        EXPECT_TRUE(DateRange::IsUsable(*date)) << text;
        quiet.Clear();
    }
}

} // namespace
} // namespace Game::Testing
