/*
 * Fills and sells one pack card, and serves as the base of the master-path card. BuildCard makes
 * the cells, price label and button; InitGiftPackItem then ties a table row to them, and a click
 * buys that row. After a successful purchase the pack is granted first, then the rewards open, and
 * their close runs the callback and closes the screen.
 */
#include "game/shop/GiftPackItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/PackPurchase.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/ui/RewardImageUI.h"

#include <string>

namespace Game::UI {

namespace {

constexpr int kGiftPackPlace = 2;
constexpr const char* kWindow = "GiftPackThreeChoiceOneUI";

} // namespace

// OnBuyBtnClick does not test for NONE, so a new paid card needs its case here or Buy receives
// NONE.
ProductId GiftPackItem::ToProduct(int purchaseItemId) {
    switch (purchaseItemId) {
    case 23:
        return ProductId::Gift_Newer_199;
    case 25:
        return ProductId::Gift_Newer_999;
    case 26:
        return ProductId::Gift_Newer_1999;
    default:
        return ProductId::NONE;
    }
}

void GiftPackItem::Awake() {
    // The call is virtual, so a derived card's own OnBuyBtnClick runs from this one listener.
    if (buyBtn) buyBtn->onClick.AddListener([this] { OnBuyBtnClick(); });
}

void GiftPackItem::InitGiftPackItem(const GiftPack_TableItem& row, std::function<void()> onDone) {
    // Only the address is kept, so the row must outlive the card. It is set before ShowRewards,
    // which reads it unchecked.
    packRow = &row;
    callback = std::move(onDone);
    // A productId of -1 marks a pack without a purchase, so there is no price to look up.
    if (row.productId != -1) PackPurchase::ShowPrice(ItemPriceText.get(), row.productId);
    ShowRewards();
}

void GiftPackItem::ShowRewards() {
    // Stops at the shorter list: two rewards on three cells fill the first two and leave the third
    // as it was, hidden from BuildCard.
    for (std::size_t i = 0; i < packRow->rewardList.size() && i < GoodsItemList.size(); ++i) {
        RewardImageUI* cell = GoodsItemList[i].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        const RewardItem& reward = packRow->rewardList[i];
        cell->LoadRewardInfo(reward.itemType, reward.count, true, 1.0f, true, false);
    }
}

void GiftPackItem::OnBuyBtnClick() {
    if (!packRow || packRow->productId == -1 || !PackPurchase::ItemOf(packRow->productId)) return;
    const GiftPack_TableItem* pack = packRow;
    // Copied along with the row pointer so the callbacks need nothing from the card, which may be
    // gone by then.
    const std::function<void()> done = callback;
    PackPurchase::Buy(kGiftPackPlace, pack->id, pack->productId, ToProduct(pack->productId),
                      [pack, done](const std::string&) {
                          if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->DeliverGiftPack(pack->id, true, 0);
                          PackPurchase::OpenRewards(pack->rewardList, [done] {
                              if (done) done();
                              if (UIMgr* windows = UIMgr::Instance()) windows->Close(kWindow);
                          });
                      });
}

void GiftPackItem::BuildCard(GiftPackItem& card, int cells) {
    engine::Transform* at = card.transform();
    for (int i = 0; i < cells; ++i) {
        engine::GameObject* cell = engine::GameObject::Create("Goods" + std::to_string(i), at);
        RewardImageUI::BuildTemplate(*cell);
        // Three cells land at x = -210, 0 and 210, centred on the card.
        cell->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {-210.0f + 210.0f * static_cast<float>(i), 20});
        cell->SetActive(false);
        card.GoodsItemList.emplace_back(cell->GetComponent<RewardImageUI>());
    }
    card.buyBtn = WindowBuilder::TextButton("BuyBtn", at, {200, -130}, {300, 100}, "");
    card.ItemPriceText = card.buyBtn->GetComponentInChildren<engine::ui::Text>(true);
    card.ItemPriceText->SetText("--");
}

} // namespace Game::UI
