#include "game/shop/ShopReports.h"

#include "engine/text/Format.h"
#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/AttributionMgr.h"
#include "game/shop/PayMgr.h"

namespace Game {

namespace {

std::string PriceOf(const std::string& productId) {
    const PayMgr* pay = PayMgr::Instance();
    return engine::Format("{0}", pay ? pay->GetPriceAmount(productId) : 0.0f);
}

void Purchase(int type, int state, int purchase, const std::string& productId, const std::string& productName,
              const std::string& order) {
    ShopReports::Event("iap_purchase", {{"type", std::to_string(type)},
                                        {"state", std::to_string(state)},
                                        {"purchase", std::to_string(purchase)},
                                        {"order", order},
                                        {"USPrice", PriceOf(productId)},
                                        {"purchaseStr", productName}});
}

} // namespace

void ShopReports::PurchaseClick(int state, int purchase, const std::string& productId,
                                const std::string& productName) {
    Purchase(1, state, purchase, productId, productName, "");
}

void ShopReports::PurchaseResult(int state, int purchase, const std::string& productId,
                                 const std::string& productName, const std::string& order) {
    Purchase(2, state, purchase, productId, productName, order);
}

void ShopReports::DiamondExchange(int type, int state, int number, int cost) {
    Event("brick_diamond_exchange", {{"type", std::to_string(type)},
                                     {"state", std::to_string(state)},
                                     {"number", std::to_string(number)},
                                     {"cost", std::to_string(cost)}});
}

void ShopReports::AttributionEvent(const std::string& name, const Params& params) {
    AttributionMgr* attribution = AttributionMgr::Instance();
    if (!attribution) return;
    std::string value;
    for (const auto& [key, text] : params) value += (value.empty() ? "" : "&") + key + ":" + text;
    attribution->ReportEvent(name, value);
}

void ShopReports::Event(const std::string& name, const Params& params) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->ReportEvent(name, params);
}

} // namespace Game
