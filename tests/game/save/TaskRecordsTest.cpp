/*
 * Checks the saved form of the daily and weekly task data: which keys are written, in what order,
 * and what a read does to data already present. The daily tests need no engine because no date is
 * involved, while the weekly one sets up an engine and a time zone for its opening date.
 */
#include "engine/testing/TestEngine.h"
#include "engine/text/Json.h"
#include "game/save/TaskData.h"
#include "game/save/WeekTaskData.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

// Goes through the base reference, so the record's own ToJson override decides the text.
std::string Written(const ModelDataBase& record) { return engine::WriteJson(record.ToJson()); }

TEST(TaskRecordsTest, AFreshTaskDataWritesItsLevelAndFourEmptyLists) {
    TaskData data;
    // The level and the lists are written even when zero or empty, unlike the part count and the
    // daily box members.
    EXPECT_EQ(Written(data), R"({"taskLevel":0,"completeTasks":[],"taskDic":[],"addedTasks":[],"completeModels":[]})");
}

TEST(TaskRecordsTest, KeysAreWrittenInOrderAndOnlyWhenSet) {
    TaskData data;
    data.taskLevel = 12;
    data.partCount = 3;
    data.dailyBoxID = 2;
    data.isGetDailyBox = true;
    data.completeTasks = {1};
    data.addedTasks = {9};
    auto record = std::make_unique<TaskRecord>();
    record->taskID = 1;
    record->taskType = 3;
    record->conditionValue = 5;
    data.taskDic.Set(1, std::move(record));
    auto added = std::make_unique<TaskRecord>();
    added->taskID = 9;
    // The default is -1, so zero counts as a set value and is written. The first task leaves the
    // member alone and its text lacks the key.
    added->taskParam = 0;
    added->isOpen = true;
    added->isFinish = true;
    added->curValue = 4;
    data.taskDic.Set(9, std::move(added));
    // The order comes from the record and not from the assignments above: isFinish precedes isOpen
    // although it was set after it.
    EXPECT_EQ(Written(data), R"({"taskLevel":12,"partCount":3,"dailyBoxID":2,"isGetDailyBox":true,"completeTasks":[1],)"
                             R"("taskDic":[{"taskID":1,"taskType":3,"conditionValue":5},)"
                             R"({"taskID":9,"taskParam":0,"curValue":4,"isFinish":true,"isOpen":true}],)"
                             R"("addedTasks":[9],"completeModels":[]})");
}

TEST(TaskRecordsTest, ReadingMergesTasksAndReplacesTheLists) {
    TaskData data;
    auto kept = std::make_unique<TaskRecord>();
    kept->taskID = 4;
    data.taskDic.Set(4, std::move(kept));
    data.completeTasks = {4, 5};
    const char* saved = R"({"taskDic":[{"taskID":7,"taskType":2}],"completeTasks":[7],"unknown":1,"taskLevel":5})";
    // Task 4 stays beside the newly read task 7, whereas the completed list loses its old entries.
    // The unknown key neither fails the read nor stops taskLevel after it from loading.
    EXPECT_TRUE(data.FromJson(engine::ParseJson(saved).Value()));
    ASSERT_EQ(data.taskDic.Count(), 2u);
    EXPECT_EQ(data.taskDic.At(7)->taskParam, -1); // absent: the default
    EXPECT_EQ(data.completeTasks, std::vector<std::int32_t>{7});
    EXPECT_EQ(data.taskLevel, 5);
}

TEST(TaskRecordsTest, AWeekThatNeverOpenedRoundTripsTheMinimumDate) {
    engine::testing::TestEngine engine;
    engine.SetTimeZone("Europe/Berlin");
    WeekTaskData week;
    auto entry = std::make_unique<WeekTaskEntry>();
    entry->weekTaskID = 3;
    entry->weekTaskScore = 50;
    entry->weekRewardType = 7;
    entry->weekRewardValue = 2;
    // Entries are keyed by their score and not by their ID, and reading builds the same key again,
    // as the lookup with 50 below shows.
    week.weekTaskDic.Set(50, std::move(entry));
    const engine::Json json = week.ToJson();
    // The value is far below the 32-bit range, so it has to be read as 64 bits.
    EXPECT_LT(json["weekTaskOpenTime"].get<std::int64_t>(), -62000000000LL);
    EXPECT_EQ(engine::WriteJson(json["weekTaskDic"]),
              R"([{"weekTaskID":3,"weekTaskScore":50,"weekRewardType":7,"weekRewardValue":2}])");
    WeekTaskData read;
    // A real date is put in first, so the minimum found afterwards must have come from the JSON
    // and not from the default.
    read.weekTaskOpenTime = engine::DateTime(2026, 1, 1, 0, 0, 0);
    read.FromJson(json);
    EXPECT_EQ(read.weekTaskOpenTime, engine::DateTime::MinValue);
    EXPECT_EQ(read.weekTaskDic.At(50)->weekTaskID, 3);
    EXPECT_EQ(engine::WriteJson(read.ToJson()), engine::WriteJson(json));
}

} // namespace
} // namespace Game
