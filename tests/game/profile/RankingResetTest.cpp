#include "game/net/ServerTimeMgr.h"
#include "game/profile/RankingMgr.h"
#include "tests/game/ui/HomeFixture.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

using RankingResetTest = Testing::HomeFixture;

// The next weekly reset is a Monday at 00:00 UTC, the next daily one the coming midnight UTC.
TEST_F(RankingResetTest, ResetTimesAreTheNextMondayAndTheNextMidnight) {
    RankingMgr ranking;
    using engine::DateTime;
    const auto utc = [](int day, int hour, int minute, int second) {
        return DateTime(2024, 3, day, hour, minute, second, engine::DateTimeKind::Utc);
    };
    struct Case {
        DateTime now, week, day;
    };
    const Case cases[] = {
        {utc(9, 12, 0, 0), utc(11, 0, 0, 0), utc(10, 0, 0, 0)},    // Saturday noon
        {utc(10, 23, 59, 59), utc(11, 0, 0, 0), utc(11, 0, 0, 0)}, // Sunday, a second before
        {utc(11, 0, 0, 0), utc(11, 0, 0, 0), utc(12, 0, 0, 0)},    // Monday at midnight itself
        {utc(11, 8, 0, 0), utc(18, 0, 0, 0), utc(12, 0, 0, 0)},    // Monday morning: a week on
    };
    for (const Case& each : cases) {
        engine.SetClock(each.now.Ticks());
        server->OnServerTimeText(each.now.ToString("yyyy-MM-dd HH:mm:ss"));
        const std::string at = each.now.ToString("yyyy-MM-dd HH:mm:ss");
        EXPECT_EQ(ranking.GetNextWeekResetTime().Ticks(), each.week.Ticks()) << at;
        EXPECT_EQ(ranking.GetNextDayResetTime().Ticks(), each.day.Ticks()) << at;
    }
}

} // namespace
} // namespace Game
