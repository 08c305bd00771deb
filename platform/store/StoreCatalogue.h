#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

// One product of the catalogue file.
struct CatalogueProduct {
    std::string productId, type, title, description;
    std::int64_t priceMicros = 0;
};

// The local store's catalogue: a JSON file {"currency", "symbol", "products": [{"productId",
// "type", "title", "description", "priceMicros"}]}. Prices are in millionths of the currency.
class StoreCatalogue {
public:
    // Reads the file; a missing or malformed file, or malformed entries, leave those products out.
    static StoreCatalogue Load(const std::string& path);

    bool Has(const std::string& productId) const { return products_.count(productId) > 0; }
    // The product of this id, or none.
    const CatalogueProduct* Find(const std::string& productId) const;
    // The product list of these ids in their order (ids not in the catalogue are left out), as
    // the JSON array of the store's answer.
    std::string ProductList(const std::vector<std::string>& productIds) const;
    // "$4.99" for 4990000 micros in US dollars.
    std::string PriceText(std::int64_t micros) const;

private:
    std::string currency_ = "USD";
    std::string symbol_;
    std::map<std::string, CatalogueProduct> products_;
};

} // namespace platform
