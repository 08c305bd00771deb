/*
 * Checks how ServerTimeData is written to JSON and read back, with the time zone fixed to Berlin
 * so that local midnights have known Unix seconds. One test sends a filled record through ToJson
 * and FromJson and compares each side. The other feeds FromJson odd input and checks which values
 * fall back to zero and which root it refuses.
 */
#include "game/net/ServerTimeData.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/DateTime.h"
#include "engine/text/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Unix seconds of a wall-clock time in the Berlin winter zone (UTC+1).
std::int64_t BerlinWinterSeconds(int y, int mo, int d) {
    // The wall-clock time is first counted as if it were UTC, then moved back 3600 seconds because
    // Berlin midnight comes an hour before UTC midnight. 1970-01-01 would give -3600. Dates in
    // summer time would be an hour off.
    return (DateTime(y, mo, d, 0, 0, 0, DateTimeKind::Utc).Ticks() - DateTime::UnixEpochTicks) /
               engine::TimeSpan::TicksPerSecond -
           3600;
}

class ServerTimeDataTest : public ::testing::Test {
protected:
    ServerTimeDataTest() { engine.SetTimeZone("Europe/Berlin"); }

    engine::testing::TestEngine engine;
};

TEST_F(ServerTimeDataTest, WritesAllSixKeysInOrderWithWholeSecondsOnTheLocalClock) {
    ServerTimeData record;
    record.localTimeSpan = 600'000'000;
    // 5'000'000 ticks are half a second, which the JSON must drop since it holds whole seconds.
    record.refreshTime_OneDay = DateTime(2024, 3, 5, 0, 0, 0, DateTimeKind::Local).AddTicks(5'000'000);
    record.refreshTime_OneWeek = DateTime(2024, 3, 11, 0, 0, 0, DateTimeKind::Local);
    record.refreshUTCTime_OneDay = DateTime(2024, 3, 5, 0, 0, 0, DateTimeKind::Utc);
    record.refreshUTCTime_OneWeek = DateTime(2024, 3, 11, 0, 0, 0, DateTimeKind::Utc);

    const engine::Json json = record.ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"localTimeSpan", "refreshOneDay", "refreshTwoDay", "refreshOneWeek",
                                              "refreshUTCTime_OneDay", "refreshUTCTime_OneWeek"}));
    EXPECT_EQ(json["localTimeSpan"], 600'000'000);
    EXPECT_EQ(json["refreshOneDay"], BerlinWinterSeconds(2024, 3, 5)); // fraction truncated
    EXPECT_EQ(json["refreshOneWeek"], BerlinWinterSeconds(2024, 3, 11));
    // A UTC stamp is written by its clock reading, like a local one.
    EXPECT_EQ(json["refreshUTCTime_OneDay"], BerlinWinterSeconds(2024, 3, 5));

    ServerTimeData read;
    ASSERT_TRUE(read.FromJson(json));
    EXPECT_EQ(read.localTimeSpan, 600'000'000);
    EXPECT_EQ(read.refreshTime_OneDay, DateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(read.refreshTime_OneWeek, DateTime(2024, 3, 11, 0, 0, 0));
    // The UTC midnight was written as 23:00 UTC of the day before, and reading on the local clock
    // adds that hour again, so the reading is 00:00 once more.
    EXPECT_EQ(read.refreshUTCTime_OneDay, DateTime(2024, 3, 5, 0, 0, 0));
    EXPECT_EQ(read.refreshUTCTime_OneWeek, DateTime(2024, 3, 11, 0, 0, 0));
}

TEST_F(ServerTimeDataTest, ReadingIgnoresUnknownKeysAndReadsNonNumbersAsZero) {
    ServerTimeData read;
    read.localTimeSpan = 5;
    // The text "12" must replace the preset 5 with 0, and 1.5 must count as 0 and not as 1 second.
    ASSERT_TRUE(read.FromJson(engine::ParseJson(R"({"other":1,"localTimeSpan":"12","refreshOneDay":1.5,
                                                   "refreshOneWeek":86400})")
                                  .Value()));
    EXPECT_EQ(read.localTimeSpan, 0);
    EXPECT_EQ(read.refreshTime_OneDay, DateTime(1970, 1, 1, 1, 0, 0)); // zero seconds on the local clock
    EXPECT_EQ(read.refreshTime_OneWeek, DateTime(1970, 1, 2, 1, 0, 0));
    // Wrong value types are tolerated, but a root that is not an object makes the read fail.
    EXPECT_FALSE(read.FromJson(engine::Json::array()));
}

} // namespace
} // namespace Game::Testing
