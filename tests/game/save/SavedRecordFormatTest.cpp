/*
 * Guards the JSON form of saved records: each stored text is read into its record and must be
 * written back character for character. A round trip alone would miss two keys that are swapped
 * both on reading and on writing, so a second test reads the player text and checks chosen members
 * against known values. Both run in a fixed time zone because the dates are converted between Unix
 * seconds and local time.
 */
#include "engine/testing/TestEngine.h"
#include "engine/text/Json.h"
#include "game/save/CardBoxData.h"
#include "game/save/CardBoxRewardData.h"
#include "game/save/PlayerData.h"
#include "game/save/StageRecordData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace Game;

namespace {

// Texts written by the records before they shared one field-list mechanism; saves on
// devices hold these forms, so each must read back and write out unchanged.
const char* const kPlayerData =
    R"json({"guid":"0f8fad5b-d9cb-469f-a165-70867728950e","createTime":1772356830,"loginTime":1782975605,"currency_diamond":35,"currency_like":0,"currency_daylike":0,"currency_weeklike":0,"currency_power":4,"currency_key":0,"currency_coin":1200,"currency_tipItem":0,"currency_icon_coin":0,"currency_banner_coin":0,"currency_background_coin":0,"currency_drawing_coin":0,"currency_effect_coin":0,"currency_desktop_coin":0,"currency_tray_coin":0,"currencyregtimes_power":1782976200,"playerID":77,"campTaskData":{"taskLevel":3,"partCount":9,"taskCount":2,"dailyBoxID":8,"isGetDailyBox":true,"completeTasks":[4],"taskDic":[{"taskID":4,"taskType":3,"conditionValue":2,"curValue":2,"rewardType":3,"rewardValue":50,"isFinish":true,"isOpen":true},{"taskID":5,"taskType":4,"index":5}],"addedTasks":[4,5],"completeModels":[101]},"weekTaskData":{"weekTaskTotalScore":40,"weekTaskOpenTime":1782687600,"weekTaskDic":[{"weekTaskID":1,"weekTaskScore":20,"weekRewardType":3,"weekRewardValue":200,"weekGetReward":true}]},"curSetID":1003,"themeChapter":2,"themeFinishSetCount":5,"maxUnlockStageID":6,"playerInfo":{"playerUserID":4242,"playerToken":"tok","playerGuestID":"g-1","playerName":"Brick\"Fan","playerLevel":7,"playerExp":130,"playerIcon":2001,"playerBanner":3001,"playerBackground":4001,"ingameDrawing":5001,"ingameEffect":6001,"ingameDesktop":7001,"ingameTray":8001,"playerRewardLv":6,"icons":[{"id":2001,"isUse":true},{"id":2002}],"trays":[{"id":8001,"isUse":true}],"addRankList":[{"like":3,"levelId":101,"addTime":1780000000123}]},"activityData":{"modelTripData":{"id":1,"endTime":1785538800,"modelCount":2,"addCount":3,"isOpen":true,"rewardPosList":[1,2]},"DailyActivityData":{"id":4,"endTime":1783465200,"days":2,"stageCount":5,"addCount":1,"isFinish":true,"rewardPosList":[3]},"battlePassActivityData":{"id":9,"level":4,"exp":20,"getExp":5,"isBuy":true,"isOpen":true,"rewardLevelList":[1,2,3]},"spinActivityData":{"id":2,"endTime":1785452400,"spinID":6,"allBuyCount":1,"todatSpinCount":3,"isOpen":true,"rewardIdList":[10,11],"rewardFirstList":[10],"rewardFreeList":[],"rewardDic":[{"id":10,"rewardType1":3,"rewardVal1":2,"rewardType2":0,"rewardVal2":0},{"id":11,"rewardType1":3,"rewardVal1":1,"rewardType2":0,"rewardVal2":0}]}},"unlimitPowerEndTime":1782979200,"newPlayerUnlimitPowerFlag":1,"dayAdChestBoxCount":2,"buyRemoveAdFlag":1,"checkInLastGetDate":1782860400,"checkInGetDay":3,"checkInShowDay":4,"serverTimeData":{"localTimeSpan":7200,"refreshOneDay":1783033200,"refreshTwoDay":-62135600400,"refreshOneWeek":-62135600400,"refreshUTCTime_OneDay":-62135600400,"refreshUTCTime_OneWeek":-62135600400},"stage_datas":[{"modelID":101,"getTime":1780311600,"finishTime":1780398000,"stageID":3,"finish":true,"maxWaves":4,"finishWaves":4,"enterTimes":2,"is_unlock":true,"passTimes":1,"maxPassTimes":1,"isLight":true},{"modelID":102,"getTime":-62135600400,"finishTime":-62135600400}],"openModules":[1,4],"finishGuides":[2],"openSets":[1003,1004],"setDatas":[{"setID":1003,"modelIndex":1,"stageID":2,"is_unlock":true,"isFinish":true,"passTimes":1,"maxPassTimes":2,"isGetReward":true},{"setID":1004}],"themeDatas":[{"themeID":11,"isUnlock":true,"isFinish":true,"isReward":true,"isStart":true}],"activtyThemeDatas":[{"themeID":901,"isStart":true}],"0_initUserData":"1"})json";

// One row of the round-trip table. The text serves both as input and as expected output, and the
// name only labels a failure.
struct Fixture {
    const char* name;
    std::function<std::unique_ptr<ModelDataBase>()> make;
    const char* text;
};

// Each instance returns a pointer to the base, so records of different types fit the same
// std::function and can share one loop. The record needs a default constructor.
template <class Record>
std::unique_ptr<ModelDataBase> Make() {
    return std::make_unique<Record>();
}

class SavedRecordFormatTest : public ::testing::Test {
protected:
    // The texts depend on the zone. An unset date is stored as -62135600400, which is 3600 seconds
    // below the UTC value -62135596800 for the start of year 1, because local midnight in Berlin
    // comes an hour earlier.
    SavedRecordFormatTest() { engine.SetTimeZone("Europe/Berlin"); }
    engine::testing::TestEngine engine;
};

TEST_F(SavedRecordFormatTest, RecordsWrittenByEarlierVersionsReadBackUnchanged) {
    // A new record type is covered by adding a row here with a text in its stored form.
    const Fixture fixtures[] = {
        {"PlayerData", Make<PlayerData>, kPlayerData},
        {"CardBoxData", Make<CardBoxData>, R"({"cardBoxType":2,"cardBoxLevel":3,"cardBoxHaveCount":7})"},
        {"CardBoxRewardData", Make<CardBoxRewardData>, R"({"cardBoxRewardType":5,"cardBoxRewardCount":12})"},
        {"StageRecordData", Make<StageRecordData>, R"({"modelID":101,"maxWaves":5,"finishWaves":2})"},
    };
    for (const Fixture& fixture : fixtures) {
        std::unique_ptr<ModelDataBase> record = fixture.make();
        record->FromJson(engine::ParseJson(fixture.text).Value());
        // Comparing text rather than values makes key order and left-out members count as well.
        // The task with ID 5, for example, is stored with three keys and must not gain the others
        // with their default values.
        EXPECT_EQ(engine::WriteJson(record->ToJson()), fixture.text) << fixture.name;
    }
    // The loop does not look at the result of FromJson. A member of the wrong kind is logged as an
    // error, so the empty log shows that none was skipped.
    EXPECT_EQ(engine.log().Count(engine::LogType::Error), 0);
}

TEST_F(SavedRecordFormatTest, FieldsOfTheSavedPlayerModelReadIntoTheirMembers) {
    PlayerData data;
    data.FromJson(engine::ParseJson(kPlayerData).Value());
    EXPECT_EQ(data.GetCurrency(CurrencyType::COIN), 1200);
    // The stored 1772356830 is 09:20:30 UTC, one hour behind the expected local time.
    EXPECT_EQ(data.createTime, engine::DateTime(2026, 3, 1, 10, 20, 30));
    // The text holds the quote escaped with a backslash, and the member holds the bare quote.
    EXPECT_EQ(data.playerInfo.playerName, "Brick\"Fan");
    // Item lists become maps keyed by the item's id, so the lookup uses 2001 and not a position.
    EXPECT_TRUE(data.playerInfo.icons.At(2001)->isUse);
    // This key is addTime in the text and time in the record. It counts milliseconds, unlike the
    // other dates, and needs 64 bits.
    EXPECT_EQ(data.playerInfo.addRankList.at(0).time, 1780000000123LL);
    // Entry 10 stores 2 here and entry 11 stores 1, so a mix-up of the two would show.
    EXPECT_EQ(data.activityData.spinData->rewardDic.At(10)->rewardVal1, 2);
    // The stored 1780398000 is 11:00 UTC, so the conversion adds one hour in June just as in
    // March, and not the two hours of summer time. Changing that would shift the dates read from
    // existing saves.
    EXPECT_EQ(data.stageDatas.At(101)->finishTime, engine::DateTime(2026, 6, 2, 12, 0, 0));
    EXPECT_EQ(data.serverTimeData->localTimeSpan, 7200);
    // The member is filled from the key campTaskData, whose name differs from its own.
    EXPECT_EQ(data.taskData.completeModels, std::vector<std::int32_t>{101});
}

} // namespace
