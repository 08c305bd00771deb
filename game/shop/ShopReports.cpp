#include "game/shop/ShopReports.h"

#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/AttributionMgr.h"

namespace Game {

void ShopReports::PurchaseClick(int state, int purchase, const std::string& productId,
                                const std::string& productName) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
        analytics->ReportPurchaseClick(state, purchase, productId, productName);
}

void ShopReports::PurchaseResult(int state, int purchase, const std::string& productId,
                                 const std::string& productName, const std::string& order) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
        analytics->ReportPurchaseResult(state, purchase, productId, productName, order);
}

void ShopReports::StorePurchase(int state, int purchase, const std::string& productId, const std::string& productName,
                                const std::string& order) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance())
        analytics->ReportStorePurchase(state, purchase, productId, productName, order);
}

void ShopReports::PurchaseMilestones(float total, const std::string& productName) {
    AttributionMgr* attribution = AttributionMgr::Instance();
    if (!attribution) return;
    attribution->ReportPurchase(total);
    attribution->ReportPurchase(productName);
}

void ShopReports::PurchaseRevenue(const std::string& contentId, const std::string& productKind,
                                  const std::string& amount) {
    if (AttributionMgr* attribution = AttributionMgr::Instance())
        attribution->ReportPurchaseRevenue(contentId, productKind, amount, "USD", amount);
}

void ShopReports::DiamondExchange(int type, int state, int number, int cost) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->ReportDiamondExchange(type, state, number, cost);
}

void ShopReports::AttributionEvent(const std::string& name, const Params& params) {
    if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportEventParams(name, params);
}

void ShopReports::GuideClick() { Event("brick_guide_click", {{"type", "3"}}); }

void ShopReports::Event(const std::string& name, const Params& params) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->ReportEvent(name, params);
}

} // namespace Game
