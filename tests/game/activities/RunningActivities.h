#pragma once

#include "game/activities/ActivityMgr.h"
#include "game/core/types/ActivityType.h"
#include "game/tables/TableMgr.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace Game::Testing {

// Columns and types of the ActivityTime schedule and of the DailyActivity stage table.
inline constexpr const char* kActivityTimeColumns = "id\ttype\tactivityID\tstartTime\tendTime\tversion\tstartPart";
inline constexpr const char* kActivityTimeTypes = "int\tint\tint\tstring\tstring\tint\tint";
inline constexpr const char* kDailyStageColumns = "id\tactivityID\tcastDays\ttype\tmaxCount\trewardPos\treward";
inline constexpr const char* kDailyStageTypes = "int\tint\tint\tint\tint\tstring\tstring";
// Columns and types of the wheel tables.
inline constexpr const char* kSpinInfoColumns =
    "id\tthemeId\tgroup\tname\tcastDays\tmaxCount\tcost\tfreeType\tfreeCount\tui\tbuttonIcon\trewardIcon";
inline constexpr const char* kSpinInfoTypes =
    "int\tint\tstring\tstring\tint\tint\tstring\tint\tint\tstring\tstring\tstring";
inline constexpr const char* kSpinRewardColumns = "id\tgroup\trewardFix\trewardFirst\tmustPos\tweightShow";
inline constexpr const char* kSpinRewardTypes = "int\tint\tstring\tstring\tint\tfloat";
// Columns and types of the battle pass tables.
inline constexpr const char* kPassInfoColumns = "id\tthemeId\tname\tcastDays\ttoken\tmaxLevel\texpLevel\tproductId\t"
                                                "levelBaseCost\tcoin\tui\tbuttonIcon\tpremuimUI\tadCollectLevel";
inline constexpr const char* kPassInfoTypes =
    "int\tint\tstring\tint\tint\tint\tint\tint\tint\tstring\tstring\tstring\tstring\tstring";
inline constexpr const char* kModelTripColumns =
    "id\tactivityID\tcastDays\ttoken\ttype\tmaxCount\trewardPos\treward\tui\ticon\tpic";
inline constexpr const char* kModelTripTypes = "int\tint\tint\tint\tint\tint\tstring\tstring\tstring\tstring\tstring";
inline constexpr const char* kPassLevelColumns = "lv\tgroup\trewardLow\trewardHigh";
inline constexpr const char* kPassLevelTypes = "int\tint\tstring\tstring";

// Schedules each kind as running (activity id 1, from 2000 to 2099, no gates) and runs the
// activity module's state pass, as the game does when the schedule says so.
inline void RunActivities(TableMgr& tables, std::initializer_list<ActivityType> kinds) {
    std::string text = std::string(kActivityTimeColumns) + "\n" + kActivityTimeTypes + "\nn\tn\tn\tn\tn\tn\tn\n";
    int id = 0;
    for (ActivityType kind : kinds)
        text += std::to_string(++id) + "\t" + std::to_string(static_cast<int>(kind)) +
                "\t1\t2000-01-01T00:00:00\t2099-01-01T00:00:00\t1\t0\n";
    tables.activityTimeTable.Clear();
    ASSERT_TRUE(tables.activityTimeTable.ReadFromString("Table/ActivityTime", text, false));
    ActivityMgr::Instance()->Init();
    ActivityMgr::Instance()->RefreshActivityStates();
}

} // namespace Game::Testing
