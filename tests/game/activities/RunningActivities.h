#pragma once

#include "game/activities/ActivityMgr.h"
#include "game/core/types/ActivityType.h"
#include "game/tables/TableMgr.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace Game::Testing {

// Schedules each kind as running (activity id 1, from 2000 to 2099, no gates) and runs the
// activity module's state pass, as the game does when the schedule says so.
inline void RunActivities(TableMgr& tables, std::initializer_list<ActivityType> kinds) {
    std::string text = "id\ttype\tactivityID\tstartTime\tendTime\tversion\tstartPart\n"
                       "int\tint\tint\tstring\tstring\tint\tint\n"
                       "n\tn\tn\tn\tn\tn\tn\n";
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
