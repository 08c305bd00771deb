/*
 * Forwards the shop's reports to the analytics or attribution reporter and keeps no state. The
 * reporter is looked up on each call, and without one the report is silently dropped, so callers
 * need no check and get no sign that nothing was sent. Each method serves just one of the two
 * reporters, so a purchase that both should know about takes separate calls.
 */
#include "game/shop/ShopReports.h"

#include "game/core/reports/AnalyticsReports.h"
#include "game/core/reports/AttributionReports.h"

namespace Game {

void ShopReports::PurchaseClick(int state, int purchase, const std::string& productId, const std::string& productName) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportPurchaseClick(state, purchase, productId, productName);
}

void ShopReports::PurchaseResult(int state, int purchase, const std::string& productId, const std::string& productName,
                                 const std::string& order) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportPurchaseResult(state, purchase, productId, productName, order);
}

void ShopReports::StorePurchase(int state, int purchase, const std::string& productId, const std::string& productName,
                                const std::string& order) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportStorePurchase(state, purchase, productId, productName, order);
}

// The argument type picks the overload: the float reports the running total, the string reports
// the product.
void ShopReports::PurchaseMilestones(float total, const std::string& productName) {
    AttributionReports* attribution = AttributionReports::Get();
    if (!attribution) return;
    attribution->ReportPurchase(total);
    attribution->ReportPurchase(productName);
}

void ShopReports::PurchaseRevenue(const std::string& contentId, const std::string& productKind,
                                  const std::string& amount) {
    // The same amount fills two arguments around the fixed currency "USD", so callers must pass a
    // dollar amount.
    if (AttributionReports* attribution = AttributionReports::Get())
        attribution->ReportPurchaseRevenue(contentId, productKind, amount, "USD", amount);
}

// The cost is what the player paid, so it must be captured before any price refresh, as
// ShopItemUI::BuyPower does.
void ShopReports::DiamondExchange(int type, int state, int number, int cost) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportDiamondExchange(type, state, number, cost);
}

void ShopReports::AttributionEvent(const std::string& name, const Params& params) {
    if (AttributionReports* attribution = AttributionReports::Get()) attribution->ReportEventParams(name, params);
}

// Goes through Event, so it shares that method's silent drop when analytics is absent.
void ShopReports::GuideClick() { Event("brick_guide_click", {{"type", "3"}}); }

void ShopReports::Event(const std::string& name, const Params& params) {
    if (AnalyticsReports* analytics = AnalyticsReports::Get()) analytics->ReportEvent(name, params);
}

} // namespace Game
