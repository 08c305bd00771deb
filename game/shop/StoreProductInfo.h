#pragma once

#include <string>

namespace Game {

// One product of the store's list, every field as the store's text.
struct StoreProductInfo {
    std::string productIdentifier;
    std::string type;
    std::string price;
    std::string priceAmount;
    std::string priceAmountMicros;
    std::string priceCurrencyCode;
    std::string title;
    std::string description;
    std::string realPrice;
    std::string productName;

    // "productIdentifier:<id>:type:<type>:price:<price>:priceAmount:<micros>:..." for the log.
    std::string ToString() const {
        return "productIdentifier:" + productIdentifier + ":type:" + type + ":price:" + price +
               ":priceAmount:" + priceAmountMicros + ":priceCurrencyCode:" + priceCurrencyCode + ":title:" + title +
               ":description:" + description + ":realPrice:" + realPrice + ":productName:" + productName;
    }
};

} // namespace Game
