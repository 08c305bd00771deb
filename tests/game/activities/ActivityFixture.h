#pragma once

#include "engine/core/Random.h"
#include "game/activities/ActivityMgr.h"
#include "game/net/StatKey.h"
#include "tests/game/activities/RunningActivities.h"
#include "tests/game/ui/ScreenFixture.h"

#include <algorithm>
#include <string>

namespace Game::Testing {

// A new player on the screen fixture, with helpers that replace a table's rows and move the clock.
class ActivityFixture : public ScreenFixture {
protected:
    ~ActivityFixture() override { engine::Random::SetIntSource(nullptr); }
    // Replaces every row of the table: the column names, their types and the rows, each a line of
    // tab-separated cells.
    template <class Row>
    static void SetRows(Table<Row>& table, const std::string& name, const std::string& columns,
                        const std::string& types, const std::string& rows) {
        std::string notes = "n";
        for (char c : columns)
            if (c == '\t') notes += "\tn";
        table.Clear();
        ASSERT_TRUE(table.ReadFromString("Table/" + name, columns + "\n" + types + "\n" + notes + "\n" + rows, false));
    }
    static engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return engine::DateTime(year, month, day, hour, minute, second, engine::DateTimeKind::Utc);
    }
    void SetUtcClock(const engine::DateTime& utc) { engine.SetClock(utc.Ticks()); }
    void SetFinishedParts(int parts) { store->SetStatInt(StatKey::PartFinish, parts, StoreCategory::Statistics); }
    // Whether a window of that name was opened, or asked for when this program has no template for it.
    bool Asked(const std::string& window) {
        return IsOpen(window) || engine.log().Contains(engine::LogType::Warning, "[UI/" + window + "]");
    }
    int Stat(StatKey key) const { return store->GetStatInt(key, 0, false, StoreCategory::Statistics); }
    // Schedules one entry of the kind with the activity id and runs the state pass.
    void Schedule(ActivityType kind, int activityId, const std::string& start, const std::string& end) {
        SetRows(tables->activityTimeTable, "ActivityTime", kActivityTimeColumns, kActivityTimeTypes,
                "1\t" + std::to_string(static_cast<int>(kind)) + "\t" + std::to_string(activityId) + "\t" + start +
                    "\t" + end + "\t1\t0\n");
        activities.Init();
        activities.RefreshActivityStates();
    }
    // Every integer draw of the engine gives `pick` clamped into its range.
    static void DrawAlways(int pick) {
        engine::Random::SetIntSource([pick](int min, int max) { return std::clamp(pick, min, max - 1); });
    }
};

} // namespace Game::Testing
