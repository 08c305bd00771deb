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

void ShopReports::DiamondExchange(int type, int state, int number, int cost) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->ReportDiamondExchange(type, state, number, cost);
}

void ShopReports::AttributionEvent(const std::string& name, const Params& params) {
    AttributionMgr* attribution = AttributionMgr::Instance();
    if (!attribution) return;
    std::string value;
    for (const auto& [key, text] : params)
        value += (value.empty() ? "" : "&") + key + ":" + platform::EventValueText(text);
    attribution->ReportEvent(name, value);
}

void ShopReports::GuideClick() { Event("brick_guide_click", {{"type", "3"}}); }

void ShopReports::Event(const std::string& name, const Params& params) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->ReportEvent(name, params);
}

} // namespace Game
