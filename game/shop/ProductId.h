#pragma once

#include <cstdint>
#include <string>

namespace Game {

// Products bought with money; the value name is the product's name in the purchase reports.
enum class ProductId : std::int32_t {
    NONE = 0,
    RemoveAd = 1,
    DailyGift = 2,
    DiamondStore_499 = 3,
    Gift_VIP = 4,
    DiamondStore_999 = 5,
    DiamondStore_1999 = 6,
    DiamondStore_4999 = 7,
    DiamondStore_9999 = 8,
    Gift_Newer_199 = 9,
    Gift_MasterPath_499 = 10,
    Gift_Newer_999 = 11,
    Gift_Newer_1999 = 12,
    Gift_MasterPath_999 = 13,
    BP = 14,
    DiamondStore_199 = 15,
    RemoveAdPack = 16,
    NewYorkPack = 17,
    SeasonBP = 18,
};

// "Gift_VIP" for ProductId::Gift_VIP; the decimal value for a value without a name.
std::string ProductName(ProductId product);

} // namespace Game
