/*
 * Binds sixteen columns to plain members, with no derived data and no Init of its own. The order
 * of the calls sets the slot numbers, from ID at 0 to AF at 15.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A tutorial guide step.
class Guide_TableItem : public TableItem {
public:
    // Runs for both passes, so a call added here must not depend on the row's values, or later
    // slots would shift.
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &Guide_TableItem::ID, "ID");
        table.addField(this, &Guide_TableItem::DELAY, "DELAY");
        table.addField(this, &Guide_TableItem::PAUSE, "PAUSE");
        table.addField(this, &Guide_TableItem::PASS, "PASS");
        table.addField(this, &Guide_TableItem::CLICK, "CLICK");
        table.addField(this, &Guide_TableItem::SCENE, "SCENE");
        table.addField(this, &Guide_TableItem::CANVAS, "CANVAS");
        table.addField(this, &Guide_TableItem::FRAME, "FRAME");
        table.addField(this, &Guide_TableItem::UI, "UI");
        table.addField(this, &Guide_TableItem::TEXT, "TEXT");
        table.addField(this, &Guide_TableItem::EFFECT, "EFFECT");
        table.addField(this, &Guide_TableItem::TARGET, "TARGET");
        table.addField(this, &Guide_TableItem::DOTIMES, "DOTIMES");
        table.addField(this, &Guide_TableItem::SAVE, "SAVE");
        table.addField(this, &Guide_TableItem::NEXT, "NEXT");
        table.addField(this, &Guide_TableItem::AF, "AF");
    }

    int ID = 0;
    // A float member takes only a float value: an int 2 is refused with TableError, not widened.
    float DELAY = 0.0f;
    int PAUSE = 0;
    float PASS = 0.0f;
    int CLICK = 0;
    int SCENE = 0;
    int CANVAS = 0;
    // Stored as raw text; nothing in this class splits or checks it.
    std::string FRAME;
    std::string UI;
    std::string TEXT;
    std::string EFFECT;
    std::string TARGET;
    // An int from here on, after five text columns, so a value bound to the wrong slot would fail
    // on its type.
    int DOTIMES = 0;
    int SAVE = 0;
    int NEXT = 0;
    std::string AF;
};

} // namespace Game
