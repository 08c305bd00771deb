#include "game/shop/ProductId.h"

#include <array>
#include <cctype>

namespace Game {

namespace {

constexpr std::array<const char*, 19> kNames = {
    "NONE",           "RemoveAd",          "DailyGift",        "DiamondStore_499",    "Gift_VIP",
    "DiamondStore_999", "DiamondStore_1999", "DiamondStore_4999", "DiamondStore_9999", "Gift_Newer_199",
    "Gift_MasterPath_499", "Gift_Newer_999", "Gift_Newer_1999",  "Gift_MasterPath_999", "BP",
    "DiamondStore_199", "RemoveAdPack",      "NewYorkPack",      "SeasonBP"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string ProductName(ProductId product) {
    const auto value = static_cast<std::size_t>(product);
    return value < kNames.size() ? kNames[value] : std::to_string(static_cast<int>(product));
}

std::optional<ProductId> ParseProductName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (SameIgnoringCase(name, kNames[i])) return static_cast<ProductId>(i);
    return std::nullopt;
}

} // namespace Game
