#pragma once

#include "game/activities/ActivityMgr.h"
#include "game/net/StatKey.h"
#include "tests/game/activities/RunningActivities.h"
#include "tests/game/ui/ScreenFixture.h"

#include <string>

namespace Game::Testing {

// A new player on the screen fixture, with helpers that replace a table's rows and move the clock.
class ActivityFixture : public ScreenFixture {
protected:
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
    void SetFinishedParts(int parts) { store->SetStatInt(StatKey::PartFinish, parts, 9); }
};

} // namespace Game::Testing
