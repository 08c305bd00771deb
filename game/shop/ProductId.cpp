/*
 * Turns a product value into its report name by using the value as an index into a name table.
 */
#include "game/shop/ProductId.h"

#include <array>

namespace Game {

namespace {

// The position is the enum value, so the order must follow ProductId without gaps. A new product
// needs its name at the end and a larger array size; a size raised without a name leaves a null
// pointer that ProductName would turn into a string.
constexpr std::array<const char*, 19> kNames = {"NONE",
                                                "RemoveAd",
                                                "DailyGift",
                                                "DiamondStore_499",
                                                "Gift_VIP",
                                                "DiamondStore_999",
                                                "DiamondStore_1999",
                                                "DiamondStore_4999",
                                                "DiamondStore_9999",
                                                "Gift_Newer_199",
                                                "Gift_MasterPath_499",
                                                "Gift_Newer_999",
                                                "Gift_Newer_1999",
                                                "Gift_MasterPath_999",
                                                "BP",
                                                "DiamondStore_199",
                                                "RemoveAdPack",
                                                "NewYorkPack",
                                                "SeasonBP"};

} // namespace

std::string ProductName(ProductId product) {
    // The unsigned cast lets one comparison reject both ends: 4 gives "Gift_VIP", 19 gives "19",
    // and -1 becomes a huge index and gives "-1".
    const auto value = static_cast<std::size_t>(product);
    return value < kNames.size() ? kNames[value] : std::to_string(static_cast<int>(product));
}

} // namespace Game
