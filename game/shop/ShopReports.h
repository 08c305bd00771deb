#pragma once

#include "platform/analytics/EventValue.h"

#include <string>

namespace Game {

// The shop's analytics and attribution reports, each in one place.
class ShopReports {
public:
    using Params = platform::EventProperties;

    // "iap_purchase" type 1: a buy button was pressed (state: 1 shop, 2 gift pack, 4 no-ads).
    static void PurchaseClick(int state, int purchase, const std::string& productId, const std::string& productName);
    // "iap_purchase" type 2: a purchase was granted.
    static void PurchaseResult(int state, int purchase, const std::string& productId, const std::string& productName,
                               const std::string& order);
    // "iap_purchase" type 3: a purchase the store completed, reported by the purchase module.
    static void StorePurchase(int state, int purchase, const std::string& productId, const std::string& productName,
                              const std::string& order);
    // The attribution purchase milestones: by the new purchase total, then by the product's name.
    static void PurchaseMilestones(float total, const std::string& productName);
    // The attribution revenue report "af_purchase".
    static void PurchaseRevenue(const std::string& contentId, const std::string& productKind,
                                const std::string& amount);
    // "brick_diamond_exchange".
    static void DiamondExchange(int type, int state, int number, int cost);
    // An attribution event with its parameters, each sent as its own parameter.
    static void AttributionEvent(const std::string& name, const Params& params);
    // "brick_guide_click" type 3: an offer screen opened by the guide.
    static void GuideClick();
    // An analytics event with its parameters.
    static void Event(const std::string& name, const Params& params);
};

} // namespace Game
