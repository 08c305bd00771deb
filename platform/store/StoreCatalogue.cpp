/*
 * Turns a JSON catalogue into a map keyed by product id and writes chosen products back out as the
 * JSON array of a store answer. Load fills the map; the lookups after it are const and only read
 * it. Prices stay whole micros until they are formatted, so no floating-point rounding enters
 * them.
 */
#include "platform/store/StoreCatalogue.h"

#include "engine/core/Debug.h"
#include "engine/text/Json.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Cuts to two decimals instead of rounding: 4990000 gives 4 and 990000 / 10000 = 99, so "4.99",
// and 4999999 gives "4.99" too. The padding keeps the zero in "0.05" for 50000.
std::string AmountText(std::int64_t micros) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(micros / 1000000),
                  static_cast<long long>((micros % 1000000) / 10000));
    return text;
}

} // namespace

StoreCatalogue StoreCatalogue::Load(const std::string& path) {
    StoreCatalogue catalogue;
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const auto document = engine::ParseJson(text.str());
    // A missing file leaves the text empty, which is not valid JSON, so it ends here too, with an
    // empty catalogue.
    if (!document || !document.Value().is_object()) {
        engine::Debug::LogError("store catalogue: cannot read " + path);
        return catalogue;
    }
    engine::TryGet(document.Value(), "currency", catalogue.currency_);
    engine::TryGet(document.Value(), "symbol", catalogue.symbol_);
    const engine::Json* products = engine::FindMember(document.Value(), "products");
    if (!products || !products->is_array()) return catalogue;
    for (const engine::Json& entry : *products) {
        CatalogueProduct product;
        // Only the id and a price of zero or more are required; an entry without them is skipped
        // and the rest still load.
        if (!engine::TryGet(entry, "productId", product.productId) ||
            !engine::TryGet(entry, "priceMicros", product.priceMicros) || product.priceMicros < 0)
            continue;
        engine::TryGet(entry, "type", product.type);
        engine::TryGet(entry, "title", product.title);
        engine::TryGet(entry, "description", product.description);
        // A repeated id overwrites the earlier entry, so the last one in the file counts.
        catalogue.products_[product.productId] = product;
    }
    return catalogue;
}

const CatalogueProduct* StoreCatalogue::Find(const std::string& productId) const {
    const auto found = products_.find(productId);
    return found == products_.end() ? nullptr : &found->second;
}

std::string StoreCatalogue::PriceText(std::int64_t micros) const {
    // Without a symbol the currency code and a space go in front: "USD 4.99" for 4990000.
    return (symbol_.empty() ? currency_ + " " : symbol_) + AmountText(micros);
}

std::string StoreCatalogue::ProductList(const std::vector<std::string>& productIds) const {
    engine::Json list = engine::Json::array();
    for (const std::string& id : productIds) {
        const auto found = products_.find(id);
        if (found == products_.end()) continue;
        const CatalogueProduct& product = found->second;
        engine::Json entry = engine::Json::object();
        entry["productId"] = product.productId;
        entry["type"] = product.type;
        entry["price"] = PriceText(product.priceMicros);
        entry["price_amount"] = AmountText(product.priceMicros);
        entry["price_amount_micros"] = product.priceMicros;
        entry["price_currency_code"] = currency_;
        entry["title"] = product.title;
        entry["description"] = product.description;
        list.push_back(std::move(entry));
    }
    return engine::WriteJson(list);
}

} // namespace platform
