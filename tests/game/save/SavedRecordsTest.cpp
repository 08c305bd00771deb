/*
 * Checks the single record types on their own: which members are written at their defaults, in
 * what order, and how reading treats missing, unknown, repeated or wrongly typed input. Records
 * are filled by hand or from short JSON texts and mostly compared as written text, which also pins
 * the key order. One test covers the ordering of sets, which works on the members alone. The time
 * zone is fixed for all of them because the date members are written as Unix seconds.
 */
#include "engine/testing/TestEngine.h"
#include "engine/text/Json.h"
#include "game/core/utils/GameUtils.h"
#include "game/save/ActivitySaveData.h"
#include "game/save/CardBoxData.h"
#include "game/save/CardBoxRewardData.h"
#include "game/save/PlayerInfoData.h"
#include "game/save/SetData.h"
#include "game/save/StageData.h"
#include "game/save/StageRecordData.h"
#include "game/save/ThemeStateData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Game;

namespace {

// Takes the parse result without checking it, so the text passed in has to be well-formed JSON.
engine::Json Parse(const std::string& text) { return engine::ParseJson(text).Value(); }

// Works on the record's own type, so it takes anything with a ToJson method that can be called on
// a const object.
template <class Record>
std::string Text(const Record& record) {
    return engine::WriteJson(record.ToJson());
}

class SavedRecordsTest : public ::testing::Test {
protected:
    SavedRecordsTest() { engine.SetTimeZone("Europe/Berlin"); }
    engine::testing::TestEngine engine;
};

TEST_F(SavedRecordsTest, FreshRecordsWriteOnlyTheirKeyFieldsAndDates) {
    // Computed instead of written out because the number of seconds depends on the time zone set
    // by the fixture.
    const std::string minSeconds = std::to_string(GameUtils::ToUnixSeconds(engine::DateTime::MinValue));
    StageData stage;
    stage.modelID = 12;
    // The two dates are written even when unset, while the other members are left out as long as
    // they hold their defaults.
    EXPECT_EQ(Text(stage), "{\"modelID\":12,\"getTime\":" + minSeconds + ",\"finishTime\":" + minSeconds + "}");
    SetData set;
    set.setID = 5;
    EXPECT_EQ(Text(set), "{\"setID\":5}");
    ThemeStateData theme;
    theme.themeID = 7;
    EXPECT_EQ(Text(theme), "{\"themeID\":7}");
    // This record and the two card box records have no optional members: zeros are written too,
    // and a new box starts at level 1.
    StageRecordData record;
    EXPECT_EQ(Text(record), "{\"modelID\":0,\"maxWaves\":0,\"finishWaves\":0}");
    CardBoxData box;
    box.cardBoxType = 4;
    EXPECT_EQ(Text(box), "{\"cardBoxType\":4,\"cardBoxLevel\":1,\"cardBoxHaveCount\":0}");
    CardBoxRewardData pick;
    EXPECT_EQ(Text(pick), "{\"cardBoxRewardType\":0,\"cardBoxRewardCount\":0}");
    // An item not in use is written with its id alone, so a missing isUse means false.
    EXPECT_EQ(Text(AvatarData(9999, false)), "{\"id\":9999}");
}

TEST_F(SavedRecordsTest, FullStageRecordWritesOptionalMembersInTableOrderAndReadsBack) {
    StageData stage;
    stage.modelID = 3;
    stage.stageID = 2;
    stage.finish = true;
    stage.maxWaves = 9;
    stage.finishWaves = 4;
    stage.enterTimes = 5;
    stage.isUnlock = true;
    stage.passTimes = 1;
    stage.maxPassTimes = 2;
    stage.isLight = true;
    // Both times are awkward in Berlin: 02:30 is skipped on this day in March and comes twice on
    // the day in October. They must still come back unchanged.
    stage.getTime = engine::DateTime(2024, 3, 31, 2, 30, 0, engine::DateTimeKind::Local);
    stage.finishTime = engine::DateTime(2024, 10, 27, 2, 30, 0, engine::DateTimeKind::Local);
    const std::string text = Text(stage);
    // The dates sit between the key field and the first optional member, so this part is checked
    // apart with computed seconds.
    EXPECT_EQ(text.substr(0, text.find("\"stageID\"")),
              "{\"modelID\":3,\"getTime\":" + std::to_string(GameUtils::ToUnixSeconds(stage.getTime)) +
                  ",\"finishTime\":" + std::to_string(GameUtils::ToUnixSeconds(stage.finishTime)) + ",");
    EXPECT_NE(text.find("\"stageID\":2,\"finish\":true,\"maxWaves\":9,\"finishWaves\":4,\"enterTimes\":5,"
                        "\"is_unlock\":true,\"passTimes\":1,\"maxPassTimes\":2,\"isLight\":true}"),
              std::string::npos);
    StageData back;
    back.FromJson(Parse(text));
    // Comparing the rewritten text covers all written members at once, including the finish time.
    EXPECT_EQ(Text(back), text);
    EXPECT_EQ(back.getTime, stage.getTime);
}

TEST_F(SavedRecordsTest, UnlockKeyDiffersBetweenStageAndTheme) {
    StageData stage;
    // A stage reads is_unlock, so this spelling counts as an unknown key and is passed over,
    // whereas a theme reads isUnlock. Unifying the two would lose the flag from saves.
    stage.FromJson(Parse("{\"isUnlock\":true}"));
    EXPECT_FALSE(stage.isUnlock);
    stage.FromJson(Parse("{\"is_unlock\":true,\"other\":5}"));
    EXPECT_TRUE(stage.isUnlock);
    ThemeStateData theme;
    theme.FromJson(Parse("{\"isUnlock\":true}"));
    EXPECT_TRUE(theme.isUnlock);
}

TEST_F(SavedRecordsTest, AMemberOfTheWrongKindIsLoggedAndSkippedWhileTheOthersLoad) {
    SetData set;
    // Set beforehand so that a skipped member shows its old value and not a reset to false.
    set.isFinish = true;
    // The number 1 is not taken for a boolean. The call returns false, yet the members on both
    // sides of the bad one are loaded.
    EXPECT_FALSE(set.FromJson(Parse("{\"setID\":8,\"isFinish\":1,\"stageID\":3}")));
    EXPECT_EQ(set.setID, 8);
    EXPECT_TRUE(set.isFinish);
    EXPECT_EQ(set.stageID, 3);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "Record read error:isFinish"));
    // The result speaks for this call only, so an earlier failure does not carry over.
    EXPECT_TRUE(set.FromJson(Parse("{\"setID\":9}")));
}

TEST_F(SavedRecordsTest, SetsSortUnfinishedFirstThenPassesPartsAndId) {
    std::vector<SetData> sets(3);
    sets[0].setID = 3;
    sets[0].isFinish = true;
    sets[1].setID = 1;
    sets[1].stageID = 4;
    sets[2].setID = 2;
    sets[2].stageID = 1;
    // With no passes set on any of them, ID 2 comes before ID 1 because its stageID is lower, 1
    // against 4. ID 3 goes last because it is finished.
    std::sort(sets.begin(), sets.end(), [](const SetData& a, const SetData& b) { return a.CompareTo(b) < 0; });
    EXPECT_EQ(sets[0].setID, 2);
    EXPECT_EQ(sets[1].setID, 1);
    EXPECT_EQ(sets[2].setID, 3);
    // An equal pair must give zero, or the comparison above would break the strict ordering
    // std::sort requires.
    EXPECT_EQ(sets[0].CompareTo(sets[0]), 0);
}

TEST_F(SavedRecordsTest, FreshProfileWritesScalarsAndEmptyRankList) {
    PlayerInfoData info;
    // Empty item lists are left out altogether, but the rank list is written even when empty.
    EXPECT_EQ(Text(info),
              "{\"playerUserID\":0,\"playerToken\":\"\",\"playerGuestID\":\"\",\"playerName\":\"\",\"playerLevel\":0,"
              "\"playerExp\":0,\"playerIcon\":0,\"playerBanner\":0,\"playerBackground\":0,\"ingameDrawing\":0,"
              "\"ingameEffect\":0,\"ingameDesktop\":0,\"ingameTray\":0,\"playerRewardLv\":0,\"addRankList\":[]}");
}

TEST_F(SavedRecordsTest, ProfileItemListsReplaceDuplicatesAndIgnoreNonArrays) {
    PlayerInfoData info;
    // Both lists are filled beforehand to tell two cases apart: icons is present in the text but
    // no array, which empties the list, while trays is absent and keeps its item.
    info.trays.Set(4, std::make_unique<AvatarData>(4, true));
    info.icons.Set(1, std::make_unique<AvatarData>(1, false));
    info.FromJson(Parse("{\"icons\":{},\"banners\":[{\"id\":2},{\"id\":2,\"isUse\":true}],"
                        "\"addRankList\":[{\"like\":30,\"levelId\":1003,\"addTime\":1700000000000}]}"));
    EXPECT_TRUE(info.icons.Empty());
    ASSERT_EQ(info.banners.Count(), 1u);
    // The id 2 occurs twice in the text. The later entry replaces the earlier one, so one item
    // remains and it is in use.
    EXPECT_TRUE(info.banners.At(2)->isUse);
    EXPECT_EQ(info.trays.Count(), 1u);
    ASSERT_EQ(info.addRankList.size(), 1u);
    EXPECT_EQ(info.addRankList[0].time, 1700000000000);
    const std::string text = Text(info);
    EXPECT_NE(text.find("\"banners\":[{\"id\":2,\"isUse\":true}],\"trays\":[{\"id\":4,\"isUse\":true}],"
                        "\"addRankList\":[{\"like\":30,\"levelId\":1003,\"addTime\":1700000000000}]}"),
              std::string::npos);
}

TEST_F(SavedRecordsTest, ActivityPartsWriteTheirSetMembersAndReadOnlyTheGivenPart) {
    ActivitySaveData activity;
    activity.modelTripData->id = 4;
    auto slot = std::make_unique<SpinRewardData>();
    slot->id = 12;
    slot->rewardType1 = 3;
    slot->rewardVal1 = 100;
    // The map key repeats the entry's own id. Reading takes the key from that id, so the two have
    // to agree for a record to come back the same.
    activity.spinData->rewardDic.Set(12, std::move(slot));
    activity.spinData->rewardIdList = {1, 2};
    activity.battlePassData->level = 3;
    activity.battlePassData->isBuy = true;
    const std::string minSeconds = std::to_string(GameUtils::ToUnixSeconds(engine::DateTime::MinValue));
    EXPECT_EQ(Text(*activity.modelTripData), "{\"id\":4,\"endTime\":" + minSeconds + ",\"rewardPosList\":[]}");
    EXPECT_EQ(Text(*activity.dailyActivityData), "{\"id\":0,\"endTime\":" + minSeconds + ",\"rewardPosList\":[]}");
    // This part has no end time, and its level and purchase flag appear only because they were
    // set. The id is written even at zero.
    EXPECT_EQ(Text(*activity.battlePassData), "{\"id\":0,\"level\":3,\"isBuy\":true,\"rewardLevelList\":[]}");
    EXPECT_EQ(Text(*activity.spinData),
              "{\"id\":0,\"endTime\":" + minSeconds +
                  ",\"rewardIdList\":[1,2],\"rewardFirstList\":[],\"rewardFreeList\":[],"
                  "\"rewardDic\":[{\"id\":12,\"rewardType1\":3,\"rewardVal1\":100,\"rewardType2\":0,"
                  "\"rewardVal2\":0}]}");
    const std::string whole = Text(activity);
    EXPECT_EQ(whole.find("{\"modelTripData\":"), 0u);

    ActivitySaveData read;
    // Set beforehand to show that a part absent from the text is left as it was.
    read.modelTripData->id = 9;
    read.FromJson(Parse("{\"spinActivityData\":{\"spinID\":5,\"rewardIdList\":7,"
                        "\"rewardDic\":[{\"id\":7,\"rewardType1\":2,\"rewardVal1\":5}]}}"));
    EXPECT_EQ(read.spinData->spinID, 5);
    EXPECT_TRUE(read.spinData->rewardIdList.empty()); // not an array
    ASSERT_EQ(read.spinData->rewardDic.Count(), 1u);
    EXPECT_EQ(read.spinData->rewardDic.At(7)->rewardVal1, 5);
    EXPECT_EQ(read.modelTripData->id, 9);

    ActivitySaveData again;
    again.FromJson(Parse(whole));
    // Covers the four parts together, including the empty lists and the unset end times.
    EXPECT_EQ(Text(again), whole);
}

} // namespace
