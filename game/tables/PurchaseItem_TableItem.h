/*
 * Binds a product row to its columns and offers one accessor for the product string, which reads
 * the En member and does not consult the Cn one.
 */
#pragma once

#include "game/tables/FieldPairTable.h"
#include "game/tables/TableItem.h"

#include <string>

namespace Game {

// A store product.
class PurchaseItem_TableItem : public TableItem {
public:
    void CollectFields(FieldPairTable& table) override {
        table.addField(this, &PurchaseItem_TableItem::id, "id");
        table.addField(this, &PurchaseItem_TableItem::productStrEn, "productStrEn");
        table.addField(this, &PurchaseItem_TableItem::productStrCn, "productStrCn");
        table.addField(this, &PurchaseItem_TableItem::price, "price");
        table.addField(this, &PurchaseItem_TableItem::productEnumId, "productEnumId");
    }
    // Returns a reference into the row, so it must not be kept past Table::Clear, which frees the
    // rows.
    const std::string& productStr() const { return productStrEn; }

    int id = 0;
    std::string productStrEn;
    std::string productStrCn;
    // Binary float: 0.99 is held as about 0.9900000095, so compare with a tolerance.
    float price = 0.0f;
    int productEnumId = 0;
};

} // namespace Game
