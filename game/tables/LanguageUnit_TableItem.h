/*
 * Binds eight text columns, from TID at slot 0 to DE at slot 7, and leaves the choice between them
 * to the caller.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A localised text: its key and one column per language.
class LanguageUnit_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &LanguageUnit_TableItem::TID, "TID");
        table.addField(this, &LanguageUnit_TableItem::CN, "CN");
        // A string here, unlike the int ids of the other rows, so an int value would be refused.
        table.addField(this, &LanguageUnit_TableItem::ID, "ID");
        table.addField(this, &LanguageUnit_TableItem::EN, "EN");
        table.addField(this, &LanguageUnit_TableItem::JP, "JP");
        table.addField(this, &LanguageUnit_TableItem::TW, "TW");
        table.addField(this, &LanguageUnit_TableItem::KR, "KR");
        table.addField(this, &LanguageUnit_TableItem::DE, "DE");
    }

    // An unfilled member stays an empty string, which looks the same as an empty cell.
    std::string TID;
    std::string CN;
    std::string ID;
    std::string EN;
    std::string JP;
    std::string TW;
    std::string KR;
    std::string DE;
};

} // namespace Game
