/*
 * Resolves a store product id by scanning the purchase table from the start, so the first row with
 * a matching id wins.
 */
#include "game/shop/Product.h"

#include "game/tables/TableMgr.h"

namespace Game {

Product Product::Of(const std::string& storeId) {
    if (TableMgr* tables = TableMgr::Instance())
        for (const auto* row : tables->purchaseItemTable.Items())
            if (row->productStrEn == storeId)
                return Product{storeId, static_cast<ProductId>(row->productEnumId), row->id};
    return Product{storeId};
}

} // namespace Game
