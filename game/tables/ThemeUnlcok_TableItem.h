#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// Player level at which a theme unlocks.
class ThemeUnlcok_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &ThemeUnlcok_TableItem::lv, "lv");
        table.addField(this, &ThemeUnlcok_TableItem::theme, "theme");
    }

    int lv = 0;
    int theme = 0;
};

} // namespace Game
