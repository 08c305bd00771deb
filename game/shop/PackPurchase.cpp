/*
 * Joins the offer screens to PayMgr: it turns a purchase row id into a store product, shows its
 * price, and wraps a purchase in its click and result reports. The class keeps no state, so
 * whatever a purchase needs later travels inside its callback.
 */
#include "game/shop/PackPurchase.h"

#include "engine/ui/Text.h"
#include "game/core/window/UIMgr.h"
#include "game/shop/PayMgr.h"
#include "game/shop/ShopReports.h"
#include "game/tables/TableMgr.h"
#include "game/ui/PlayerGetRewardUI.h"

namespace Game {

const PurchaseItem_TableItem* PackPurchase::ItemOf(int purchaseItemId) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->purchaseItemTable.GetItemByID(purchaseItemId) : nullptr;
}

void PackPurchase::ShowPrice(engine::ui::Text* label, int purchaseItemId) {
    const PurchaseItem_TableItem* item = ItemOf(purchaseItemId);
    const PayMgr* pay = PayMgr::Instance();
    if (!label || !item || !pay) return;
    const std::string price = pay->GetPriceText(item->productStrEn);
    if (!price.empty()) label->SetText(price);
}

void PackPurchase::Buy(int state, int reportId, int purchaseItemId, ProductId product,
                       std::function<void(const std::string&)> onSuccess) {
    PayMgr* pay = PayMgr::Instance();
    const PurchaseItem_TableItem* item = ItemOf(purchaseItemId);
    if (!pay || !item) return;
    const std::string productId = item->productStrEn;
    const std::string name = ProductName(product);
    ShopReports::PurchaseClick(state, reportId, productId, name);
    // Captures by value because the answer arrives after Buy has returned. On success PayMgr calls
    // this inside its save commit, so onSuccess should grant the goods before it returns. A failed
    // purchase ends here without a result report.
    pay->Purchase(productId, product, [=](bool success, const std::string& message) {
        if (!success) return;
        if (onSuccess) onSuccess(message);
        ShopReports::PurchaseResult(state, reportId, productId, name, message);
    });
}

void PackPurchase::OpenRewards(const std::vector<RewardItem>& rewards, std::function<void()> onClose) {
    UIMgr* windows = UIMgr::Instance();
    auto* window =
        windows ? dynamic_cast<UI::PlayerGetRewardUI*>(windows->Open("PlayerGetRewardUI", rewards)) : nullptr;
    // If the window does not open, onClose is dropped and never runs.
    if (window) window->OnCloseAction = std::move(onClose);
}

} // namespace Game
