/*
 * Binds the columns of an activity schedule row to members of the same names, with both times kept
 * as text. Nothing here parses or compares them, so code that asks whether an activity is running
 * has to convert them first.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// When an activity runs (ISO 8601 times) and for whom.
class ActivityTime_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &ActivityTime_TableItem::id, "id");
        table.addField(this, &ActivityTime_TableItem::type, "type");
        table.addField(this, &ActivityTime_TableItem::activityID, "activityID");
        table.addField(this, &ActivityTime_TableItem::startTime, "startTime");
        table.addField(this, &ActivityTime_TableItem::endTime, "endTime");
        table.addField(this, &ActivityTime_TableItem::version, "version");
        table.addField(this, &ActivityTime_TableItem::startPart, "startPart");
    }

    int id = 0;
    int type = 0;
    int activityID = 0;
    // Stays empty when no value is filled in, so check for that before parsing.
    std::string startTime;
    std::string endTime;
    int version = 0;
    int startPart = 0;
};

} // namespace Game
