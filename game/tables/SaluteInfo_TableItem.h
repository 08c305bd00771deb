/*
 * Holds one greeting as parallel texts, one member for each language, bound to columns of the same
 * names. There is no accessor that picks a language or falls back to another, so the caller
 * chooses the member.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A greeting text in six languages.
class SaluteInfo_TableItem : public TableItem {
public:
    // A further language needs a member, a binding here and a column in the file; otherwise the
    // column counts differ and the load logs a warning.
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &SaluteInfo_TableItem::id, "id");
        table.addField(this, &SaluteInfo_TableItem::salutetext_cn, "salutetext_cn");
        table.addField(this, &SaluteInfo_TableItem::salutetext_en, "salutetext_en");
        table.addField(this, &SaluteInfo_TableItem::salutetext_jp, "salutetext_jp");
        table.addField(this, &SaluteInfo_TableItem::salutetext_tw, "salutetext_tw");
        table.addField(this, &SaluteInfo_TableItem::salutetext_kr, "salutetext_kr");
        table.addField(this, &SaluteInfo_TableItem::salutetext_de, "salutetext_de");
    }

    int id = 0;
    std::string salutetext_cn;
    std::string salutetext_en;
    std::string salutetext_jp;
    std::string salutetext_tw;
    std::string salutetext_kr;
    std::string salutetext_de;
};

} // namespace Game
